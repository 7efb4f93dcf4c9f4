/*
 * Works the reuse directives into a parsed file and gives back a plain node tree. Expand starts an
 * Expander, whose File binds the parameters and hands the root to Value; Value goes down through
 * Map and List and puts the parameters in. A `use` opens the named file with an Expander of its
 * own, so the two files share no parameters, and Merge lays the user's fields over the result.
 * Maps and lists that need no change are handed back as they are.
 */
#include "engine/content/Expansion.h"

#include "engine/content/FileIndex.h"
#include "engine/content/Resources.h"

namespace Engine {
namespace {

using Members = std::vector<Node::Member>;

// Ends files that use each other in a circle. The first file has depth 0, so 32 nested uses pass
// and the next one fails.
constexpr int kMaxIncludeDepth = 32;
constexpr int kMaxRepeats = 1000;
constexpr std::string_view kChildren = "children";

Members MembersOf(const Node& map) {
    return {map.Members().begin(), map.Members().end()};
}

bool IsRemoval(const Node& node) {
    return node.IsScalar() && node.Text() == "remove";
}

// A parameter may hand over several children, or none, where one stands.
void Flatten(const Node& node, std::vector<Node>& items) {
    // A nested list is spliced in where it stands and an empty node is dropped: [a, [b, [c]],
    // null] gives a, b, c.
    if (node.IsList()) {
        for (const Node& item : node.Items()) Flatten(item, items);
    } else if (node) {
        items.push_back(node);
    }
}

Node Joined(const Node& first, const Node& second) {
    std::vector<Node> items;
    Flatten(first, items);
    Flatten(second, items);
    return Node::List(std::move(items), second);
}

Node Merge(const Node& base, const Node& patch);

// The number of levels down to the nearest child of that name; 0 when there is none.
int DepthOf(const Node& node, std::string_view name) {
    int nearest = 0;
    for (const Node& child : node[kChildren].Items()) {
        if (child["name"] && child["name"].Text() == name) return 1;
        const int below = DepthOf(child, name);
        // 0 means not found, so it must not be counted up. A name found directly below this child
        // has depth 2 here.
        if (below > 0 && (nearest == 0 || below + 1 < nearest)) nearest = below + 1;
    }
    return nearest;
}

// Rebuilds the nodes on the way down to the one that the path names. With 'Lid/Knob' and Lid at
// depth 2, the first call passes the whole path to the child above Lid; the second finds Lid at
// depth 1, takes its name off and goes on with 'Knob'.
Node Override(const Node& node, std::string_view path, const Node& patch) {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const int depth = DepthOf(node, name);
    if (depth == 0) patch.Fail(fmt::format("there is no '{}' to override", name));

    const auto leadsThere = [&](const Node& child) {
        // A child is on the way if the name lies one level less deep below it; two such children
        // make the path ambiguous.
        return depth > 1 ? DepthOf(child, name) == depth - 1 : child["name"] && child["name"].Text() == name;
    };
    std::vector<Node> children(node[kChildren].Items().begin(), node[kChildren].Items().end());
    if (std::ranges::count_if(children, leadsThere) > 1) patch.Fail(fmt::format("there are several '{}'", name));
    const auto child = std::ranges::find_if(children, leadsThere);
    if (depth > 1) {
        *child = Override(*child, path, patch);
    } else if (slash != std::string_view::npos) {
        *child = Override(*child, path.substr(slash + 1), patch);
    } else if (IsRemoval(patch)) {
        children.erase(child);
    } else {
        *child = Merge(*child, patch);
    }

    Members members = MembersOf(node);
    std::ranges::find(members, kChildren, &Node::Member::key)->value = Node::List(std::move(children), node);
    return Node::Map(std::move(members), node);
}

// The patch wins, except that maps are merged key by key: {a: 1, b: {c: 2, d: 3}} with {b: {c: 5}}
// gives {a: 1, b: {c: 5, d: 3}}. Lists are replaced whole, but for `children`, where the patch's
// come after the base's.
Node Merge(const Node& base, const Node& patch) {
    if (base.IsMap() && !patch) return base;
    if (!base.IsMap() || !patch.IsMap()) return patch;

    Members members = MembersOf(base);
    for (const auto& [key, value] : patch.Members()) {
        const auto existing = std::ranges::find(members, key, &Node::Member::key);
        if (existing == members.end()) {
            members.push_back({key, value});
        } else if (IsRemoval(value)) {
            members.erase(existing);
        } else {
            existing->value = key == kChildren ? Joined(existing->value, value) : Merge(existing->value, value);
        }
    }
    return Node::Map(std::move(members), patch);
}

// Expands the nodes of one file, with the parameters that hold there.
class Expander {
public:
    Expander(std::string_view extension, int depth) : extension(extension), depth(depth) {}

