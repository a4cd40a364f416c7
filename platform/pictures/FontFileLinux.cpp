#include "platform/pictures/FontFile.h"

// Where fonts-dejavu-core keeps it, as the build found it.
std::string FontFile() { return BROADSIDE_FONT_PATH; }
