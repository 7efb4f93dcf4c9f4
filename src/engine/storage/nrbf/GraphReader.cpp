/*
 * Parses a stream in one forward pass over a shrinking view of its bytes and builds a Graph from
 * it. Read checks the header, then hands each top-level record to ReadObject, which works through
 * ReadContents and ReadValues and is called again for records inside others. Slot turns stream ids
 * into indexes of graph.objects, reserving a place when a reference comes before its object, and
 * Read ends by checking that the reserved places were filled. Malformed input leaves by a
 * FormatError, so no half-built graph is returned.
 */
#include <algorithm>
#include <bit>
#include <cstring>
#include <unordered_map>

#include "engine/storage/nrbf/Graph.h"

namespace Engine::Nrbf {
namespace {

static_assert(std::endian::native == std::endian::little, "Numbers are copied as they lie in the stream");

void Require(bool condition, const char* problem) {
    if (!condition) throw FormatError(problem);
}

class GraphReader {
public:
    explicit GraphReader(std::string_view bytes) : rest(bytes) {}

    Graph Read() && {
        Require(rest.size() <= kMaxBytes, "the stream is too long");
        Require(Take<RecordType>() == RecordType::SerializedStreamHeader, "there is no header");
        graph.root = Slot(Take<int32_t>());
        Take<int32_t>();
        Require(Take<int32_t>() == 1 && Take<int32_t>() == 0, "unknown version");

        for (RecordType record = NextRecord(); record != RecordType::MessageEnd; record = NextRecord()) {
            ReadObject(record, 0);
        }
        // A slot still false was named by the root or a reference, but its record never came.
        // Without this check an empty text would stand in its place.
        Require(std::ranges::find(defined, false) == defined.end(), "a reference leads nowhere");
        return std::move(graph);
    }

private:
    std::string_view TakeBytes(size_t count) {
        Require(count <= rest.size(), "the stream ends early");
        const std::string_view bytes = rest.substr(0, count);
        rest.remove_prefix(count);
        return bytes;
    }

    // Copying with memcpy lets a number start at any offset. An enum read this way may hold a byte
    // that none of its names has, so its users must handle unknown values.
    template <class T>
    T Take() {
        T value;
        std::memcpy(&value, TakeBytes(sizeof value).data(), sizeof value);
        return value;
    }

    size_t TakeCount() {
        const auto count = Take<int32_t>();
        // The sign is checked before the conversion to size_t, which would turn -1 into a huge
        // length.
        Require(count >= 0, "a count is negative");
        return count;
    }

    // The length comes first, seven bits a byte.
    std::string_view TakeText() {
        uint64_t length = 0;
        for (int shift = 0; shift < 35; shift += 7) {
            const auto byte = Take<uint8_t>();
            // The bytes 0xAC 0x02 give 0x2C + (2 << 7) = 44 + 256 = 300; a byte below 0x80 is the
            // last.
            length |= static_cast<uint64_t>(byte & 0x7F) << shift;
            if (byte < 0x80) return TakeBytes(length);
        }
        throw FormatError("a text's length is malformed");
    }

    // Called before memory is taken: a run of nulls asks for much of it in a few bytes.
    void Spend(size_t count) {
        Require(count <= valuesLeft, "there are too many values");
        valuesLeft -= count;
    }

    // An object may be referred to before its record comes.
    Reference Slot(int32_t id) {
        const auto [entry, isNew] = indexes.try_emplace(id, graph.objects.size());
        if (isNew) {
            Spend(1);
            graph.objects.emplace_back();
            defined.push_back(false);
        }
        return {entry->second};
    }

    // Library records may stand before any other record, also between the values of an object, so
    // they are skipped here for both callers.
    RecordType NextRecord() {
        auto record = Take<RecordType>();
        for (; record == RecordType::BinaryLibrary; record = Take<RecordType>()) {
            Take<int32_t>();
            TakeText();
        }
        return record;
    }

    Reference ReadObject(RecordType record, int depth) {
        Require(depth <= kMaxDepth, "objects are nested too deeply");
        const auto id = Take<int32_t>();
        const Reference slot = Slot(id);
        Require(!defined[slot.index], "an object id is used twice");
        // Marked before the contents are read, so that a record nested inside this one cannot take
        // the same id.
        defined[slot.index] = true;
        Object object = ReadContents(record, id, depth);
        // Stored by index once the contents are complete: nested records add to graph.objects,
        // which may move its elements, so no reference into it may be held across ReadContents.
        graph.objects[slot.index] = std::move(object);
        return slot;
    }

    Object ReadContents(RecordType record, int32_t id, int depth) {
        switch (record) {
            case RecordType::BinaryObjectString: return std::string(TakeText());
            case RecordType::SystemClassWithMembersAndTypes: return ReadInstance(ReadClass(id, true), depth);
            case RecordType::ClassWithMembersAndTypes: return ReadInstance(ReadClass(id, false), depth);
            case RecordType::ClassWithId: {
                // The id read here is that of the object whose record described the class. The
                // class pointer is then passed by value, as nested records may add classes while
                // this instance is read.
                const auto known = classes.find(Take<int32_t>());
                Require(known != classes.end(), "an object's class was never described");
                return ReadInstance(known->second, depth);
            }
            case RecordType::ArraySingleObject: return ReadArray(TakeCount(), {BinaryType::Object}, depth);
            case RecordType::ArraySingleString: return ReadArray(TakeCount(), {BinaryType::String}, depth);
            case RecordType::ArraySinglePrimitive: {
                // Read into a variable first, as C++ does not fix the order in which arguments are
                // evaluated and the length precedes the type in the stream.
                const size_t length = TakeCount();
                return ReadArray(length, ReadType(BinaryType::Primitive), depth);
            }
            case RecordType::BinaryArray: {
                Require(Take<uint8_t>() == 0 && Take<int32_t>() == 1, "an array is not a simple one");
                const size_t length = TakeCount();
                return ReadArray(length, ReadType(Take<BinaryType>()), depth);
            }
            default: throw FormatError("a record is of an unknown kind");
        }
    }

