# The libraries the platform is built on, as windows.sh builds them from Debian's source packages
# into the prefix the toolchain file searches.
find_package(SDL2 CONFIG REQUIRED)
find_package(SDL2_ttf CONFIG REQUIRED)
# SDL_mixer's header only: the library is opened with the sound device (sound/MixerLibrary.cpp).
find_package(SDL2_mixer CONFIG REQUIRED)

add_library(broadside_sdl INTERFACE)
target_link_libraries(broadside_sdl INTERFACE SDL2::SDL2 SDL2_ttf::SDL2_ttf)
get_target_property(BROADSIDE_MIXER_INCLUDE_DIRS SDL2_mixer::SDL2_mixer INTERFACE_INCLUDE_DIRECTORIES)
add_library(broadside_system_libraries INTERFACE)
