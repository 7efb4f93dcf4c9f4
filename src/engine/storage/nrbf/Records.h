// Plain records to and from MS-NRBF. A record's stored name and members are declared once, in a function that lies in
// the record's own namespace and comes before the first use:
//
//     void DescribeStored(Nrbf::Layout<Card>& card) {
//         card.Named("ZurazUdez.Card").Field("id", &Card::id).Field("quantity", &Card::quantity);
//     }
//
// Members may be bool, int, float, double, DateTime, DayOfWeek, std::string, other records, a std::vector of texts or
// records, and, where null must survive, NullableString, std::optional of a text or std::shared_ptr of a record. Any
// other member that is null or missing in a stream keeps the value that its record starts with.
#pragma once

#include <cmath>
#include <functional>
#include <optional>

#include "engine/core/EnumNames.h"
#include "engine/core/Json.h"
#include "engine/storage/nrbf/NullableString.h"
#include "engine/storage/nrbf/Source.h"

namespace Engine::Nrbf {

// How one C++ type is stored: Declared(), Put(), Get(), ToJson() and ListClasses().
template <class T>
struct Codec;

inline bool IsNull(const Value& value) {
    return std::holds_alternative<std::monostate>(value);
}

// Collects one record's stored class and, at the same index as each of its members, the functions
// that move the field in and out. Reading and writing pair the two lists by index, so they must
// grow together, as Field makes them do.
template <class Record>
class Layout {
public:
    Layout& Named(std::string storedName) {
        type->name = std::move(storedName);
        return *this;
    }

    // Declared() describes a nested record at once, so record types must not lead back to
    // themselves, not even through a vector or a shared_ptr: the static layout in Described()
    // would be entered again while it is being built.
    template <class T>
    Layout& Field(std::string name, T Record::*member) {
        type->members.push_back({std::move(name), Codec<T>::Declared()});
        fields.push_back({
            [member](Graph& graph, const Record& record) { return Codec<T>::Put(graph, record.*member); },
            [member](Source& source, const Value& value, Record& record) {
                Codec<T>::Get(source, value, record.*member);
            },
            [member](const Record& record) { return Codec<T>::ToJson(record.*member); },
        });
        Codec<T>::ListClasses(classesUsed);
        return *this;
    }

private:
    friend struct Codec<Record>;

    struct Accessors {
        std::function<Value(Graph&, const Record&)> put;
        std::function<void(Source&, const Value&, Record&)> get;
        std::function<Json(const Record&)> toJson;
    };

    std::shared_ptr<Class> type = std::make_shared<Class>();
    std::vector<Accessors> fields;
    // The stored class names that a stream of this record may contain, its own and those its
    // fields lead to.
    ClassNames classesUsed;
};

template <class Record>
struct Codec {
    // Built on first use and kept for the whole run, so the instances share one Class object and
    // GraphWriter describes it once per stream.
    static const Layout<Record>& Described() {
        static const Layout<Record> layout = [] {
            Layout<Record> fresh;
            DescribeStored(fresh);
            // Added last, because the name is known only after DescribeStored has run.
            fresh.classesUsed.insert(fresh.type->name);
            return fresh;
        }();
        return layout;
    }

    static Type Declared() { return {.kind = BinaryType::Class, .className = Described().type->name}; }
    static void ListClasses(ClassNames& names) {
        names.insert(Described().classesUsed.begin(), Described().classesUsed.end());
    }

    // Fields are put before the record is added, so what they refer to gets lower indexes: in an
    // empty graph, a record with two texts puts them at 0 and 1 and itself at 2.
    static Value Put(Graph& graph, const Record& record) {
        Instance instance{Described().type, {}};
        instance.values.reserve(Described().fields.size());
        for (const auto& field : Described().fields) instance.values.push_back(field.put(graph, record));
        return graph.Add(std::move(instance));
    }

