#pragma once
// What the sound device holds inside the platform: whether SDL's audio and the mixer are open.

#include "platform/TDXWaveList.h"

struct TDXSound::Impl {
  bool audioStarted = false;
  bool mixerOpen = false;
};
