#pragma once
// The picture buttons' hit tests. The areas include the pointer picture's size and are not
// aligned with the drawn pointer, which sits at (x + 25, y - 5).

#include "platform/pictures/TDXImageList.h"
#include "support/Point.h"

// Menu buttons ("KnN", "KnE", "KnCNG", "KnJNG").
bool OverMenuButton(Point pointer, Point button, const TPictureCollectionItem& picture,
                    const TPictureCollectionItem& cursor);
// Battle-screen buttons ("KnMenu", "KnOK").
bool OverBattleButton(Point pointer, Point button, const TPictureCollectionItem& picture,
                      const TPictureCollectionItem& cursor);

// The press effect moves a button 3 pixels right and down; the release effect moves it back.
void PressEffect(Point& button);
void ReleaseEffect(Point& button);
