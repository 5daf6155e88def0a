/*
 * Turns short score texts into notes and samples, and checks times, pitches, complaints and the
 * loop's seam. read puts the instrument pipe ahead of the given lines.
 */
#include "tools/content/sound/Synthesiser.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace content {
namespace {

std::vector<Score> read(const std::vector<std::string>& texts, Problems& problems) {
    std::vector<SourceLine> lines{{"instrument pipe levels=1 release=0.5", "test"}};
    for (const std::string& text : texts) lines.push_back({text, "test"});
    return readScores(lines, problems);
}

TEST(Score, PlacesNotesByTempoAndBreaksChordsUp) {
    Problems problems;
    // A beat lasts 0.5 s at this tempo. The rest takes over the length 2, so A5 starts at beat 1 +
    // 2 + 2, or 2.5 s. In the pattern -1 is silent, and 2 runs past the two-note chord to its
    // first note an octave up.
    const auto scores = read({"phrase chord : A3+E4:2", "sound a.ogg tempo=120", "pipe at=1 : A4:2 r | A5:0.5",
                              "pipe pattern=0,-1,2 step=0.5 transpose=12 : chord"},
                             problems);
    ASSERT_THAT(problems.errors, testing::IsEmpty());
    std::vector<std::pair<double, double>> played;
    for (const Note& note : scores.at(0).notes) played.emplace_back(note.start, note.frequency);
    const std::vector<std::pair<double, double>> expected{{0.5, 440}, {2.5, 880}, {0, 440}, {0.5, 880}, {0.75, 440}};
    EXPECT_EQ(played, expected);
}

TEST(Score, ComplainsAboutWhatItCannotRead) {
    // Exactly one complaint each: a fault must not set off others.
    for (const char* track : {"pipe : H4", "pipe : A4:long", "pipe loud=1 : A4", "tuba : A4", "pipe step=0 : A4"}) {
        Problems problems;
        read({"sound a.ogg", track}, problems);
        EXPECT_EQ(problems.errors.size(), 1u) << track;
    }
}

TEST(Score, CarriesTheEndOfALoopOverToItsBeginning) {
    Problems problems;
    // The note's release rings past the loop's end and has to sound at the start.
    const Samples samples = synthesise(read({"sound a.mp3 loop=2 level=0.5", "pipe at=1 : A4"}, problems).at(0));
    ASSERT_EQ(samples[0].size(), 2u * kSampleRate);
    EXPECT_GT(*std::max_element(samples[0].begin(), samples[0].begin() + 200), 0.3F);
    EXPECT_LE(std::ranges::max(samples[0]), 0.501F);
}

}  // namespace
}  // namespace content
