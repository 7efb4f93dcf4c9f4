/*
 * Serialises a Graph into one string by walking it from the root. Write puts the header and
 * library record, then works through a queue that grows meanwhile: WriteObject picks the
 * WriteRecord for the object's type, WriteValue puts its values, and WriteReference numbers
 * objects on first sight and queues those whose record comes later. Objects that the root does not
 * lead to are left out. The ids and the table of described classes must match the bytes already
 * written, so one writer serves one graph.
 */
#include <array>
#include <bit>
#include <unordered_map>

#include "engine/storage/nrbf/Graph.h"

namespace Engine::Nrbf {
namespace {

// Writes breadth first, numbering the objects as they are met. Texts and enumerations stand where they are used.
class GraphWriter {
public:
    explicit GraphWriter(const Graph& source) : graph(source), ids(source.objects.size()) {}

    std::string Write() && {
        constexpr int32_t kNoHeaders = -1, kMajorVersion = 1, kMinorVersion = 0;
        // The root takes id 1 here, before the library takes 2, because the header has to name it.
        Put(RecordType::SerializedStreamHeader, Number(graph.root), kNoHeaders, kMajorVersion, kMinorVersion);
        libraryId = nextId++;
        Put(RecordType::BinaryLibrary, libraryId);
        PutText(kLibraryName);

        queue.push_back(graph.root);
        // Goes by index, since WriteObject may append to the queue and invalidate iterators;
        // size() is asked again each time for the same reason.
        for (size_t i = 0; i < queue.size(); ++i) WriteObject(queue[i]);
        Put(RecordType::MessageEnd);
        return std::move(bytes);
    }

private:
    // Appends each argument in its own width, left to right, so an argument's type is part of the
    // format: a count must be cast to int32_t before it comes here.
    template <class... T>
    void Put(T... values) {
        (bytes.append(std::bit_cast<std::array<char, sizeof values>>(values).data(), sizeof values), ...);
    }

    void PutText(std::string_view text) {
        size_t length = text.size();
        // Low seven bits first, with the top bit set while more follow: 300 becomes 0xAC 0x02.
        for (; length >= 0x80; length >>= 7) Put(static_cast<uint8_t>(length | 0x80));
        Put(static_cast<uint8_t>(length));
        bytes += text;
    }

    void PutTypeDetails(const Type& type) {
        if (type.kind == BinaryType::Primitive || type.kind == BinaryType::PrimitiveArray) Put(type.primitive);
        if (type.kind == BinaryType::SystemClass || type.kind == BinaryType::Class) PutText(type.className);
        if (type.kind == BinaryType::Class) Put(libraryId);
    }

    int32_t Number(Reference reference) { return ids[reference.index] = nextId++; }

    void WriteObject(Reference reference) {
        std::visit([&](const auto& object) { WriteRecord(object, ids[reference.index]); },
                   graph.objects[reference.index]);
    }

    void WriteRecord(const std::string& text, int32_t id) {
        Put(RecordType::BinaryObjectString, id);
        PutText(text);
    }

    void WriteRecord(const Instance& instance, int32_t id) {
        const Class& type = *instance.type;
        // Classes are told apart by address, so instances must share one Class object to get the
        // short form, which names the first instance's id instead of repeating the members.
        if (const auto [first, isNew] = firstInstances.try_emplace(&type, id); !isNew) {
            Put(RecordType::ClassWithId, id, first->second);
        } else {
            Put(type.isSystem ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes, id);
            PutText(type.name);
            Put(static_cast<int32_t>(type.members.size()));
            for (const Class::Member& member : type.members) PutText(member.name);
            for (const Class::Member& member : type.members) Put(member.type.kind);
            for (const Class::Member& member : type.members) PutTypeDetails(member.type);
            if (!type.isSystem) Put(libraryId);
        }
        for (size_t i = 0; i < instance.values.size(); ++i) WriteValue(instance.values[i], type.members[i].type);
    }

    void WriteRecord(const Array& array, int32_t id) {
        const auto length = static_cast<int32_t>(array.values.size());
        if (array.element.kind == BinaryType::String) {
            Put(RecordType::ArraySingleString, id, length);
        } else if (array.element.kind == BinaryType::Primitive) {
            Put(RecordType::ArraySinglePrimitive, id, length, array.element.primitive);
        } else {
            constexpr uint8_t kSimpleArray = 0;
            constexpr int32_t kRank = 1;
            Put(RecordType::BinaryArray, id, kSimpleArray, kRank, length, array.element.kind);
            PutTypeDetails(array.element);
        }
        for (const Value& value : array.values) WriteValue(value, array.element);
    }

    void WriteValue(const Value& value, const Type& declared) {
        const auto primitive = [&](PrimitiveType type, auto bits) {
            // Where the declared type is already a primitive the reader takes bare bytes;
            // elsewhere, as in an array of objects, the value needs a record that names its type.
            if (declared.kind != BinaryType::Primitive) Put(RecordType::MemberPrimitiveTyped, type);
            Put(bits);
        };
        if (const auto* reference = std::get_if<Reference>(&value)) {
            WriteReference(*reference);
        } else if (const auto* flag = std::get_if<bool>(&value)) {
            primitive(PrimitiveType::Boolean, *flag);
        } else if (const auto* integer = std::get_if<int32_t>(&value)) {
            primitive(PrimitiveType::Int32, *integer);
        } else if (const auto* single = std::get_if<float>(&value)) {
            primitive(PrimitiveType::Single, *single);
        } else if (const auto* real = std::get_if<double>(&value)) {
            primitive(PrimitiveType::Double, *real);
        } else if (const auto* time = std::get_if<DateTime>(&value)) {
            primitive(PrimitiveType::DateTime, time->ticks | static_cast<uint64_t>(time->kind) << kDateTimeKindShift);
        } else {
            Put(RecordType::ObjectNull);
        }
    }

    void WriteReference(Reference reference) {
        if (ids[reference.index] == 0) {
            // Numbered before it is written or queued, so a second reference, even from inside the
            // object itself, finds the id and becomes a MemberReference.
            Number(reference);
            const Object& object = graph.objects[reference.index];
            const auto* instance = std::get_if<Instance>(&object);
            if (std::holds_alternative<std::string>(object) || (instance && instance->type->isValueType)) {
                return WriteObject(reference);
            }
            queue.push_back(reference);
        }
        Put(RecordType::MemberReference, ids[reference.index]);
    }

    const Graph& graph;
    std::string bytes;
    // By the object's index; 0 until it is met.
    std::vector<int32_t> ids;
    // Entries are never removed; the index in Write marks how far the work has come.
    std::vector<Reference> queue;
    std::unordered_map<const Class*, int32_t> firstInstances;
    // Starts at 1, since 0 in ids means not yet met.
    int32_t nextId = 1;
    int32_t libraryId = 0;
};

}  // namespace

std::string WriteGraph(const Graph& graph) {
    return GraphWriter(graph).Write();
}

}  // namespace Engine::Nrbf
