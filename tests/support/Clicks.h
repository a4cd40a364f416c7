#pragma once
// A player's click on a game window, as its display reports one: the pointer moves to the point,
// presses and releases there.

#include "app/Form1.h"

inline void ClickOn(TApplication& app, TForm1& form, int x, int y) {
  app.SetCursorPos(x, y);
  form.DXDraw1MouseMove();
  form.DXDraw1MouseDown();
  form.DXDraw1MouseUp();
}
