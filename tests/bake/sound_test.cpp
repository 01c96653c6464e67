/*
 * Checks synthesised scores sample by sample and then the baked sound files of the game. The first
 * tests build their score from XML text in memory, while the last one reads WAV files from the
 * package, which has to be baked beforehand.
 */
#include "bake/sound/synthesiser.hpp"

#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>

namespace bake {
namespace {

Samples play(const char* text) {
  pugi::xml_document document;
  document.load_string(text);
  return synthesise(Score::read(document.document_element()));
}

/// The left channel of a baked sound.
std::vector<int> bakedSound(const std::string& name) {
  constexpr size_t HEADER_SIZE = 44;
  const std::string bytes = readFile(fs::path(PACKAGE_FOLDER) / "library" / (name + ".wav"));
  std::vector<int> left;
  // Left and right values alternate, 16 bits each, so a step of four bytes visits the left ones.
  for (size_t at = HEADER_SIZE; at < bytes.size(); at += 2 * sizeof(int16_t)) {
    int16_t value = 0;
    std::memcpy(&value, &bytes[at], sizeof value);
    left.push_back(value);
  }
  return left;
}

TEST(Sound, NotesComeOnTimeAndInTune) {
  // At tempo 120 the rest of two beats lasts one second. The XML comment splits the text of the
  // part in two, and the note after it must still be found.
  const Samples samples = play("<score tempo='120'><part reverb='0'>-:2 <!-- rest --> F#3 |</part></score>");
  EXPECT_EQ(samples[SAMPLE_RATE - 1].left, 0);
  int cycles = 0;
  for (size_t i = SAMPLE_RATE; i < 2 * SAMPLE_RATE; ++i)
    cycles += samples[i].left > 0 && samples[i + 1].left <= 0;
  // F#3 is 185 Hz, so one second of it falls through zero 185 times.
  EXPECT_EQ(cycles, 185);
}

TEST(Sound, ALoopIsTheSameAsItsOwnRepetition) {
  const Samples once = play("<score tempo='120' loop='true' room='2'><part reverb='1'>A3 E4</part></score>");
  const Samples twice =
      play("<score tempo='120' loop='true' room='2'><part reverb='1'>A3 E4 A3 E4</part></score>");
  ASSERT_EQ(twice.size(), 2 * once.size());
  // The second half of the longer loop carries the reverb of the first. It can match only if the
  // short loop also carries its own tail from its end into its start.
  for (size_t i = 0; i < twice.size(); ++i)
    ASSERT_NEAR(twice[i].left, once[i % once.size()].left, 1e-4) << "sample " << i;
}

TEST(Sound, TheGamesSoundsNeitherClipNorClick) {
  for (const std::string name : {"muza", "strzal", "zamiana", "zamiana_no", "gwiazdka", "bonus"}) {
    SCOPED_TRACE(name);
    const auto wave = bakedSound(name);
    const int peak = std::max(std::ranges::max(wave), -std::ranges::min(wave));
    EXPECT_GT(peak, 8000);
    EXPECT_LT(peak, 32000);
    if (name == "muza") {
      EXPECT_GE(wave.size(), 60 * SAMPLE_RATE);
      // Carries the line through the last two samples one step on: 100 then 110 predicts 120. A
      // loop without a click starts near that value.
      const int expectedFirst = 2 * wave.back() - wave[wave.size() - 2];
      EXPECT_NEAR(wave.front(), expectedFirst, 100);
    } else {
      EXPECT_EQ(wave.front(), 0);
      EXPECT_EQ(wave.back(), 0);
    }
  }
}

} // namespace
} // namespace bake
