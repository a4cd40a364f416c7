#pragma once
// Every picture and sound of the game, once, in list order: the catalogue, the generator and the
// build all read this list.
//
// BROADSIDE_PICTURES(PICTURE) calls, one line a picture,
//   PICTURE(name, width, height, transparent, key red, key green, key blue, SystemMemory, recipe)
// and BROADSIDE_SOUNDS(SOUND), one line a sound,
//   SOUND(name, recipe)
// A recipe is the generator's call that makes the asset; it may use `font`, the artwork's bold
// face, and `size`, the line's own width and height, which the painted picture must match. The
// opaque pictures carry a transparent colour too, which is never used. The build takes the names
// from lines of exactly this form: one entry a line, the name first.

#define BROADSIDE_PICTURES(PICTURE)                                                       \
  PICTURE(Ukaz, 30, 40, true, 255, 255, 255, true, MakeMarker())                          \
  PICTURE(ShipOst, 103, 105, true, 255, 255, 255, true, MakeFleetPanel())                 \
  PICTURE(Cursor, 43, 38, true, 0, 0, 0, true, MakePointer())                             \
  PICTURE(Pesok, 800, 600, false, 175, 164, 84, true, MakeSand(font))                     \
  PICTURE(Sea, 301, 301, false, 0, 0, 0, true, MakeSea())                                 \
  PICTURE(KnN, 201, 65, true, 255, 255, 255, true, MakeButton(font, size, "New game"))    \
  PICTURE(KnE, 201, 65, true, 255, 255, 255, true, MakeButton(font, size, "Exit"))        \
  PICTURE(BackG, 800, 600, false, 134, 190, 190, true, MakeMenuBackground(font))          \
  PICTURE(TableWin, 400, 322, true, 255, 255, 255, true, MakeResultTable(font, true))     \
  PICTURE(TableLose, 400, 322, true, 255, 255, 255, true, MakeResultTable(font, false))   \
  PICTURE(KnOK, 100, 32, true, 255, 255, 255, true, MakeButton(font, size, "OK"))         \
  PICTURE(KnMenu, 100, 32, true, 255, 255, 255, false, MakeButton(font, size, "Menu"))    \
  PICTURE(Add, 800, 238, false, 192, 192, 192, true, MakeUpperBand(font))                 \
  PICTURE(KnCNG, 201, 65, true, 255, 255, 255, true, MakeButton(font, size, "Host game")) \
  PICTURE(KnJNG, 201, 65, true, 255, 255, 255, true, MakeButton(font, size, "Join game")) \
  PICTURE(D1, 30, 40, true, 255, 128, 128, false, MakeWreck(0))                           \
  PICTURE(D2, 30, 40, true, 255, 128, 128, false, MakeWreck(1))                           \
  PICTURE(D3, 30, 40, true, 255, 128, 128, false, MakeWreck(2))                           \
  PICTURE(D4, 30, 40, true, 255, 128, 128, false, MakeWreck(3))                           \
  PICTURE(D5, 30, 40, true, 255, 128, 128, false, MakeWreck(4))                           \
  PICTURE(D6, 30, 40, true, 255, 128, 128, false, MakeWreck(5))                           \
  PICTURE(D7, 30, 40, true, 255, 128, 128, false, MakeWreck(6))                           \
  PICTURE(D8, 30, 40, true, 255, 128, 128, false, MakeWreck(7))                           \
  PICTURE(D9, 30, 40, true, 255, 128, 128, false, MakeWreck(8))                           \
  PICTURE(D10, 30, 40, true, 255, 128, 128, false, MakeWreck(9))                          \
  PICTURE(D11, 30, 40, true, 255, 128, 128, false, MakeWreck(10))                         \
  PICTURE(D12, 30, 40, true, 255, 128, 128, false, MakeWreck(11))                         \
  PICTURE(D13, 30, 40, true, 255, 128, 128, false, MakeWreck(12))                         \
  PICTURE(D14, 30, 40, true, 255, 128, 128, false, MakeWreck(13))                         \
  PICTURE(D15, 30, 40, true, 255, 128, 128, false, MakeWreck(14))                         \
  PICTURE(N1, 30, 40, true, 255, 128, 128, false, MakeShipPart(0))                        \
  PICTURE(N2, 30, 40, true, 255, 128, 128, false, MakeShipPart(1))                        \
  PICTURE(N3, 30, 40, true, 255, 128, 128, false, MakeShipPart(2))                        \
  PICTURE(N4, 30, 40, true, 255, 128, 128, false, MakeShipPart(3))                        \
  PICTURE(N5, 30, 40, true, 255, 128, 128, false, MakeShipPart(4))                        \
  PICTURE(N6, 30, 40, true, 255, 128, 128, false, MakeShipPart(5))                        \
  PICTURE(N7, 30, 40, true, 255, 128, 128, false, MakeShipPart(6))                        \
  PICTURE(N8, 30, 40, true, 255, 128, 128, false, MakeShipPart(7))

#define BROADSIDE_SOUNDS(SOUND) \
  SOUND(Boom, MakeExplosion())  \
  SOUND(Bulk, MakeSplash())     \
  SOUND(Chik, MakeClick())
