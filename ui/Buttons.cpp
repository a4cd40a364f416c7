/*
 * Decides whether the pointer picture's box, shifted 30 pixels right and cut 30 short at the
 * bottom, meets a button's box.
 */
#include "ui/Buttons.h"

bool OverMenuButton(Point p, Point b, const TPictureCollectionItem& picture, const TPictureCollectionItem& cursor) {
  return p.y + cursor.Height() - 30 >= b.y && p.y < b.y + picture.Height() && p.x + 30 + cursor.Width() > b.x &&
         p.x + 30 < b.x + picture.Width();
}

// Tighter than the menu test by 40 pixels on the left, 5 at the top and 1 at the bottom.
bool OverBattleButton(Point p, Point b, const TPictureCollectionItem& picture, const TPictureCollectionItem& cursor) {
  return p.y + cursor.Height() - 30 >= b.y + 5 && p.y < b.y + picture.Height() - 1 &&
         p.x + 30 + cursor.Width() > b.x + 40 && p.x + 30 < b.x + picture.Width();
}

// Hit tests given the moved point see the button's area move with it.
void PressEffect(Point& button) {
  button.x += 3;
  button.y += 3;
}

void ReleaseEffect(Point& button) {
  button.x -= 3;
  button.y -= 3;
}