    // Called once for each Expander, as it fills the parameters. The arguments come already
    // expanded by the user of the file; a name that `params` does not declare is an error.
    Node File(const std::string& path, const Node& arguments) {
        const Node& root = Shared<FileIndex>().Parsed(path);
        const Node declared = root.IsMap() ? root["params"] : Node();
        for (const auto& [name, value] : arguments.Members()) {
            if (!declared.Has(name)) value.Fail(fmt::format("{} has no parameter '{}'", path, name));
        }
        for (const auto& [name, fallback] : declared.Members()) {
            // Defaults are expanded in their order, so one can use those declared above it: after
            // w: 2, '${w} m' becomes '2 m'.
            parameters.push_back({name, arguments.Has(name) ? arguments[name] : Value(fallback)});
        }
        return Value(root);
    }

private:
    Node Value(const Node& node) {
        if (node.IsMap()) return Map(node);
        if (node.IsList()) return List(node);
        if (!node.IsScalar() || !Contains(node.Text(), "$")) return node;
        // A text that is '$name' and nothing else becomes the parameter's node itself, be it a
        // map, a list or empty; '${name}' yields text.
        if (IsParameter(node)) return Parameter(std::string_view(node.Text()).substr(1), node);
        return Node::Scalar(Interpolate(node.Text(), node), node);
    }

    static bool IsParameter(const Node& node) {
        if (!node.IsScalar() || node.Text().size() < 2 || node.Text()[0] != '$') return false;
        return std::isalpha(static_cast<unsigned char>(node.Text()[1]));
    }

    const Node& Parameter(std::string_view name, const Node& where) const {
        // From the back, so that the innermost wins: the `i` of an inner `each` hides that of the
        // outer one.
        const auto found = std::find_if(parameters.rbegin(), parameters.rend(),
                                        [&](const Node::Member& parameter) { return parameter.key == name; });
        if (found == parameters.rend()) where.Fail(fmt::format("unknown parameter '{}'", name));
        return found->value;
    }

    std::string Interpolate(std::string_view text, const Node& where) const {
        std::string result;
        for (size_t open = text.find("${"); open != std::string_view::npos; open = text.find("${")) {
            const size_t close = text.find('}', open);
            if (close == std::string_view::npos) where.Fail("a '${' is not closed");
            const Node& value = Parameter(text.substr(open + 2, close - open - 2), where);
            result.append(text.substr(0, open)).append(value ? value.Text() : "");
            text.remove_prefix(close + 1);
        }
        return result.append(text);
    }

    Node List(const Node& list) {
        std::vector<Node> items;
        for (const Node& item : list.Items()) {
            if (item.IsMap() && item.Has("each")) {
                Repeat(item, items);
            } else if (IsWanted(item)) {
                items.push_back(Value(item));
            }
        }
        const auto isSame = [](const Node& a, const Node& b) { return a.IsSameAs(b); };
        return std::ranges::equal(items, list.Items(), isSame) ? list : Node::List(std::move(items), list);
    }