    static void Get(Source& source, const Value& value, Record& record) {
        if (IsNull(value)) return;
        const Layout<Record>& layout = Described();
        const Instance& instance = source.InstanceOf(*layout.type, value);
        // Members are looked up by stored name, not by position, so their order in the stream does
        // not matter here.
        for (size_t i = 0; i < layout.fields.size(); ++i) {
            layout.fields[i].get(source, Source::MemberOf(instance, layout.type->members[i].name), record);
        }
    }

    static Json ToJson(const Record& record) {
        const Layout<Record>& layout = Described();
        Json json = Json::object();
        for (size_t i = 0; i < layout.fields.size(); ++i) {
            json[layout.type->members[i].name] = layout.fields[i].toJson(record);
        }
        return json;
    }
};

template <class T, PrimitiveType kType>
struct PrimitiveCodec {
    static Type Declared() { return {BinaryType::Primitive, kType}; }
    static void ListClasses(ClassNames&) {}
    static Value Put(Graph&, T value) { return value; }
    static void Get(Source&, const Value& value, T& result) {
        if (!IsNull(value)) result = Source::Primitive<T>(value);
        // Runs after a null as well, so a field's starting value must be finite too. It keeps
        // infinities and NaN in a file from reaching the record's users.
        if constexpr (std::is_floating_point_v<T>) {
            if (!std::isfinite(result)) throw FormatError("a number is not finite");
        }
    }
    static Json ToJson(T value) { return value; }
};

template <>
struct Codec<bool> : PrimitiveCodec<bool, PrimitiveType::Boolean> {};
template <>
struct Codec<int32_t> : PrimitiveCodec<int32_t, PrimitiveType::Int32> {};
template <>
struct Codec<float> : PrimitiveCodec<float, PrimitiveType::Single> {};
template <>
struct Codec<double> : PrimitiveCodec<double, PrimitiveType::Double> {};
template <>
struct Codec<DateTime> : PrimitiveCodec<DateTime, PrimitiveType::DateTime> {
    static Json ToJson(DateTime time) { return time.ToIsoString(); }
};

template <>
struct Codec<std::string> {
    static Type Declared() { return {BinaryType::String}; }
    static void ListClasses(ClassNames&) {}
    static Value Put(Graph& graph, const std::string& text) { return graph.Add(text); }
    static void Get(Source& source, const Value& value, std::string& text) {
        if (!IsNull(value)) text = source.Text(value);
    }
    static Json ToJson(const std::string& text) { return text; }
};

template <>
struct Codec<NullableString> : Codec<std::string> {
    static Value Put(Graph& graph, const NullableString& text) {
        // Value{} holds monostate, which WriteGraph writes as ObjectNull.
        return text.IsNull() ? Value{} : Codec<std::string>::Put(graph, text);
    }
    static void Get(Source& source, const Value& value, NullableString& text) {
        // Unlike with a plain text, a null has to be remembered here: if the record starts with
        // "none", the text still reads "none" but is written back as null.
        if (IsNull(value)) return text.MarkNull();
        text = source.Text(value);
    }
    static Json ToJson(const NullableString& text) { return text.IsNull() ? Json() : Json(std::string_view(text)); }
};

template <>
struct Codec<DayOfWeek> {
    static Type Declared() { return {.kind = BinaryType::SystemClass, .className = DayOfWeekClass()->name}; }
    static void ListClasses(ClassNames& names) { names.insert(DayOfWeekClass()->name); }
    static Value Put(Graph& graph, DayOfWeek day) {
        return graph.Add(Instance{DayOfWeekClass(), {static_cast<int32_t>(day)}});
    }
    static void Get(Source& source, const Value& value, DayOfWeek& day) {
        if (IsNull(value)) return;
        const Value number = Source::MemberOf(source.InstanceOf(*DayOfWeekClass(), value), "value__");
        const auto known = EnumFromInt<DayOfWeek>(Source::Primitive<int32_t>(number));
        // A number that matches no day is refused here rather than cast into an enum value that
        // other code does not expect.
        if (!known) throw FormatError("a day is not of the week");
        day = *known;
    }
    static Json ToJson(DayOfWeek day) { return static_cast<int>(day); }
};

template <class T>
struct Codec<std::vector<T>> {
    // One Class per element type, kept for the run, so lists of the same type share their
    // description in a stream.
    static const std::shared_ptr<const Class>& ListClass() {
        static const auto type = MakeListClass(Codec<T>::Declared());
        return type;
    }

