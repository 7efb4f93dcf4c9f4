// A value of an authored YAML file that remembers where it was written, so that every complaint names file and line.
// Nodes are immutable and cheap to copy.
#pragma once

#include <initializer_list>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Node {
public:
    struct Member;

    // Throws ContentError when the text is no YAML. `file` is the name used in errors.
    static Node Parse(std::string_view text, std::string_view file);

    // Values made by code. They take their file and line from `origin`.
    static Node Scalar(std::string text, const Node& origin = {});
    static Node List(std::vector<Node> items, const Node& origin = {});
    static Node Map(std::vector<Member> members, const Node& origin = {});

    Node() = default;

    bool IsNull() const;
    bool IsScalar() const;
    bool IsList() const;
    bool IsMap() const;
    explicit operator bool() const { return !IsNull(); }

    // These throw ContentError when the value is of another kind. Null reads as an empty list or map.
    const std::string& Text() const;
    bool Bool() const;
    int Int() const;
    float Float() const;
    double Double() const;
    std::span<const Node> Items() const;
    std::span<const Member> Members() const;

    // A map's value under the key; null when there is none.
    const Node& operator[](std::string_view key) const;
    bool Has(std::string_view key) const;
    const Node& Required(std::string_view key) const;
    // Throws when the map has a key that is not listed.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    // "file:line".
    std::string Where() const;
    [[noreturn]] void Fail(std::string_view problem) const;
    // Whether both are copies of one node, not merely equal.
    bool IsSameAs(const Node& other) const { return data == other.data; }

private:
    struct Data;
    class Builder;

    explicit Node(Data contents, const Node& origin);

    std::shared_ptr<const Data> data;
};

struct Node::Member {
    std::string key;
    Node value;
};

}  // namespace Engine
