// A graph from outside, while records are being filled from it. Each accessor checks what it hands out and throws
// FormatError, and each is paid for from a budget, because shared references let a small stream unfold into a huge one.
#pragma once

#include <set>
#include <span>
#include <string>

#include "engine/storage/nrbf/Graph.h"

namespace Engine::Nrbf {

using ClassNames = std::set<std::string_view>;

// A class's name without the libraries that a generic class names in it.
std::string_view BareName(std::string_view className);
// The format's standard list of such elements.
std::shared_ptr<const Class> MakeListClass(const Type& element);
std::shared_ptr<const Class> DayOfWeekClass();

class Source {
public:
    // Refuses a stream that holds a class whose bare name is not listed.
    Source(std::string_view bytes, const ClassNames& listed);

    Value Root() const { return graph.root; }

    template <class T>
    static T Primitive(const Value& value) {
        if (const T* held = std::get_if<T>(&value)) return *held;
        throw FormatError("a member is of the wrong type");
    }
    const std::string& Text(const Value& value);
    const Instance& InstanceOf(const Class& expected, const Value& value);
    // The used part of a standard list's array.
    std::span<const Value> ListItems(const Class& expected, const Value& value);

    // Null when the instance's class has no such member.
    static Value MemberOf(const Instance& instance, std::string_view name);

private:
    template <class T>
    const T& Follow(const Value& value) const;
    void Spend(size_t bytes);

    Graph graph;
    size_t bytesLeft = 4 * kMaxBytes;
};

}  // namespace Engine::Nrbf
