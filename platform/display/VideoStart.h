#pragma once
// Starting SDL's video. Where SDL would try X first anyway and the player names no Compose file,
// the first try is X alone with an empty Compose table (ComposeTableSkippable); when X cannot be
// opened, SDL then chooses as it always does. Windows has its one driver.

// Whether SDL's video started; SDL_GetError says why not.
bool StartVideo();
