// A type declares its authored fields and its by-name methods once. That drives loading, copying, button bindings,
// delayed calls and inspection:
//
//     void BoostStrip::Describe(Schema<BoostStrip>& schema) {
//         schema.Required("glow", &BoostStrip::glow).Field("seconds", &BoostStrip::seconds);
//         schema.Method("Flash", &BoostStrip::Flash);
//     }
//     const Registered<BoostStrip> registered;
#pragma once

#include "engine/content/Codec.h"
#include "engine/scene/Routine.h"

namespace Engine {

template <class T>
class Schema;

namespace Detail {

template <class T, class Value>
struct MemberField final : Field {
    Value T::*member;

    Value& In(void* owner) const { return static_cast<T*>(owner)->*member; }

    void Read(void* owner, const Node& node, const LoadContext& context) const override {
        Codec<Value>::Read(node, In(owner), context);
    }
    void Copy(void* owner, void* original, const CloneMap& clones) const override {
        if (owner != original) In(owner) = In(original);
        RemapValue(In(owner), clones);
    }
    std::string Inspect(void* owner) const override { return InspectValue(In(owner)); }
    void* Address(void* owner, const std::type_info& type) const override {
        return type == typeid(Value) ? &In(owner) : nullptr;
    }
};

template <class T, class Value, class Setter>
struct ShorthandField final : Field {
    Setter setter;

    void Read(void* owner, const Node& node, const LoadContext& context) const override {
        (static_cast<T*>(owner)->*setter)(ReadValue<Value>(node, context));
    }
};

template <class T, class Getter>
struct WatchedField final : Field {
    Getter getter;

    std::string Inspect(void* owner) const override {
        return InspectValue(std::invoke(getter, *static_cast<T*>(owner)));
    }
};

template <class Parameter>
Argument ReadArgument(const Node& node, const LoadContext& context) {
    if constexpr (std::is_pointer_v<Parameter>) {
        return ToArgument(ReadValue<Ref<std::remove_pointer_t<Parameter>>>(node, context).Get());
    } else if constexpr (std::is_same_v<Parameter, std::string_view>) {
        return node.Text();
    } else {
        return ToArgument(ReadValue<Parameter>(node, context));
    }
}

// The type whose Describe a T has: its own, or a base's.
template <class Declarer>
Declarer* DeclarerOf(void (*)(Schema<Declarer>&));

template <class T>
TypeInfo MakeTypeInfo();

}  // namespace Detail

template <class T>
class Schema {
public:
    explicit Schema(TypeInfo& info) : info(info) {}

    // Takes over a base's fields and methods. Not needed for Component itself, nor when T has no Describe of its own.
    template <class Base>
    Schema& Inherit() {
        info.base = &TypeOf<Base>();
        info.toBase = [](void* self) -> void* { return static_cast<Base*>(static_cast<T*>(self)); };
        return *this;
    }

    template <class Value, class Owner>
    Schema& Field(std::string_view name, Value Owner::*member) {
        Add<Detail::MemberField<T, Value>>(name).member = member;
        return *this;
    }

    // A field that content must set.
    template <class Value, class Owner>
    Schema& Required(std::string_view name, Value Owner::*member) {
        Field(name, member);
        info.fields.back()->required = true;
        return *this;
    }

    // Another way to write other fields. It is read, but not copied: what the setter changes must be fields.
    template <class Value, class Owner>
    Schema& Shorthand(std::string_view name, void (Owner::*setter)(Value)) {
        Add<Detail::ShorthandField<T, std::remove_cvref_t<Value>, decltype(setter)>>(name).setter = setter;
        return *this;
    }

    // A member or getter that the driver can inspect, and that is neither authored nor copied.
    template <class Getter>
    Schema& Watch(std::string_view name, Getter getter) {
        Add<Detail::WatchedField<T, Getter>>(name).getter = getter;
        return *this;
    }

