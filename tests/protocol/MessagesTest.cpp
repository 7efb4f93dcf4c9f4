/*
 * Checks the packets that peers exchange: what is written can be read back, and what is out of
 * range is refused at both ends. Encode throws on a bad message, while Decode gives an empty
 * result, since its input comes from someone else. Because Encode refuses to write bad values,
 * Forged alters the bytes of a good packet to show how Decode takes them.
 */
#include <gmock/gmock.h>

#include "protocol/SampleMessages.h"
#include "protocol/Wire.h"

namespace Protocol {
namespace {

// The packet with the bytes of one value exchanged for another's, as only a dishonest peer could send it.
template <class T>
std::string Forged(Message message, T honest, T forged) {
    const auto bytesOf = [](T value) {
        const auto bytes = std::bit_cast<std::array<char, sizeof(T)>>(value);
        return std::string(bytes.begin(), bytes.end());
    };
    std::string packet = Encode(std::move(message));
    // The last match is exchanged, so the honest value must not occur again further back in the
    // packet. If it does not occur at all, replace throws, and the test can't pass by mistake.
    return packet.replace(packet.rfind(bytesOf(honest)), sizeof(T), bytesOf(forged));
}

TEST(Messages, EachSurvivesTheWireWholeAndOnlyWhole) {
    // A message type without a sample fails here instead of going untested.
    ASSERT_EQ(SampleMessages().size(), std::variant_size_v<Message>);
    for (const Message& message : SampleMessages()) {
        SCOPED_TRACE(message.index());
        const std::string packet = Encode(message);
        ASSERT_TRUE(Decode(packet));
        // The packets are compared and not the messages, so a field that is lost in reading shows
        // up as other bytes.
        EXPECT_EQ(Encode(*Decode(packet)), packet);
        EXPECT_FALSE(Decode(packet + '\0'));
        // Every possible cut is tried, also in the middle of a number or a text, and none may pass
        // for a shorter message.
        for (size_t size = 0; size < packet.size(); ++size) EXPECT_FALSE(Decode(packet.substr(0, size)));
    }
}

TEST(Messages, WhatIsOutOfRangeIsNeitherWrittenNorRead) {
    // Each entry breaks one rule: an empty room name, a count or length one above its limit, a
    // line break in a name, a template that may not be spawned or a path that climbs out of its
    // folder, and a Setup with too few values.
    const Message refused[] = {
        CreateRoom{{}, "", {}},
        CreateRoom{{}, "Room", {kMaxPlayers + 1}},
        JoinRoom{{.nickname = std::string(kMaxNameBytes + 1, 'a')}},
        JoinRoom{{.nickname = "two\nlines"}},
        SetRoomProperties{{std::vector<Property>(Properties::kMaxCount + 1, {"key", 1})}},
        Spawn{{1, 1}, "Race/Race Camera"},
        Spawn{{1, 1}, "PhotonPrefabs/Powerups/../Kart"},
        Call{{1, 1}, RemoteCall::Setup, {1}},
        Stream{.view = {1, 1}, .values = std::vector<float>(kMaxStreamValues + 1)},
    };
    for (const Message& message : refused) EXPECT_THROW(Encode(message), std::invalid_argument) << message.index();

    EXPECT_FALSE(Decode(Forged<uint8_t>(CreateRoom{{}, "Room", {7}}, 7, 1)));
    EXPECT_FALSE(Decode(Forged<uint8_t>(Call{{1, 1}, RemoteCall::Explode}, 4, 77)));
    // The byte C3 begins a two-byte character in UTF-8, but the plain letter a follows it, so the
    // text is malformed.
    EXPECT_FALSE(Decode(Forged(LoadLevel{"Arena"}, 'n', '\xC3')));
}

TEST(Messages, NumbersArriveFinite) {
    const Stream sample{.view = {1, 1}, .values = {7}};
    // Not-a-number becomes 0, and an infinity is held at the end of the allowed range, so later
    // arithmetic on the values stays finite. The packet itself is still accepted.
    EXPECT_EQ(std::get<Stream>(*Decode(Forged(sample, 7.f, NAN))).values[0], 0);
    EXPECT_EQ(std::get<Stream>(*Decode(Forged(sample, 7.f, -INFINITY))).values[0], -10'000);
}

TEST(Messages, ATextIsFittedByWholePrintableCharacters) {
    // The ñ takes two bytes and would end at byte 4, beyond the limit of 3, so it is left out
    // whole.
    EXPECT_EQ(FitText("niño", 3), "ni");
    // The tab and the three stray bytes go, while the proper two-byte ñ stays.
    EXPECT_EQ(FitText("a\tb\xFF\xC0\x80ñ", 64), "abñ");
}

}  // namespace
}  // namespace Protocol
