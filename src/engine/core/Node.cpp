/*
 * Turns the YAML parser's events into a tree of shared nodes and reads typed values out of it.
 * `Parse` feeds a document to Builder, which keeps a stack of the open lists and maps and adds
 * each finished value to the innermost one, or makes it the root. The accessors check a value's
 * kind first and report a mismatch through `Fail`, which puts file and line before the message and
 * throws.
 */
#include "engine/core/Node.h"

#include <fmt/format.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <sstream>
#include <variant>

#include "engine/core/Strings.h"

namespace Engine {

// What copies of a node share: null, a scalar, a list or a map. A Node without any Data counts as
// null as well, but has no place to report.
struct Node::Data {
    std::variant<std::monostate, std::string, std::vector<Node>, std::vector<Member>> value;
    std::shared_ptr<const std::string> file;
    int line = 0;
};

// Builds nodes straight from the parser's events.
class Node::Builder final : public YAML::EventHandler {
public:
    explicit Builder(std::string_view fileName) : file(std::make_shared<std::string>(fileName)) {}

    Node root;

private:
    static constexpr size_t kMaxDepth = 100;

    // A list or map whose end has not been reached. In a map, `items` holds keys and values by
    // turns.
    struct Open {
        YAML::Mark mark;
        YAML::anchor_t anchor;
        std::vector<Node> items;
    };

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Add({}, mark, anchor); }
    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, const std::string& text) override {
        Add({text}, mark, anchor);
    }
    // Adds the anchored node itself, so `IsSameAs` holds between the two. A list's or map's anchor
    // is recorded only at its end, so an alias inside its own value reads as null and no cycle of
    // shared pointers can form.
    void OnAlias(const YAML::Mark&, YAML::anchor_t anchor) override { Append(anchors[anchor]); }

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        Begin(mark, anchor);
    }
    void OnSequenceEnd() override {
        Open list = End();
        Add({std::move(list.items)}, list.mark, list.anchor);
    }

    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        Begin(mark, anchor);
    }
    void OnMapEnd() override {
        const Open map = End();
        std::vector<Member> members;
        // Pairs up the flat items: a, 1, b, 2 becomes a: 1 and b: 2.
        for (size_t i = 0; i + 1 < map.items.size(); i += 2) {
            const Node& key = map.items[i];
            // `Text` throws for a key that is a list or map, so only scalars serve as keys.
            if (std::ranges::count(members, key.Text(), &Member::key)) key.Fail("'" + key.Text() + "' is given twice");
            const Node& value = map.items[i + 1];
            // The parser places an omitted value at whatever follows it.
            members.push_back({key.Text(), value ? value : Node(Data{}, key)});
        }
        Add({std::move(members)}, map.mark, map.anchor);
    }

    void Begin(const YAML::Mark& mark, YAML::anchor_t anchor) {
        // Thrown as the parser's own exception, so that `Parse` reports it with its line like an
        // error of syntax.
        if (open.size() == kMaxDepth) throw YAML::ParserException(mark, "nested too deeply");
        open.push_back({mark, anchor, {}});
    }

    Open End() {
        Open last = std::move(open.back());
        open.pop_back();
        return last;
    }

    void Add(Data contents, const YAML::Mark& mark, YAML::anchor_t anchor) {
        contents.file = file;
        // The parser counts lines from 0.
        contents.line = mark.line + 1;
        Node node;
        node.data = std::make_shared<Data>(std::move(contents));
        if (anchor != YAML::NullAnchor) anchors[anchor] = node;
        Append(node);
    }

    // With nothing open, the value is the document itself and becomes the root.
    void Append(const Node& node) { (open.empty() ? root : open.back().items.emplace_back()) = node; }

    std::shared_ptr<const std::string> file;
    std::vector<Open> open;
    std::map<YAML::anchor_t, Node> anchors;
};

