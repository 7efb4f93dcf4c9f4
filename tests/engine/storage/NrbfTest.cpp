/*
 * Builds serialized object streams byte by byte and checks that Decode turns them into a Shelf or
 * throws FormatError. Stream wraps the records in a header and an end mark, ShelfOf supplies the
 * shelf and its list, and a test adds the array numbered 3 before or after them.
 */
#include <gtest/gtest.h>

#include "engine/storage/nrbf/Records.h"

namespace Engine::Nrbf {
namespace {

using namespace std::string_literals;

struct Shelf {
    std::vector<std::string> labels;
    // ShelfOf writes no day, so a shelf decoded from it keeps this default.
    DayOfWeek day = DayOfWeek::Monday;
};

void DescribeStored(Layout<Shelf>& shelf) {
    shelf.Named("Shelf").Field("labels", &Shelf::labels).Field("day", &Shelf::day);
}

// Lowest byte first: 300 becomes 2C 01 00 00.
std::string Int(int32_t value) {
    return {static_cast<char>(value), static_cast<char>(value >> 8), static_cast<char>(value >> 16),
            static_cast<char>(value >> 24)};
}

// The length takes one byte, which holds for texts under 128 bytes.
std::string Text(const std::string& text) {
    return static_cast<char>(text.size()) + text;
}

std::string Stream(const std::string& records) {
    // The s suffix keeps the zero byte, which would otherwise end the literal at once.
    return "\0"s + Int(1) + Int(-1) + Int(1) + Int(0) + records + "\x0b";
}

// A shelf whose list has the array numbered 3.
std::string ShelfOf(int size) {
    const std::string list = "\x04" + Int(2) + Text("System.Collections.Generic.List`1[[System.String, Any]]") +
                             Int(2) + Text("_size") + Text("_items") + "\0\x06\x08"s + Int(size) + "\x09" + Int(3);
    return list + "\x0c" + Int(9) + Text("Other") + "\x05" + Int(1) + Text("Shelf") + Int(1) + Text("labels") + "\x02" +
           Int(9) + "\x09" + Int(2);
}

TEST(Nrbf, ReadsAnyOrderWithSharedReferencesAndRunsOfNulls) {
    // The entries come to 304: one reference, 2 nulls, the text and 300 nulls. The reference to
    // text 4 comes before the text itself, and the list takes just the first four entries.
    const std::string array =
        "\x11" + Int(3) + Int(304) + "\x09" + Int(4) + "\x0d\x02" + "\x06" + Int(4) + Text("twice") + "\x0e" + Int(300);
    const auto shelf = Decode<Shelf>(Stream(array + ShelfOf(4)));
    EXPECT_EQ(shelf.labels, (std::vector<std::string>{"twice", "", "", "twice"}));
    EXPECT_EQ(shelf.day, DayOfWeek::Monday);
}

TEST(Nrbf, WritesWhatItReads) {
    const Shelf shelf{{"", std::string(20'000, 'x')}, DayOfWeek::Sunday};
    EXPECT_EQ(ToJson(Decode<Shelf>(Encode(shelf))), ToJson(shelf));
}

TEST(Nrbf, RefusesHostileStreams) {
    // Unless this decodes, the cases below could throw because of the records they share and not
    // because of what each adds.
    const std::string empty = "\x11" + Int(3) + Int(0);
    ASSERT_NO_THROW(Decode<Shelf>(Stream(ShelfOf(0) + empty)));

    // The three length bytes carry seven bits each, lowest first: 4 * 16,384 = 65,536. Shared by
    // 5,000 entries, the text would unfold to 327,680,000 bytes.
    std::string nested,
        unfolding = "\x11" + Int(3) + Int(5000) + "\x06" + Int(4) + "\x80\x80\x04" + std::string(65536, 'x');
    for (int id = 10; id < 100'000; ++id) nested += "\x10" + Int(id) + Int(1);
    for (int i = 1; i < 5000; ++i) unfolding += "\x09" + Int(4);

    const std::pair<const char*, std::string> cases[] = {
        {"dangling reference", ShelfOf(0)},
        {"list longer than its array", ShelfOf(1) + empty},
        {"id used twice", ShelfOf(0) + empty + empty},
        {"two thousand million nulls", ShelfOf(0) + "\x11" + Int(3) + Int(INT32_MAX) + "\x0e" + Int(INT32_MAX)},
        {"run past the end", ShelfOf(0) + "\x11" + Int(3) + Int(1) + "\x0d\x02"},
        {"class that is not listed", ShelfOf(0) + empty + "\x04" + Int(7) + Text("Intruder") + Int(0)},
        {"list that holds its owner", ShelfOf(1) + "\x11" + Int(3) + Int(1) + "\x09" + Int(1)},
        {"deep nesting", ShelfOf(0) + empty + nested + "\x0a"},
        {"one text shared into hundreds of megabytes", ShelfOf(5000) + unfolding},
    };
    for (const auto& [name, records] : cases) EXPECT_THROW(Decode<Shelf>(Stream(records)), FormatError) << name;
}

}  // namespace
}  // namespace Engine::Nrbf
