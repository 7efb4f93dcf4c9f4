// A signal whose first listeners are authored: calls of declared methods, such as a button's.
//
//     onClick: Close                                     # the nearest component, from here upwards, that declares it
//     onClick: StoreView.Close                           # of that type: upwards, else the only one in the file
//     onClick: {target: Shop, call: LoadStoreView, arg: 3}
//
// or a list of these. A method that takes an argument and is given no `arg` receives the signal's.
#pragma once

#include "engine/scene/Component.h"

namespace Engine {

struct MethodCall {
    Ref<Component> target;
    const Method* method = nullptr;
    Argument argument;

    // Nothing happens when the target is gone.
    void Run(const Argument& signalArgument = {}) const;
};

std::vector<MethodCall> ReadMethodCalls(const Node& node, const LoadContext& context, bool signalHasArgument);
void RemapMethodCalls(std::vector<MethodCall>& calls, const CloneMap& clones);

// Clear and Remove leave the authored calls alone.
template <class... Args>
class BoundSignal : public Signal<Args...> {
    static_assert(sizeof...(Args) <= 1);

public:
    void operator()(Args... args) const {
        for (const MethodCall& call : authored) call.Run(ToArgument(args)...);
        Signal<Args...>::operator()(args...);
    }

    bool HasListeners() const { return !authored.empty() || Signal<Args...>::HasListeners(); }

    std::vector<MethodCall> authored;
};

template <class... Args>
struct Codec<BoundSignal<Args...>> {
    static void Read(const Node& node, BoundSignal<Args...>& signal, const LoadContext& context) {
        signal.authored = ReadMethodCalls(node, context, sizeof...(Args) > 0);
    }
    static void Remap(BoundSignal<Args...>& signal, const CloneMap& clones) {
        signal.Clear();
        RemapMethodCalls(signal.authored, clones);
    }
};

}  // namespace Engine
