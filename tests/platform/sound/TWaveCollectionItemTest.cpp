/*
 * Checks how a wave item takes its format from the bytes of a WAVE file and how it plays. The
 * images come from test_media::Wav, whole for the header test and cut or patched for the
 * rejections, where the constructor throws a PlatformError that names the item. Playing is tried
 * on a device before and after it opens.
 */
#include "platform/sound/TWaveCollectionItem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/PlatformError.h"
#include "platform/sound/TDXSound.h"
#include "tests/platform/TestMedia.h"

namespace {

struct WaveCase {
  const char* name;
  int channels, rate, bits, frames;
};

TEST(TWaveCollectionItem, ReadsTheWaveHeader) {
  // Frames count one sample for each channel: Bulk's 926 frames take 926 * 2 * 2 = 3704 bytes, so
  // a count of bytes or single samples would fail. A wave without frames is valid.
  const WaveCase cases[] = {{"Boom", 1, 44100, 16, 13312},
                            {"Bulk", 2, 44100, 16, 926},
                            {"Chik", 1, 44100, 16, 12544},
                            {"Low", 2, 22050, 8, 7},
                            {"Empty", 1, 8000, 16, 0}};
  for (const auto& c : cases) {
    const TWaveCollectionItem item(c.name, test_media::Wav(c.channels, c.rate, c.bits, c.frames));
    EXPECT_EQ(item.Name(), c.name);
    EXPECT_EQ(item.Channels(), c.channels) << c.name;
    EXPECT_EQ(item.SampleRate(), c.rate) << c.name;
    EXPECT_EQ(item.BitsPerSample(), c.bits) << c.name;
    EXPECT_EQ(item.Frames(), c.frames) << c.name;
  }
}

// Works on its own copy, so the good image serves the next case unchanged. The position is not
// checked and must lie inside the wave.
std::vector<std::uint8_t> Patched(std::vector<std::uint8_t> wav, std::size_t at, std::uint8_t value) {
  wav[at] = value;
  return wav;
}

TEST(TWaveCollectionItem, RejectsWhatIsNotUncompressedPcm) {
  const auto good = test_media::Wav(1, 44100, 16, 100);
  const auto cut = [&good](std::size_t size) {
    auto wav = good;
    wav.resize(size);
    return wav;
  };
  // The fields are little-endian. Position 43 holds the top byte of the data length, so 0x7F there
  // turns 200 bytes into more than two thousand million.
  const std::vector<std::vector<std::uint8_t>> cases = {
      cut(0),
      cut(11),
      Patched(good, 0, 'X'),    // not RIFF
      Patched(good, 8, 'X'),    // not WAVE
      Patched(good, 20, 2),     // ADPCM
      Patched(good, 22, 0),     // no channels
      Patched(good, 32, 7),     // block size does not fit the channels
      Patched(good, 43, 0x7F),  // a chunk longer than the file
      cut(good.size() - 1),     // data cut short
      cut(50),                  // no data chunk
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    try {
      const TWaveCollectionItem item("Bad", cases[i]);
      ADD_FAILURE() << "case " << i;
    } catch (const PlatformError& e) {
      EXPECT_EQ(std::string(e.what()), "Wave 'Bad' is not an uncompressed PCM WAVE") << i;
    }
  }
}

TEST(TWaveCollectionItem, APlayBeforeTheDeviceOpensDoesNotSilenceLaterOnes) {
  TDXSound sound;
  const TWaveCollectionItem item("Chik", test_media::Wav(1, 44100, 16, 12544));
  item.PlayOn(sound);
  EXPECT_EQ(sound.PlayingCount(), 0);
  ASSERT_TRUE(sound.Initialize());  // the dummy audio driver
  item.PlayOn(sound);
  item.PlayOn(sound);
  // The play before opening is dropped and not made up for, or this would be 3. A sound of 12544
  // frames lasts about 0.28 s, so both are still playing.
  EXPECT_EQ(sound.PlayingCount(), 2);
}

}  // namespace
