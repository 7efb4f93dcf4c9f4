/*
 * Parses the bytes once, refuses an instance whose class is not listed, and then hands out the
 * graph's objects by following references. The references and spans it returns point into the
 * graph, so they last no longer than the Source. Texts and list items are charged to one budget
 * that only shrinks, again on each call, even for the same object.
 */
#include "engine/storage/nrbf/Source.h"

#include <fmt/format.h>

namespace Engine::Nrbf {
namespace {

constexpr std::string_view kSystemLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
// More than any record takes in memory.
constexpr size_t kBytesPerRecord = 256;

Type Int32Type() {
    return {BinaryType::Primitive, PrimitiveType::Int32};
}

}  // namespace

// Without a comma, find gives npos and the whole name comes back. The view borrows the argument's
// characters.
std::string_view BareName(std::string_view className) {
    return className.substr(0, className.find(','));
}

// Texts have an array kind of their own; any other element keeps its kind and gets "[]" after its
// class name.
std::shared_ptr<const Class> MakeListClass(const Type& element) {
    const bool ofTexts = element.kind == BinaryType::String;
    const Type items =
        ofTexts ? Type{BinaryType::StringArray} : Type{.kind = element.kind, .className = element.className + "[]"};
    return std::make_shared<const Class>(Class{
        .name = fmt::format("System.Collections.Generic.List`1[[{}, {}]]",
                            ofTexts ? "System.String" : element.className, ofTexts ? kSystemLibrary : kLibraryName),
        .members = {{"_items", items}, {"_size", Int32Type()}, {"_version", Int32Type()}},
        .isSystem = true});
}

std::shared_ptr<const Class> DayOfWeekClass() {
    static const auto type = std::make_shared<const Class>(Class{
        .name = "System.DayOfWeek", .members = {{"value__", Int32Type()}}, .isSystem = true, .isValueType = true});
    return type;
}

Source::Source(std::string_view bytes, const ClassNames& listed) : graph(ReadGraph(bytes)) {
    std::set<const Class*> checked;
    for (const Object& object : graph.objects) {
        const auto* instance = std::get_if<Instance>(&object);
        // Instances can share a class, so the set spares looking up the same pointer twice.
        if (instance && checked.insert(instance->type.get()).second &&
            !listed.contains(BareName(instance->type->name))) {
            throw FormatError("the stream holds a class that does not belong in it");
        }
    }
}

template <class T>
const T& Source::Follow(const Value& value) const {
    if (const T* object = std::get_if<T>(&graph.objects[Primitive<Reference>(value).index])) return *object;
    throw FormatError("a member is of the wrong type");
}

void Source::Spend(size_t bytes) {
    // Compared before subtracting, because an unsigned budget would wrap round to a huge one.
    if (bytes > bytesLeft) throw FormatError("the records are too large");
    bytesLeft -= bytes;
}

const std::string& Source::Text(const Value& value) {
    const auto& text = Follow<std::string>(value);
    Spend(text.size());
    return text;
}

const Instance& Source::InstanceOf(const Class& expected, const Value& value) {
    const auto& instance = Follow<Instance>(value);
    // Only the bare names must match, so the libraries named inside a generic class may differ.
    if (BareName(instance.type->name) != BareName(expected.name)) throw FormatError("expected a " + expected.name);
    return instance;
}

std::span<const Value> Source::ListItems(const Class& expected, const Value& value) {
    const Instance& list = InstanceOf(expected, value);
    const std::span items(Follow<Array>(MemberOf(list, "_items")).values);
    const auto size = Primitive<int32_t>(MemberOf(list, "_size"));
    // The array may have spare slots: with four slots and a _size of 3, the first three are handed
    // out, for 768 bytes of budget.
    if (size < 0 || static_cast<size_t>(size) > items.size()) throw FormatError("a list is longer than its array");
    Spend(size * kBytesPerRecord);
    return items.first(size);
}

Value Source::MemberOf(const Instance& instance, std::string_view name) {
    for (size_t i = 0; i < instance.values.size(); ++i) {
        if (instance.type->members[i].name == name) return instance.values[i];
    }
    return {};
}

}  // namespace Engine::Nrbf