    // With at most one parameter: a bool, int, float, text, enum, or pointer to an object or component.
    template <class Result, class Owner, class... Parameters>
    Schema& Method(std::string_view name, Result (Owner::*method)(Parameters...)) {
        return AddMethod<Result, std::remove_cvref_t<Parameters>...>(name, method);
    }
    template <class Result, class Owner, class... Parameters>
    Schema& Method(std::string_view name, Result (Owner::*method)(Parameters...) const) {
        return AddMethod<Result, std::remove_cvref_t<Parameters>...>(name, method);
    }
    // A static one.
    template <class Result, class... Parameters>
    Schema& Method(std::string_view name, Result (*function)(Parameters...)) {
        return AddMethod<Result, std::remove_cvref_t<Parameters>...>(
            name, [function](T&, Parameters... arguments) { return function(arguments...); });
    }

    // Runs once its fields are read (not for copies), to check them or to derive from them. What it throws is
    // reported with the file and line.
    template <class Finish>
    Schema& AfterLoad(Finish finish) {
        info.afterLoad = [finish](void* self) { std::invoke(finish, *static_cast<T*>(self)); };
        return *this;
    }

    // For a component that brings objects of its own, which content may refer to and extend. It is called with the
    // fields as written, before any field of the file is read, and not for copies.
    Schema& AddsChildren(void (T::*add)(const Node& fields)) {
        info.addChildren = [add](Component& self, const Node& fields) { (static_cast<T&>(self).*add)(fields); };
        return *this;
    }

private:
    template <class Kind>
    Kind& Add(std::string_view name) {
        auto field = std::make_unique<Kind>();
        field->name = name;
        return static_cast<Kind&>(*info.fields.emplace_back(std::move(field)));
    }

    template <class Result, class... Parameters, class Callable>
    Schema& AddMethod(std::string_view name, Callable method) {
        static_assert(sizeof...(Parameters) <= 1);
        const auto call = [=](Component& component, [[maybe_unused]] const Argument& argument) {
            T& self = static_cast<T&>(component);
            if constexpr (std::is_same_v<Result, Routine>) {
                self.StartRoutine(std::invoke(method, self, FromArgument<Parameters>(argument)...), name);
            } else {
                std::invoke(method, self, FromArgument<Parameters>(argument)...);
            }
        };
        info.methods.push_back({std::string(name), call, Detail::ReadArgument<Parameters>...});
        return *this;
    }

    TypeInfo& info;
};

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo info = Detail::MakeTypeInfo<T>();
    return info;
}

template <class T>
TypeInfo Detail::MakeTypeInfo() {
    TypeInfo info(typeid(T));
    Schema<T> schema(info);
    using Declarer = std::remove_pointer_t<decltype(DeclarerOf(&T::Describe))>;
    if constexpr (std::is_same_v<Declarer, T>) {
        if constexpr (std::is_base_of_v<Component, T> && !std::is_same_v<Component, T>) {
            schema.template Inherit<Component>();
        }
        T::Describe(schema);
    } else {
        schema.template Inherit<Declarer>();
    }

    if constexpr (std::is_base_of_v<Component, T>) {
        // A hook that is overridden is either out of reach from here, or no longer a member of Component.
        using Inherited = void (Component::*)();
        info.usesHook = {!requires {requires std::is_same_v<decltype(&T::OnFixedUpdate), Inherited>;
    }
    , !requires {
        requires std::is_same_v<decltype(&T::OnUpdate), Inherited>;
    }
    , !requires {
        requires std::is_same_v<decltype(&T::OnLateUpdate), Inherited>;
    }
};
info.order = T::kOrder;
if constexpr (std::is_default_constructible_v<T>) {
    info.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
}
}  // namespace Engine
return info;
}

// One constant of this type in a source file makes component types known to content by their names, and has asset
// types loaded when all content is checked.
template <class... Types>
struct Registered {
    Registered() { (Register<Types>(), ...); }

private:
    template <class T>
    static void Register() {
        if constexpr (std::is_base_of_v<Component, T>) {
            TypeRegistry::AddComponent(typeid(T), TypeOf<T>);
        } else {
            TypeRegistry::AddAsset({ShortTypeName(typeid(T)), Resources::ExtensionOf<T>(),
                                    [](std::string_view name) { Resources::Load<T>(name); }});
        }
    }
};

}  // namespace Engine