Node Node::Parse(std::string_view text, std::string_view file) {
    std::istringstream stream{std::string(text)};
    Builder builder(file);
    try {
        // Reads the first document only. Text without one raises no events, which leaves the root
        // null.
        YAML::Parser(stream).HandleNextDocument(builder);
    } catch (const YAML::Exception& error) {
        // Only the parser's exceptions are translated. A ContentError from Builder, such as for a
        // repeated key, passes through with the place it already names.
        throw ContentError(fmt::format("{}:{}: {}", file, error.mark.line + 1, error.msg));
    }
    return builder.root;
}

// Takes over the place of `origin`, or has none when that node is empty; `Where` then says "(no
// file)".
Node::Node(Data contents, const Node& origin) {
    if (origin.data) {
        contents.file = origin.data->file;
        contents.line = origin.data->line;
    }
    data = std::make_shared<Data>(std::move(contents));
}

Node Node::Scalar(std::string text, const Node& origin) {
    return Node({std::move(text)}, origin);
}

Node Node::List(std::vector<Node> items, const Node& origin) {
    return Node({std::move(items)}, origin);
}

Node Node::Map(std::vector<Member> members, const Node& origin) {
    return Node({std::move(members)}, origin);
}

bool Node::IsNull() const {
    return !data || std::holds_alternative<std::monostate>(data->value);
}

bool Node::IsScalar() const {
    return data && std::holds_alternative<std::string>(data->value);
}

bool Node::IsList() const {
    return data && std::holds_alternative<std::vector<Node>>(data->value);
}

bool Node::IsMap() const {
    return data && std::holds_alternative<std::vector<Member>>(data->value);
}

const std::string& Node::Text() const {
    if (!IsScalar()) Fail("expected a single value");
    return std::get<std::string>(data->value);
}

bool Node::Bool() const {
    // Only these two spellings count; "yes" or "True" is an error.
    if (Text() != "true" && Text() != "false") Fail(fmt::format("expected true or false, not '{}'", Text()));
    return Text() == "true";
}

int Node::Int() const {
    // The whole text must be the number, so "12px", "1.5" and a value too large for an int all
    // fail.
    const auto number = ParseNumber<int>(Text());
    if (!number) Fail(fmt::format("expected a whole number, not '{}'", Text()));
    return *number;
}

float Node::Float() const {
    return static_cast<float>(Double());
}

double Node::Double() const {
    const auto number = ParseNumber<double>(Text());
    if (!number) Fail(fmt::format("expected a number, not '{}'", Text()));
    return *number;
}

std::span<const Node> Node::Items() const {
    if (IsNull()) return {};
    if (!IsList()) Fail("expected a list");
    return std::get<std::vector<Node>>(data->value);
}

std::span<const Node::Member> Node::Members() const {
    if (IsNull()) return {};
    if (!IsMap()) Fail("expected a map of names and values");
    return std::get<std::vector<Member>>(data->value);
}

const Node& Node::operator[](std::string_view key) const {
    // Static, so that the returned reference stays valid. As null reads as an empty map, lookups
    // can be chained: node["a"]["b"] is null when "a" is absent.
    static const Node kAbsent;
    for (const Member& member : Members()) {
        if (member.key == key) return member.value;
    }
    return kAbsent;
}

bool Node::Has(std::string_view key) const {
    // True also for a key whose value is null, which `Required` treats as missing.
    return std::ranges::count(Members(), key, &Member::key) > 0;
}

const Node& Node::Required(std::string_view key) const {
    const Node& value = (*this)[key];
    // Fails on the map, because an absent value has no file or line of its own.
    if (!value) Fail(fmt::format("'{}' is missing", key));
    return value;
}

void Node::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const auto& [key, value] : Members()) {
        if (!std::ranges::count(keys, key)) {
            // Reported at the value's line; a value omitted in the file carries its key's.
            value.Fail(fmt::format("unknown field '{}' (known: {})", key, fmt::join(keys, ", ")));
        }
    }
}

std::string Node::Where() const {
    return data && data->file ? fmt::format("{}:{}", *data->file, data->line) : "(no file)";
}

void Node::Fail(std::string_view problem) const {
    throw ContentError(fmt::format("{}: {}", Where(), problem));
}

}  // namespace Engine
