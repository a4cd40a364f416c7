#pragma once
// SDL_mixer, opened when the sound device starts rather than with the program: with the thirteen
// libraries only it needs (FluidSynth, JACK and GObject among them) it is a third of what the
// loader does before the game's first line runs, and nothing needs it before the first frame. Once
// opened it stays mapped until the process ends, so a sound made with it may be freed at any time.

#include <SDL_mixer.h>

#include <memory>
#include <string>

class MixerLibrary {
 public:
  // nullptr, with the loader's reason in `failure`, when the library or one of its functions is missing.
  static std::unique_ptr<MixerLibrary> Open(const char* library, std::string& failure);
  ~MixerLibrary();
  MixerLibrary(const MixerLibrary&) = delete;
  MixerLibrary& operator=(const MixerLibrary&) = delete;

  decltype(&Mix_OpenAudio) OpenAudio = nullptr;
  decltype(&Mix_CloseAudio) CloseAudio = nullptr;
  decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
  decltype(&Mix_Playing) Playing = nullptr;
  decltype(&Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
  decltype(&Mix_PlayChannel) PlayChannel = nullptr;
  decltype(&Mix_FreeChunk) FreeChunk = nullptr;

 private:
  explicit MixerLibrary(void* handle) : handle_(handle) {}
  void* handle_;
};
