#pragma once
// Starting SDL's audio on the drivers that can work on this system; whether it started.

bool StartAudio();
