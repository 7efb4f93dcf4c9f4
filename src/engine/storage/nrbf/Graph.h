// An MS-NRBF stream as plain data: objects, arrays and texts that refer to one another by index.
// Reading builds nothing that a stream names and is bounded in every direction, so a file from anywhere may be read.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/DateTime.h"

namespace Engine::Nrbf {

class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What a stream may ask for. An hour's ghost or a finished game's save stays far below each.
constexpr size_t kMaxBytes = 8 << 20;
constexpr size_t kMaxValues = 500'000;
constexpr int kMaxDepth = 32;

// The library that written classes claim to be from. Reading accepts any.
constexpr std::string_view kLibraryName = "ZurazUdez, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// These three have the format's own numbers.
enum class RecordType : uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};
enum class BinaryType : uint8_t {
    Primitive,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    PrimitiveArray
};
enum class PrimitiveType : uint8_t { Boolean = 1, Double = 6, Int32 = 8, Single = 11, DateTime = 13 };

// A date-time's kind lies in the two bits above its ticks.
constexpr int kDateTimeKindShift = 62;

// The declared type of a member or of an array's elements.
struct Type {
    BinaryType kind = BinaryType::Object;
    PrimitiveType primitive{};
    std::string className{};
};

struct Class {
    struct Member {
        std::string name;
        Type type;
    };

    std::string name;
    std::vector<Member> members{};
    bool isSystem = false;
    // An enumeration, which is written where it is used.
    bool isValueType = false;
};

struct Reference {
    size_t index;
};

using Value = std::variant<std::monostate, bool, int32_t, float, double, DateTime, Reference>;

struct Instance {
    std::shared_ptr<const Class> type;
    // One for each member of the class.
    std::vector<Value> values;
};

struct Array {
    Type element;
    std::vector<Value> values;
};

using Object = std::variant<std::string, Instance, Array>;

struct Graph {
    std::vector<Object> objects;
    Reference root{};

    Reference Add(Object object) {
        objects.push_back(std::move(object));
        return {objects.size() - 1};
    }
};

// Throws FormatError. Every reference of the result is valid; they may be shared and may form cycles.
Graph ReadGraph(std::string_view bytes);
std::string WriteGraph(const Graph& graph);

}  // namespace Engine::Nrbf
