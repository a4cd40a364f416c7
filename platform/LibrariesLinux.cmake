# The libraries the platform is built on, as Debian's development packages give them.
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf)
# SDL_mixer's header only: the library is opened with the sound device (sound/MixerLibrary.cpp).
pkg_check_modules(SDL2_MIXER REQUIRED SDL2_mixer)
# Xlib only to ask whether a window manager runs (platform/display/WindowManagerX11.cpp).
pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11)

add_library(broadside_sdl INTERFACE)
target_link_libraries(broadside_sdl INTERFACE PkgConfig::SDL2)
set(BROADSIDE_MIXER_INCLUDE_DIRS ${SDL2_MIXER_INCLUDE_DIRS})
add_library(broadside_system_libraries INTERFACE)
target_link_libraries(broadside_system_libraries INTERFACE PkgConfig::X11 ${CMAKE_DL_LIBS})
