/*
 * Feeds in-memory WAVE files to a wave list and checks what it reads from them, what it refuses
 * and how it plays them. A list is built on a sound device object, and items are added under a
 * name before they can be found or played. OnPlay reports each play to the test, whether or not
 * the device was initialised, while PlayingCount tells how many are sounding.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/PlatformError.h"
#include "platform/TDXWaveList.h"
#include "TestMedia.h"

namespace {

struct WaveCase {
  const char* name;
  int channels, rate, bits, frames;
};

TEST(TDXWaveList, ReadsTheWaveHeader) {
  // A frame is one sample for every channel: "Bulk" has 2 * 16 / 8 = 4 bytes per frame, so its
  // 3704 data bytes count as 926. A file with no frames at all is still valid.
  const WaveCase cases[] = {{"Boom", 1, 44100, 16, 13312}, {"Bulk", 2, 44100, 16, 926},
                            {"Chik", 1, 44100, 16, 12544}, {"Low", 2, 22050, 8, 7}, {"Empty", 1, 8000, 16, 0}};
  TDXSound sound;
  TDXWaveList list(sound);
  for (const auto& c : cases) {
    list.Items.Add(c.name, test_media::Wav(c.channels, c.rate, c.bits, c.frames));
    const auto& item = list.Items.Find(c.name);
    EXPECT_EQ(item.Channels(), c.channels) << c.name;
    EXPECT_EQ(item.SampleRate(), c.rate) << c.name;
    EXPECT_EQ(item.BitsPerSample(), c.bits) << c.name;
    EXPECT_EQ(item.Frames(), c.frames) << c.name;
  }
  EXPECT_EQ(list.Items.Count(), 5);
}

// Takes the file by value, so the caller's good copy stays intact for the next case. The offset
// must lie within the file.
std::vector<std::uint8_t> Patched(std::vector<std::uint8_t> wav, std::size_t at, std::uint8_t value) {
  wav[at] = value;
  return wav;
}

TEST(TDXWaveList, RejectsWhatIsNotUncompressedPcm) {
  // In this file the format fields start at byte 20, an extra chunk at 36 with its size in bytes
  // 40 to 43, and the data chunk at 50. Each offset below depends on that layout.
  const auto good = test_media::Wav(1, 44100, 16, 100);
  const auto cut = [&good](std::size_t size) {
    auto wav = good;
    wav.resize(size);
    return wav;
  };
  const std::vector<std::vector<std::uint8_t>> cases = {
      cut(0),
      cut(11),
      Patched(good, 0, 'X'),      // not RIFF
      Patched(good, 8, 'X'),      // not WAVE
      Patched(good, 20, 2),       // ADPCM
      Patched(good, 22, 0),       // no channels
      Patched(good, 32, 7),       // block size does not fit the channels
      Patched(good, 43, 0x7F),    // a chunk longer than the file
      cut(good.size() - 1),       // data cut short
      cut(50),                    // no data chunk
  };
  TDXSound sound;
  TDXWaveList list(sound);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    try {
      list.Items.Add("Bad", cases[i]);
      ADD_FAILURE() << "case " << i;
    } catch (const PlatformError& e) {
      EXPECT_EQ(std::string(e.what()), "Wave 'Bad' is not an uncompressed PCM WAVE") << i;
    }
  }
  EXPECT_EQ(list.Items.Count(), 0);
}

TEST(TDXWaveList, FindAndPlayFailWithTheNameInTheMessage) {
  TDXSound sound;
  TDXWaveList list(sound);
  list.Items.Add("Chik", test_media::Wav(1, 44100, 16, 10));
  // A shortened, a lengthened and a differently cased name: only the exact name matches.
  for (const std::string name : {"Chi", "Chikk", "chik"}) {
    try {
      list.Items.Play(name);
      ADD_FAILURE() << name;
    } catch (const PlatformError& e) {
      EXPECT_EQ(std::string(e.what()), "Wave '" + name + "' not found");
    }
  }
  EXPECT_THROW(list.Items.Find("Boom"), PlatformError);
}

TEST(TDXWaveList, OverlappingPlaysAllSound) {
  TDXSound sound;
  ASSERT_TRUE(sound.Initialize());  // the dummy audio driver
  TDXWaveList list(sound);
  std::vector<std::string> played;
  list.OnPlay = [&](const std::string& name) { played.push_back(name); };
  list.Items.Add("Chik", test_media::Wav(1, 44100, 16, 12544));
  list.Items.Add("Bulk", test_media::Wav(2, 44100, 16, 926));
  // Far more than SDL_mixer's default eight channels, well within one sound's length.
  for (int i = 0; i < 20; ++i) list.Items.Play("Chik");
  // This sound lasts 926 / 44100 s, about 21 ms, against some 284 ms for "Chik". Played first, it
  // could have ended before the count is read.
  list.Items.Play("Bulk");
  EXPECT_EQ(sound.PlayingCount(), 21);
  EXPECT_EQ(played.size(), 21U);
  EXPECT_EQ(played.back(), "Bulk");
}

TEST(TDXWaveList, WithoutADeviceEveryPlayIsSilentAndStillRecorded) {
  TDXSound sound;  // never initialised
  TDXWaveList list(sound);
  int plays = 0;
  list.OnPlay = [&](const std::string&) { ++plays; };
  list.Items.Add("Boom", test_media::Wav(1, 44100, 16, 64));
  list.Items.Play("Boom");
  EXPECT_FALSE(sound.Initialized());
  EXPECT_EQ(sound.PlayingCount(), 0);
  EXPECT_EQ(plays, 1);
}

}  // namespace