    void Repeat(const Node& item, std::vector<Node>& items) {
        // Expanded once, before any pass has its parameters. A number asks for that many passes, a
        // list for one per entry; 0 or less makes none.
        const Node each = Value(item["each"]);
        const int count = each.IsScalar() ? each.Int() : static_cast<int>(each.Items().size());
        if (count > kMaxRepeats) each.Fail("too many repeats");
        for (int i = 0; i < count; ++i) {
            const size_t outer = parameters.size();
            parameters.push_back({"i", Node::Scalar(std::to_string(i), each)});
            parameters.push_back({"n", Node::Scalar(std::to_string(i + 1), each)});
            if (each.IsList()) {
                const Node& entry = each.Items()[i];
                parameters.push_back({"item", entry});
                // The fields of a map entry become parameters too: with [{color: red}], the first
                // pass has i 0, n 1 and color 'red'. They are pushed last, so a field named `i`
                // hides the counter.
                if (entry.IsMap()) std::ranges::copy(entry.Members(), std::back_inserter(parameters));
            }
            // Asked within the pass, so that `if` can depend on its parameters.
            if (IsWanted(item)) items.push_back(Map(item));
            parameters.resize(outer);
        }
    }

    bool IsWanted(const Node& node) {
        if (!node.IsMap() || !node.Has("if")) return true;
        const Node condition = Value(node["if"]);
        // A parameter without a value counts as false, so `if: $lid` drops the node when no lid is
        // given.
        return condition && !(condition.IsScalar() && condition.Text() == "false");
    }

    Node Map(const Node& map) {
        Members members;
        bool changed = false;
        for (const auto& [key, written] : map.Members()) {
            const bool isDirective =
                key == "use" || key == "with" || key == "override" || key == "params" || key == "each" || key == "if";
            if (isDirective || !IsWanted(written)) continue;
            Node value = Value(written);
            // A parameter without a value leaves the field as it is.
            if (!value && IsParameter(written)) continue;
            if (key == kChildren) value = Joined({}, value);
            members.push_back({Interpolate(key, written), value});
            changed = changed || !value.IsSameAs(written) || members.back().key != key;
        }
        // The sizes tell of fields that were left out. A directive is left out too, so a map with
        // one never returns here.
        if (!changed && members.size() == map.Members().size()) return map;

        Node result = Node::Map(std::move(members), map);
        if (map.Has("use")) {
            result = Use(Value(map["use"]), Value(map["with"]), result);
        } else if (map.Has("with")) {
            map.Fail("'with' needs a 'use'");
        }
        const Node overrides = Value(map["override"]);
        // Last, so that a path can lead to children from the used file as well as to the map's
        // own; each patch works on the result of the one before.
        for (const auto& [path, patch] : overrides.Members()) result = Override(result, path, patch);
        return result;
    }

    Node Use(const Node& name, const Node& arguments, const Node& own) const {
        if (depth == kMaxIncludeDepth) name.Fail("these files use each other without end");
        const auto& index = Shared<FileIndex>();
        std::string_view kind = extension == kSceneExtension ? kTemplateExtension : extension;
        // Other kinds of file may describe objects too.
        if (!index.Find(name.Text(), kind) && !index.Find(name.Text(), kIncludeExtension) &&
            index.Find(name.Text(), kTemplateExtension)) {
            kind = kTemplateExtension;
        }
        const std::string* path = index.Find(name.Text(), kind);
        if (!path) path = index.Find(name.Text(), kIncludeExtension);
        if (!path) name.Fail(fmt::format("there is no '{0}{1}' or '{0}{2}'", name.Text(), kind, kIncludeExtension));

        const Node used = Expander(kind, depth + 1).File(*path, arguments);
        // A used file may be a list or a scalar, which Merge would replace by the empty map.
        return own.Members().empty() ? used : Merge(used, own);
    }

    std::string_view extension;
    int depth;
    Members parameters;
};

}  // namespace

Node Expand(const std::string& path, std::string_view extension) {
    return Expander(extension, 0).File(path, {});
}

}  // namespace Engine
