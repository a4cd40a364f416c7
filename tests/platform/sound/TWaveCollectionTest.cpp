/*
 * Checks the collection of waves kept by name, reached through the Items of a wave list. Adding
 * parses the bytes first, so a bad wave throws and leaves the collection as it was, while looking
 * up or playing an unknown name throws with that name in the message. A play goes to the list's
 * sound device and is also announced through OnPlay, whether or not the device is open.
 */
#include "platform/sound/TWaveCollection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/PlatformError.h"
#include "platform/sound/TDXWaveList.h"
#include "tests/platform/TestMedia.h"

namespace {

TEST(TWaveCollection, AddsByNameAndARejectedWaveAddsNothing) {
  TDXSound sound;
  TDXWaveList list(sound);
  list.Items.Add("Boom", test_media::Wav(1, 44100, 16, 64));
  list.Items.Add("Chik", test_media::Wav(1, 44100, 16, 10));
  EXPECT_THROW(list.Items.Add("Bad", {}), PlatformError);
  EXPECT_EQ(list.Items.Count(), 2);
  EXPECT_EQ(list.Items.Find("Chik").Frames(), 10);
  // A name added again replaces the earlier entry.
  list.Items.Add("Chik", test_media::Wav(2, 22050, 8, 7));
  // Still two entries, and the frame count going from 10 to 7 shows that the new wave is the one
  // found.
  EXPECT_EQ(list.Items.Count(), 2);
  EXPECT_EQ(list.Items.Find("Chik").Frames(), 7);
}

TEST(TWaveCollection, FindAndPlayFailWithTheNameInTheMessage) {
  TDXSound sound;
  TDXWaveList list(sound);
  list.Items.Add("Chik", test_media::Wav(1, 44100, 16, 10));
  // A shorter name, a longer one and one in another case: the lookup must match exactly.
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

TEST(TWaveCollection, OverlappingPlaysAllSound) {
  TDXSound sound;
  ASSERT_TRUE(sound.Initialize());  // the dummy audio driver
  TDXWaveList list(sound);
  std::vector<std::string> played;
  list.OnPlay = [&](const std::string& name) { played.push_back(name); };
  list.Items.Add("Chik", test_media::Wav(1, 44100, 16, 12544));
  list.Items.Add("Bulk", test_media::Wav(2, 44100, 16, 926));
  // Far more than SDL_mixer's default eight channels, well within one sound's length.
  for (int i = 0; i < 20; ++i) list.Items.Play("Chik");
  list.Items.Play("Bulk");
  // 20 plays and 1 more. The count is taken at once because Bulk, with 926 frames at 44100 a
  // second, lasts about 21 ms.
  EXPECT_EQ(sound.PlayingCount(), 21);
  EXPECT_EQ(played.size(), 21U);
  EXPECT_EQ(played.back(), "Bulk");
}

TEST(TWaveCollection, WithoutADeviceEveryPlayIsSilentAndStillRecorded) {
  TDXSound sound;  // never initialised
  TDXWaveList list(sound);
  int plays = 0;
  list.OnPlay = [&](const std::string&) { ++plays; };
  list.Items.Add("Boom", test_media::Wav(1, 44100, 16, 64));
  list.Items.Play("Boom");
  EXPECT_FALSE(sound.Initialized());
  EXPECT_EQ(sound.PlayingCount(), 0);
  // OnPlay reports the request and not the sound, so it runs although nothing is playing.
  EXPECT_EQ(plays, 1);
}

}  // namespace
