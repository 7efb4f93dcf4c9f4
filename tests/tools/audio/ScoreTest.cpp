/*
 * Reads a small tune from YAML and checks the notes each player gets, then that faulty tunes
 * throw. ScoreWith fills in the melody, chords and second voice, so the tests vary just those.
 */
#include "synth/Score.h"

#include <gmock/gmock.h>

namespace Synth {
namespace {

// Two bars of two seconds, played twice: first without the second voice, then without the bass.
Score ScoreWith(std::string_view melody, std::string_view chords = "C | F G7", std::string_view second = "low") {
    const std::string text = fmt::format(R"(
key: C
tempo: 120
players:
  high: {{instrument: Flute, gate: 1}}
  low: {{instrument: Flute}}
  bass: {{instrument: Tuba, from: e2, plays: 1 5}}
sections:
  A: {{chords: "{}", melody: "{}"}}
form: [{{section: A, lead: high}}, {{section: A, lead: high, second: {}, without: bass}}]
)",
                                         chords, melody, second);
    return Score::Read(Engine::Node::Parse(text, "Tune"));
}

std::vector<int> Pitches(const Player& player) {
    std::vector<int> pitches;
    for (const ScoreNote& note : player.notes) pitches.push_back(note.pitch);
    return pitches;
}

TEST(ScoreTest, WordsShareTheirBarAndAccompanimentFollowsTheChords) {
    using testing::ElementsAre, testing::FieldsAre, testing::_;
    const Score score = ScoreWith("c5 . e5,f5 g5 | - b4");
    EXPECT_EQ(score.seconds, 8);
    const auto& notes = score.players[0].notes;
    ASSERT_EQ(notes.size(), 10);
    // The second playing, from second 4. Four words share the first bar at 0.5 each: c5, a rest,
    // e5 and f5 at 0.25 each, then g5, which the dash holds through half of the next bar: 0.5 + 1
    // = 1.5.
    EXPECT_THAT(std::vector(notes.begin() + 5, notes.end()),
                ElementsAre(FieldsAre(4, 0.5, 72, _), FieldsAre(5, 0.25, 76, _), FieldsAre(5.25, 0.25, 77, _),
                            FieldsAre(5.5, 1.5, 79, _), FieldsAre(7, 1, 71, _)));
    EXPECT_THAT(Pitches(score.players[1]), ElementsAre(64, 72, 74, 76, 67));
    // Root in the first half of a bar, fifth in the second: C gives 48 and 55, F its root 41, G7
    // its fifth 50.
    EXPECT_THAT(Pitches(score.players[2]), ElementsAre(48, 55, 41, 50));
}

TEST(ScoreTest, MistakesAreRefused) {
    // In turn: three bars over two of chords, a letter that is no note, an empty bar, an unknown
    // chord, an unknown player.
    EXPECT_THROW(ScoreWith("c5 | d5 | e5"), Engine::ContentError);
    EXPECT_THROW(ScoreWith("c5 | h5"), Engine::ContentError);
    EXPECT_THROW(ScoreWith("c5 | | d5"), Engine::ContentError);
    EXPECT_THROW(ScoreWith("c5 | d5", "C | Gx"), Engine::ContentError);
    EXPECT_THROW(ScoreWith("c5 | d5", "C | G", "low nobody"), Engine::ContentError);
}

}  // namespace
}  // namespace Synth