    Type ReadType(BinaryType kind) {
        Require(kind <= BinaryType::PrimitiveArray, "a type is of an unknown kind");
        Type type{kind};
        if (kind == BinaryType::Primitive || kind == BinaryType::PrimitiveArray) type.primitive = Take<PrimitiveType>();
        if (kind == BinaryType::SystemClass || kind == BinaryType::Class) type.className = TakeText();
        if (kind == BinaryType::Class) Take<int32_t>();
        return type;
    }

    std::shared_ptr<const Class> ReadClass(int32_t id, bool isSystem) {
        constexpr size_t kMaxMembers = 256;
        Class type{.name = std::string(TakeText()), .isSystem = isSystem};
        const size_t count = TakeCount();
        Require(count <= kMaxMembers, "a class has too many members");
        type.members.resize(count);
        // The stream holds the names together, then the kinds, then the details that some kinds
        // have, hence three loops rather than one.
        for (Class::Member& member : type.members) member.name = TakeText();
        for (Class::Member& member : type.members) member.type.kind = Take<BinaryType>();
        for (Class::Member& member : type.members) member.type = ReadType(member.type.kind);
        if (!isSystem) Take<int32_t>();
        // Recorded under the describing object's id before its values are read, so a nested object
        // can already refer to it by ClassWithId.
        return classes[id] = std::make_shared<const Class>(std::move(type));
    }

    Instance ReadInstance(std::shared_ptr<const Class> type, int depth) {
        const auto typeAt = [&](size_t i) -> const Type& { return type->members[i].type; };
        // typeAt looks through type, so type may be moved from only after the values are read.
        std::vector<Value> values = ReadValues(type->members.size(), typeAt, depth);
        return {std::move(type), std::move(values)};
    }

    Array ReadArray(size_t length, const Type& element, int depth) {
        const auto typeAt = [&](size_t) -> const Type& { return element; };
        return {element, ReadValues(length, typeAt, depth)};
    }

    template <class TypeAt>
    std::vector<Value> ReadValues(size_t count, TypeAt typeAt, int depth) {
        Spend(count);
        std::vector<Value> values(count);
        for (size_t i = 0; i < count; ++i) {
            // A member declared primitive has no record of its own: its bytes follow directly.
            if (typeAt(i).kind == BinaryType::Primitive) {
                values[i] = ReadPrimitive(typeAt(i).primitive);
                continue;
            }
            switch (const RecordType record = NextRecord()) {
                case RecordType::ObjectNull: break;
                case RecordType::ObjectNullMultiple256:
                case RecordType::ObjectNullMultiple: {
                    const size_t run = record == RecordType::ObjectNullMultiple ? TakeCount() : Take<uint8_t>();
                    Require(run >= 1 && run <= count - i, "a run of nulls does not fit");
                    // The loop's own ++i makes up the missing one: at i = 4 a run of 3 covers 4, 5
                    // and 6, and the loop goes on at 7. The skipped values are null already.
                    i += run - 1;
                    break;
                }
                case RecordType::MemberPrimitiveTyped: values[i] = ReadPrimitive(Take<PrimitiveType>()); break;
                case RecordType::MemberReference: values[i] = Slot(Take<int32_t>()); break;
                default: values[i] = ReadObject(record, depth + 1);
            }
        }
        return values;
    }

    Value ReadPrimitive(PrimitiveType type) {
        switch (type) {
            case PrimitiveType::Boolean: return Take<uint8_t>() != 0;
            case PrimitiveType::Int32: return Take<int32_t>();
            case PrimitiveType::Single: return Take<float>();
            case PrimitiveType::Double: return Take<double>();
            case PrimitiveType::DateTime: {
                const auto bits = Take<uint64_t>();
                // Keeps the low 62 bits, so ticks cannot be negative and one upper bound is
                // enough.
                const auto ticks = static_cast<int64_t>(bits & ((uint64_t{1} << kDateTimeKindShift) - 1));
                Require(ticks <= DateTime::kMaxTicks, "a date is out of range");
                // The fourth kind is local time too: the hour that summer time repeats.
                const auto kind = static_cast<DateTime::Kind>(bits >> kDateTimeKindShift);
                return DateTime{ticks, std::min(kind, DateTime::Kind::Local)};
            }
        }
        throw FormatError("a number is of a kind that no record has");
    }

    std::string_view rest;
    Graph graph;
    // Parallel to graph.objects: true once the object's record has begun.
    std::vector<bool> defined;
    std::unordered_map<int32_t, size_t> indexes;
    std::unordered_map<int32_t, std::shared_ptr<const Class>> classes;
    // One budget for object slots, members and array elements together, so many small arrays are
    // held to the same limit as a single large one.
    size_t valuesLeft = kMaxValues;
};

}  // namespace

Graph ReadGraph(std::string_view bytes) {
    return GraphReader(bytes).Read();
}

}  // namespace Engine::Nrbf
