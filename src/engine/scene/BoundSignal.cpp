/*
 * Turns authored text into calls of declared methods, and runs them. Reading splits the name,
 * finds the component that receives the call and checks whether the method takes an argument, so
 * that a bad name fails at load and not when the signal fires. After cloning, remapping points the
 * calls at the copies.
 */
#include "engine/scene/BoundSignal.h"

namespace Engine {
namespace {

// "Method" or "Type.Method".
struct MethodName {
    // For "Close", find gives npos and npos + 1 wraps to 0, so the whole text is the method and
    // the type stays empty. "StoreView.Close" fills both. They are views, so the text must outlive
    // them.
    explicit MethodName(std::string_view text) : method(text.substr(text.find('.') + 1)) {
        if (method.size() < text.size()) type = text.substr(0, text.find('.'));
    }

    bool Matches(const Component* component) const {
        return (type.empty() || component->Type().IsOrInherits(type)) && component->Type().FindMethod(method);
    }

    Component* On(const SceneObject& object) const {
        const auto found = std::ranges::find_if(object.Components(), [&](const Component* c) { return Matches(c); });
        return found == object.Components().end() ? nullptr : *found;
    }

    std::string_view type, method;
};

Component* FindReceiver(const MethodName& name, const Node& call, const LoadContext& context) {
    for (const SceneObject* object = context.object; object; object = object->Parent()) {
        if (Component* component = name.On(*object)) return component;
    }
    // The wide search needs a type, since a bare method name could match unrelated components.
    if (name.type.empty() || !context.top) return nullptr;
    auto all = context.top->GetComponentsInChildren<Component>(Inactive::Include);
    std::erase_if(all, [&](const Component* component) { return !name.Matches(component); });
    if (all.size() > 1) call.Fail(fmt::format("several objects carry a {}: give a target", name.type));
    return all.empty() ? nullptr : all.front();
}

MethodCall ReadMethodCall(const Node& node, const LoadContext& context, bool signalHasArgument) {
    // A bare name is wrapped as a map, so that both forms take the same path below.
    const Node full = node.IsMap() ? node : Node::Map({{"call", node}}, node);
    full.AllowOnly({"target", "call", "arg"});
    const Node& text = full.Required("call");
    const MethodName name(text.Text());

    MethodCall call;
    // A given target is searched alone, without its parents.
    call.target = full["target"] ? name.On(context.ResolveObject(full["target"])) : FindReceiver(name, text, context);
    if (!call.target) text.Fail(fmt::format("unknown method '{}'", text.Text()));
    call.method = call.target->Type().FindMethod(name.method);

    if (const Node& argument = full["arg"]) {
        if (!call.method->readArgument) argument.Fail(fmt::format("'{}' takes no argument", name.method));
        call.argument = call.method->readArgument(argument, context);
    } else if (call.method->readArgument && !signalHasArgument) {
        text.Fail(fmt::format("'{}' needs an arg", name.method));
    }
    return call;
}

}  // namespace

void MethodCall::Run(const Argument& signalArgument) const {
    Component* component = target;
    if (!component) return;
    // An authored argument wins over the signal's. Guarded logs the exception that a method
    // throws, so the calls after it still run.
    const bool isAuthored = !std::holds_alternative<std::monostate>(argument);
    component->Guarded([&] { method->call(*component, isAuthored ? argument : signalArgument); });
}

std::vector<MethodCall> ReadMethodCalls(const Node& node, const LoadContext& context, bool signalHasArgument) {
    if (node && !node.IsList()) return {ReadMethodCall(node, context, signalHasArgument)};
    std::vector<MethodCall> calls;
    for (const Node& item : node.Items()) {
        // A list within a list is flattened, in order.
        std::ranges::move(ReadMethodCalls(item, context, signalHasArgument), std::back_inserter(calls));
    }
    return calls;
}

void RemapMethodCalls(std::vector<MethodCall>& calls, const CloneMap& clones) {
    for (MethodCall& call : calls) {
        // The method needs no remapping: it was found on the type, not on the instance.
        RemapValue(call.target, clones);
        if (auto* reference = std::get_if<Ref<Referable>>(&call.argument)) RemapValue(*reference, clones);
    }
}

}  // namespace Engine