    static Type Declared() { return {.kind = BinaryType::SystemClass, .className = ListClass()->name}; }
    static void ListClasses(ClassNames& names) {
        names.insert(BareName(ListClass()->name));
        Codec<T>::ListClasses(names);
    }
    // Builds the items first, then the array, then the list that refers to it: two texts in an
    // empty graph take 0 and 1, the array 2 and the list 3. The list's values are that array and
    // its length, twice.
    static Value Put(Graph& graph, const std::vector<T>& list) {
        Array items{Codec<T>::Declared(), {}};
        items.values.reserve(list.size());
        for (const T& item : list) items.values.push_back(Codec<T>::Put(graph, item));
        const auto size = static_cast<int32_t>(list.size());
        return graph.Add(Instance{ListClass(), {graph.Add(std::move(items)), size, size}});
    }
    static void Get(Source& source, const Value& value, std::vector<T>& list) {
        if (IsNull(value)) return;
        // Replaces the items the record started with; without it the stored ones would be appended
        // to them. A null list returns earlier and keeps them.
        list.clear();
        for (const Value& item : source.ListItems(*ListClass(), value))
            Codec<T>::Get(source, item, list.emplace_back());
    }
    static Json ToJson(const std::vector<T>& list) {
        Json json = Json::array();
        for (const T& item : list) json.push_back(Codec<T>::ToJson(item));
        return json;
    }
};

// Adds null to the codec of T, whose Declared and ListClasses it inherits, so the stored type is
// the same with or without a holder. The object is put anew for each holder and read into a new
// one each time, so sharing between holders is not kept.
template <class T, class Holder>
struct NullableCodec : Codec<T> {
    static Value Put(Graph& graph, const Holder& holder) { return holder ? Codec<T>::Put(graph, *holder) : Value{}; }
    static void Get(Source& source, const Value& value, Holder& holder) {
        // Comes before the null check: here a null empties the holder instead of leaving the
        // record's starting value.
        holder.reset();
        if (IsNull(value)) return;
        if constexpr (std::is_same_v<Holder, std::optional<T>>) {
            holder.emplace();
        } else {
            holder = std::make_shared<T>();
        }
        Codec<T>::Get(source, value, *holder);
    }
    static Json ToJson(const Holder& holder) { return holder ? Codec<T>::ToJson(*holder) : Json(); }
};

template <class T>
struct Codec<std::optional<T>> : NullableCodec<T, std::optional<T>> {};
template <class T>
struct Codec<std::shared_ptr<T>> : NullableCodec<T, std::shared_ptr<T>> {};

template <class Record>
std::string Encode(const Record& root) {
    Graph graph;
    // Put returns the root's own reference, which is the last in the list because its fields were
    // added before it.
    graph.root = std::get<Reference>(Codec<Record>::Put(graph, root));
    return WriteGraph(graph);
}

// Throws FormatError, also for a stream that holds any class that `Record` does not lead to.
template <class Record>
Record Decode(std::string_view bytes) {
    // Collected first, since Source takes the allowed names along with the bytes.
    ClassNames listed;
    Codec<Record>::ListClasses(listed);
    Source source(bytes, listed);
    Record root;
    Codec<Record>::Get(source, source.Root(), root);
    return root;
}

// The stored members under their stored names, for inspection.
template <class Record>
Json ToJson(const Record& root) {
    return Codec<Record>::ToJson(root);
}

}  // namespace Engine::Nrbf
