/*
 * Walks the tables of fields and methods that a type has declared, so that one piece of code can
 * read, check, copy and inspect objects whose type it does not know. Lookups begin at the
 * described type and go on to its base, converting the object pointer at each step. A registry
 * shared by the whole program finds component types by short name and lists the asset types.
 */
#include "engine/content/TypeInfo.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Strings.h"

namespace Engine {
namespace {

int typeCount = 0;

struct Registry {
    StringMap<const TypeInfo& (*)()> components;
    std::vector<TypeRegistry::AssetType> assets;
};

// Created on first use, so constants in other source files can register before main in whatever
// order they are initialized.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

std::string FullTypeName(const std::type_info& type) {
    // The demangled name is allocated with malloc, hence `free`. It is null on failure, and then
    // the mangled name serves.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      free);
    return ReplaceAll(name ? name.get() : type.name(), "::", ".");
}

std::string ShortTypeName(const std::type_info& type) {
    const std::string full = FullTypeName(type);
    // Template arguments go first, as their dots would mislead rfind: "A.Box<B.Item>" becomes
    // "A.Box", then "Box". Without a dot, npos + 1 is 0 and the whole name stays.
    const std::string plain = full.substr(0, full.find('<'));
    return plain.substr(plain.rfind('.') + 1);
}

TypeInfo::TypeInfo(const std::type_info& type) : id(typeCount++), name(ShortTypeName(type)) {
    if (id == kMaxTypes) throw std::length_error("too many described types");
}

int TypeInfo::Count() {
    return typeCount;
}

// A type's own field hides one of the same name in its base. The pointer returned with it is
// already converted to the declaring type, as Field expects.
std::pair<const Field*, void*> TypeInfo::FindField(void* self, std::string_view field) const {
    for (const auto& candidate : fields) {
        if (candidate->name == field) return {candidate.get(), self};
    }
    return base ? base->FindField(toBase(self), field) : std::pair<const Field*, void*>{};
}

std::string TypeInfo::FieldNames() const {
    std::string names = base ? base->FieldNames() : "";
    for (const auto& field : fields) names += (names.empty() ? "" : ", ") + field->name;
    return names;
}

void TypeInfo::ReadFields(void* self, const Node& values, const LoadContext& context) const {
    for (const auto& [key, value] : values.Members()) {
        const auto [field, owner] = FindField(self, key);
        if (!field) value.Fail(fmt::format("{} has no field '{}' (it has: {})", name, key, FieldNames()));
        field->Read(owner, value, context);
    }
    // Only now are all values in place, so afterLoad sees every field whatever their order in the
    // file.
    FinishReading(self, values);
}

void TypeInfo::FinishReading(void* self, const Node& values) const {
    // The base finishes first, so a derived afterLoad can build on what the base's has derived.
    if (base) base->FinishReading(toBase(self), values);
    for (const auto& field : fields) {
        if (field->required && !values[field->name]) values.Fail(fmt::format("{} needs '{}'", name, field->name));
    }
    if (!afterLoad) return;
    try {
        afterLoad(self);
    } catch (const std::exception& error) {
        // Rethrown through the node, which knows where the values stand.
        values.Fail(error.what());
    }
}

void TypeInfo::CopyFields(void* self, void* original, const CloneMap& clones) const {
    if (base) base->CopyFields(toBase(self), toBase(original), clones);
    for (const auto& field : fields) field->Copy(self, original, clones);
}

std::string TypeInfo::InspectFields(void* self) const {
    std::vector<std::string> members;
    // `self` must move before `type` does, because toBase belongs to the type being left.
    for (const TypeInfo* type = this; type; self = type->base ? type->toBase(self) : nullptr, type = type->base) {
        for (const auto& field : type->fields) {
            members.push_back(fmt::format("\"{}\":{}", field->name, field->Inspect(self)));
        }
    }
    return fmt::format("{{{}}}", fmt::join(members, ","));
}

std::optional<std::string> TypeInfo::InspectField(void* self, std::string_view field) const {
    const auto [found, owner] = FindField(self, field);
    return found ? std::optional(found->Inspect(owner)) : std::nullopt;
}

const Method* TypeInfo::FindMethod(std::string_view method) const {
    const auto found = std::ranges::find(methods, method, &Method::name);
    if (found != methods.end()) return &*found;
    return base ? base->FindMethod(method) : nullptr;
}

bool TypeInfo::IsOrInherits(std::string_view typeName) const {
    return name == typeName || (base && base->IsOrInherits(typeName));
}

void TypeRegistry::AddComponent(const std::type_info& type, const TypeInfo& (*describe)()) {
    // emplace keeps an existing entry, so registering the same function twice is harmless, while a
    // second type with that short name throws.
    const auto [entry, isNew] = TheRegistry().components.emplace(ShortTypeName(type), describe);
    if (entry->second != describe) throw std::logic_error("two component types are named " + entry->first);
}

void TypeRegistry::AddAsset(AssetType type) {
    TheRegistry().assets.push_back(std::move(type));
}

const TypeInfo* TypeRegistry::FindComponent(std::string_view name) {
    const auto found = TheRegistry().components.find(name);
    // Calls the registered function, so a type need not be described until it is looked up.
    return found == TheRegistry().components.end() ? nullptr : &found->second();
}

const std::vector<TypeRegistry::AssetType>& TypeRegistry::Assets() {
    return TheRegistry().assets;
}

}  // namespace Engine
