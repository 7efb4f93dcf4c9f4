// What a type has declared about itself, for code that meets it only at run time. Schema fills it in.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/content/LoadContext.h"
#include "engine/scene/Argument.h"

namespace Engine {

enum class FrameHook { FixedUpdate, Update, LateUpdate };
inline constexpr size_t kFrameHookCount = 3;

// `owner` always points to the type that declared the field.
class Field {
public:
    virtual ~Field() = default;

    virtual void Read(void* /*owner*/, const Node& value, const LoadContext&) const {
        value.Fail("'" + name + "' cannot be authored");
    }
    virtual void Copy(void* /*owner*/, void* /*original*/, const CloneMap&) const {}
    // As JSON.
    virtual std::string Inspect(void* /*owner*/) const { return "null"; }
    // Nothing unless it is a member of exactly that type.
    virtual void* Address(void* /*owner*/, const std::type_info&) const { return nullptr; }

    std::string name;
    bool required = false;
};

struct Method {
    std::string name;
    std::function<void(Component&, const Argument&)> call;
    // Empty when the method takes no argument.
    Argument (*readArgument)(const Node&, const LoadContext&) = nullptr;
};

// `self` always points to a whole object of the described type.
struct TypeInfo {
    static constexpr int kMaxTypes = 1024;

    explicit TypeInfo(const std::type_info& type);

    static int Count();

    // Strict: an unknown or a missing field throws ContentError. Fields are read in the order in which they stand.
    void ReadFields(void* self, const Node& values, const LoadContext& context) const;
    void CopyFields(void* self, void* original, const CloneMap& clones) const;
    std::string InspectFields(void* self) const;
    std::optional<std::string> InspectField(void* self, std::string_view field) const;

    template <class Value>
    Value* FieldAddress(void* self, std::string_view field) const {
        const auto [found, owner] = FindField(self, field);
        return found ? static_cast<Value*>(found->Address(owner, typeid(Value))) : nullptr;
    }

    const Method* FindMethod(std::string_view method) const;
    bool IsOrInherits(std::string_view typeName) const;

    int id;
    // Without its namespaces.
    std::string name;
    std::vector<std::unique_ptr<Field>> fields;
    std::vector<Method> methods;
    std::function<void(void* self)> afterLoad;
    const TypeInfo* base = nullptr;
    void* (*toBase)(void* self) = nullptr;

    // For components.
    std::unique_ptr<Component> (*create)() = nullptr;
    std::function<void(Component&, const Node& values)> addChildren;
    int order = 0;
    std::array<bool, kFrameHookCount> usesHook{};

private:
    std::pair<const Field*, void*> FindField(void* self, std::string_view field) const;
    void FinishReading(void* self, const Node& values) const;
    std::string FieldNames() const;
};

// "Framework.Pooling.PoolManager", and "PoolManager".
std::string FullTypeName(const std::type_info& type);
std::string ShortTypeName(const std::type_info& type);

// The types that content can name. Each registers itself before main.
namespace TypeRegistry {

struct AssetType {
    std::string name;
    std::string_view extension;
    void (*load)(std::string_view name);
};

void AddComponent(const std::type_info& type, const TypeInfo& (*describe)());
void AddAsset(AssetType type);
const TypeInfo* FindComponent(std::string_view name);
const std::vector<AssetType>& Assets();

}  // namespace TypeRegistry

}  // namespace Engine
