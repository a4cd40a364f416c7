#include "platform/sound/TDXSound.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The unit tests' sound is SDL's dummy device, which opens on any machine.
TEST(TDXSoundTest, OpensTheDeviceThroughTheMixerOpenedWithIt) {
  TDXSound sound;
  EXPECT_EQ(sound.Mixer(), nullptr);
  testing::internal::CaptureStderr();
  EXPECT_TRUE(sound.Initialize());
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_TRUE(sound.Initialized());
  EXPECT_NE(sound.Mixer(), nullptr);
  EXPECT_EQ(sound.PlayingCount(), 0);
  // A second device while the first is open, as the tests make them.
  TDXSound second;
  EXPECT_TRUE(second.Initialize());
}

TEST(TDXSoundTest, WithoutItsMixerTheGameIsSilentAndSaysWhy) {
  for (const char* library : {"libbroadside-no-such-mixer.so.0", "libSDL2-2.0.so.0"}) {
    SCOPED_TRACE(library);
    TDXSound sound(library);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(sound.Initialize());
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err.rfind("Sound cannot start: ", 0), 0U) << err;
    EXPECT_FALSE(sound.Initialized());
    EXPECT_EQ(sound.Mixer(), nullptr);
    EXPECT_EQ(sound.PlayingCount(), 0);
  }
}

}  // namespace
