/*
 * Turns dictionaries and a rotation into stored form and back, and feeds the readers input they
 * must refuse. Dictionaries travel as JSON text with parallel arrays of keys and values, while the
 * rotation travels as typed bytes. Most refusals accept any standard exception, so the exact type
 * is fixed in just a few places.
 */
#include <gmock/gmock.h>

#include "framework/containers/ObjectExtensions.h"
#include "framework/containers/SerializableDictionary.h"
#include "framework/containers/SerializablePose.h"

namespace Framework {
namespace {

using IntMap = SerializableDictionary<int, int>;

TEST(SerializableDictionary, IsStoredInInsertionOrder) {
    IntMap map{{7, 25}, {3, 1}, {5, 2}};
    // Removing 3 must close the gap without reordering, and the new key 0 goes last: 7, 5, 0 with
    // 25, 2 + 1 = 3 and -1.
    map.Remove(3);
    map[5] += 1;
    map[0] = -1;
    EXPECT_EQ(map.ToJson(), R"({"keys":[7,5,0],"values":[25,3,-1]})");
    EXPECT_EQ(IntMap::FromJson(map.ToJson()), map);
    EXPECT_EQ(IntMap::FromJson("").ToJson(), R"({"keys":[],"values":[]})");
}

TEST(SerializableDictionary, StoresInnerDictionariesAsTexts) {
    SerializableDictionary<std::string, IntMap> outer;
    outer["hats"][4] = 1;
    // The inner map is written as its own JSON text and then quoted as a string value, which is
    // why its quotes are escaped.
    EXPECT_EQ(outer.ToJson(), R"({"keys":["hats"],"values":["{\"keys\":[4],\"values\":[1]}"]})");
    EXPECT_EQ(decltype(outer)::FromJson(outer.ToJson()).Find("hats")->GetOr(4), 1);
}

TEST(SerializableDictionary, RefusesAnyOtherText) {
    EXPECT_THAT([] { IntMap::FromJson(R"({"keys":[1,2,3],"values":[1,2]})"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("3 keys and 2 values")));
    // 200,000 nested arrays must end in an exception; a parser that recursed once per bracket
    // could exhaust the stack.
    const std::string deep = R"({"keys":)" + std::string(200'000, '[') + std::string(200'000, ']') + R"(,"values":1})";
    for (const std::string& text : {std::string(R"({"keys":[1,1],"values":[1,2]})"), std::string("{"), deep,
                                    std::string(R"({"keys":["a"],"values":[1]})")}) {
        // The cut to 40 characters keeps a failure message readable, as the nested text is over
        // 400,000 long.
        EXPECT_THROW(IntMap::FromJson(text), std::exception) << text.substr(0, 40);
    }
}

TEST(SerializableDictionary, TakesOnlyWholeNumbersThatFitWhereItHoldsIntegers) {
    // The values just past either end of int must be refused, not wrapped: 4294967296 is 2^32 and
    // would become key 0 if cut to 32 bits. 1e3 is whole in value but is refused for its form.
    for (const char* text :
         {R"({"keys":[0],"values":[99999999999999999999]})", R"({"keys":[0],"values":[2147483648]})",
          R"({"keys":[0],"values":[-2147483649]})", R"({"keys":[4294967296],"values":[1]})",
          R"({"keys":[0],"values":[1.5]})", R"({"keys":[0],"values":[true]})", R"({"keys":[0],"values":[1e3]})"}) {
        EXPECT_THROW(IntMap::FromJson(text), std::exception) << text;
    }
    const IntMap edges = IntMap::FromJson(R"({"keys":[-2147483648,2147483647],"values":[2147483647,-2147483648]})");
    EXPECT_EQ(edges.GetOr(std::numeric_limits<int>::min()), std::numeric_limits<int>::max());
    EXPECT_EQ(edges.GetOr(std::numeric_limits<int>::max()), std::numeric_limits<int>::min());
    // The strictness also holds the other way: a number is not converted into a string key.
    EXPECT_THROW((SerializableDictionary<std::string, int>::FromJson(R"({"keys":[1],"values":[1]})")), std::exception);
}

TEST(ObjectExtensions, CarriesARotationThroughBytes) {
    const Engine::Quat rotation = Engine::Euler(10, 20, 30);
    const SerializableQuaternion stored = rotation;
    const auto bytes = ObjectExtensions::ObjectToByteArray(&stored);
    EXPECT_EQ(Engine::Quat(ObjectExtensions::ByteArrayToObject<SerializableQuaternion>(*bytes)), rotation);
    // The bytes carry their type, so reading them as a vector fails instead of reinterpreting the
    // numbers.
    EXPECT_THROW(ObjectExtensions::ByteArrayToObject<SerializableVector3>(*bytes), Engine::Nrbf::FormatError);
}

}  // namespace
}  // namespace Framework
