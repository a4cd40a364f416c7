#include "platform/SdlHandles.h"
#include "platform/sound/AudioStart.h"

// SDL's own order (WASAPI, DirectSound, then the old wave API) never takes a headless driver unasked.
bool StartAudio() { return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0; }
