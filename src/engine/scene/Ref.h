// The weak handle: it reads as empty once its target is destroyed. It is the only way in which components, listeners
// and routines keep scene objects and components beyond one call; within a call, plain pointers stay valid, because
// the memory of what is destroyed lasts until the frame's end.
#pragma once

#include <concepts>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace Engine {

namespace Detail {

// Every Referable holds a slot. A slot's generation moves on when its holder is destroyed.
[[clang::no_destroy]] inline constinit std::vector<uint32_t> slotGenerations;

struct Identity {
    uint32_t slot = 0, generation = 0;

    bool IsAlive() const { return slotGenerations[slot] == generation; }
};

[[noreturn]] void ThrowEmptyRef();

}  // namespace Detail

// The base of everything that a Ref can point to. Main thread only.
class Referable {
public:
    Referable();
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;
    virtual ~Referable() { Retire(); }

    bool IsDestroyed() const { return !identity.IsAlive(); }

protected:
    // Empties every handle, ahead of the destructor.
    void Retire();

private:
    template <class>
    friend class Ref;

    Detail::Identity identity;
};

// T may be incomplete wherever the handle is only stored, tested or passed on.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* pointer) : target(pointer) {
        if (pointer) identity = static_cast<const Referable*>(pointer)->identity;
    }
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return target && identity.IsAlive() ? target : nullptr; }
    operator T*() const { return Get(); }

    // Using an empty handle throws, which ends the hook or routine with a logged error instead of a crash.
    T& operator*() const {
        T* const pointer = Get();
        if (!pointer) Detail::ThrowEmptyRef();
        return *pointer;
    }
    T* operator->() const { return &**this; }

private:
    T* target = nullptr;
    Detail::Identity identity;
};

}  // namespace Engine
