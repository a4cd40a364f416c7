/*
 * Paints the game's artwork back to front on an ExpectedScreen, leaving areas whose content varies
 * to Ignore, so that a test can compare the result with screens it reads. Where no full picture is
 * drawn, a few telltale pixels decide, and an empty optional means success, as a ScreenCheck
 * wants. OpponentCell paints its candidate pictures once, when constructed; its const methods then
 * only compare them.
 */
#include "tests/e2e/GameScreens.h"

#include <cstdint>
#include <string>
#include <utility>

#include "tests/e2e/BmpImage.h"

namespace {

// As x, y, width and height: columns 50 to 350 and rows 242 to 552.
constexpr Rect kOwnBoard{50, 242, 301, 311};
constexpr Rect kFleetCounters{640, 66, 24, 96};

}  // namespace

ExpectedScreen ExpectedMenu(Artwork& artwork) {
  ExpectedScreen screen;
  screen.Draw(artwork.Picture("BackG"), 0, 0);
  screen.DrawKeyed(artwork.Picture("KnN"), 500, 240, kWhiteKey);
  screen.DrawKeyed(artwork.Picture("KnE"), 500, 340, kWhiteKey);
  screen.DrawKeyed(artwork.Picture("KnCNG"), 160, 50, kWhiteKey);
  screen.DrawKeyed(artwork.Picture("KnJNG"), 160, 150, kWhiteKey);
  screen.Ignore(kFrameRateText);
  return screen;
}

ExpectedScreen ExpectedNetworkMenu(Artwork& artwork, bool newGame, bool statusLine) {
  ExpectedScreen screen;
  screen.Draw(artwork.Picture("BackG"), 0, 0);
  if (newGame) screen.DrawKeyed(artwork.Picture("KnN"), 500, 240, kWhiteKey);
  screen.DrawKeyed(artwork.Picture("KnE"), 500, 340, kWhiteKey);
  screen.Ignore(kFrameRateText);
  if (statusLine) screen.Ignore(kStatusText);
  return screen;
}

ExpectedScreen ExpectedBattleStart(Artwork& artwork) {
  ExpectedScreen screen;
  screen.Draw(artwork.Picture("Pesok"), 0, 0);
  screen.Draw(artwork.Picture("Add"), 0, 0);
  screen.Ignore(kOwnBoard);
  screen.Draw(artwork.Picture("Sea"), kEnemySeaX, kSeaY);
  screen.DrawKeyed(artwork.Picture("ShipOst"), 550, 60, kWhiteKey);
  screen.Ignore(kFleetCounters);
  screen.Ignore(kFrameRateText);
  screen.DrawKeyed(artwork.Picture("KnMenu"), 155, 160, kWhiteKey);
  return screen;
}

ExpectedScreen ExpectedNetworkBattleStart(Artwork& artwork) {
  ExpectedScreen screen = ExpectedBattleStart(artwork);
  screen.Ignore(kStatusText);
  return screen;
}

std::optional<std::string> StatusLineShown(const XwdImage& screen) {
  // One black pixel in the area counts as the line; the text is not read, so anything else black
  // drawn there would pass too.
  if (AnyPixelEquals(screen, kStatusText, 0)) return std::nullopt;
  return "no \"Connect is installed!\" line";
}

bool BoxShown(const XwdImage& screen) {
  constexpr std::uint16_t kCaptionBar = ToRgb565({10, 36, 106});
  for (int y = 100; y < 500; ++y) {
    int bar = 0;
    // Counts matches across the row without asking that they adjoin, so a caption's text or
    // buttons may interrupt the bar.
    for (int x = 200; x < 600; ++x) bar += screen.At(x, y) == kCaptionBar;
    // More than 300 of the row's 400 scanned pixels must match. A bar of 300 pixels or fewer, or
    // one outside rows 100 to 499, goes unseen.
    if (bar > 300) return true;
  }
  return false;
}

std::optional<std::string> BoxOpen(const XwdImage& screen) {
  if (BoxShown(screen)) return std::nullopt;
  return "no box's caption bar";
}

ExpectedScreen ExpectedResultTable(Artwork& artwork, const std::string& tableName) {
  ExpectedScreen screen({200, 150, 400, 322});
  screen.DrawKeyed(artwork.Picture(tableName), 200, 150, kWhiteKey);
  screen.DrawKeyed(artwork.Picture("KnOK"), 350, 400, kWhiteKey);
  return screen;
}

void DrawPointer(ExpectedScreen& screen, Artwork& artwork, int x, int y) {
  // Keyed on black, unlike the buttons' white. A pointer at x 790 puts the picture at x 815, past
  // the 800-pixel width.
  screen.DrawKeyed(artwork.Picture("Cursor"), x + 25, y - 5, kBlackKey);
}

// Compares the cell's square on the sea less its lower 10 rows, which the picture of the cell
// below overlaps.
OpponentCell::OpponentCell(Artwork& artwork, int column, int row)
    : column_(column),
      row_(row),
      sea_({kEnemySeaX + kCellPixels * (column - 1), kSeaY + kCellPixels * (row - 1), kCellPixels,
            kCellPixels - kCellPictureRise}) {
  sea_.Draw(artwork.Picture("Sea"), kEnemySeaX, kSeaY);
  // "Ukaz" must stay first: ShowsWater takes the front of marks_ for the water marker.
  std::vector<std::string> markNames{"Ukaz"};
  for (int frame = 1; frame <= 15; ++frame) {
    markNames.push_back(std::string("D").append(std::to_string(frame)));
  }
  const int pictureX = kEnemySeaX + kCellPixels * (column - 1);
  const int pictureY = kSeaY - kCellPictureRise + kCellPixels * (row - 1);
  for (const std::string& name : markNames) {
    // Starts from a copy of the sea, so the sea shows through wherever the mark's picture has its
    // key colour.
    ExpectedScreen mark = sea_;
    mark.DrawKeyed(artwork.Picture(name), pictureX, pictureY, name == "Ukaz" ? kWhiteKey : kShipKey);
    marks_.push_back(std::move(mark));
  }
}

bool OpponentCell::Marked(const XwdImage& screen) const {
  // Bare sea is ruled out first, so a mark that changes nothing in the compared area cannot count.
  if (sea_.Matches(screen)) return false;
  for (const ExpectedScreen& mark : marks_) {
    if (mark.Matches(screen)) return true;
  }
  return false;
}

bool OpponentCell::ShowsWater(const XwdImage& screen) const { return marks_.front().Matches(screen); }

std::string OpponentCell::Differences(const XwdImage& screen) const {
  std::string nearest = "matches";
  int fewest = -1;
  for (const ExpectedScreen& mark : marks_) {
    const std::optional<std::string> mismatch = mark.Mismatch(screen);
    if (!mismatch) return "it matches a mark";
    // A mismatch starts with the number of pixels that differ.
    const int count = std::stoi(*mismatch);
    // -1 means no mark measured yet; on equal counts the earlier mark stays.
    if (fewest < 0 || count < fewest) {
      fewest = count;
      nearest = *mismatch;
    }
  }
  return "from bare sea " + sea_.Mismatch(screen).value_or("none") + "; from the nearest mark " + nearest;
}
