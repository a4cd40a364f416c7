/*
 * Wires the window's timers, display, mouse and sockets to the game and paints the frames on
 * Cicl's ticks. The handlers mostly forward: mouse events go to pointer_, socket events to Link
 * and gunner ticks to GunnerTick. These work on the shared State, which the next frame reads.
 * Handlers must be in place before Show, because starting the display runs the one that sets the
 * menu defaults.
 */
#include "app/Form1.h"

#include "app/Screens.h"
#include "assets/AssetNames.h"
#include "opponents/ComputerGunner.h"

namespace {
constexpr int kGunnerInterval = 500;
constexpr int kStartPointerX = 380;
constexpr int kStartPointerY = 320;
}  // namespace

// The temporary load outlives the delegated constructor's body, so Into can still wait for its
// thread there.
TForm1::TForm1(TApplication& app) : TForm1(app, CatalogueLoad()) {}

TForm1::TForm1(TApplication& app, CatalogueLoad&& catalogue)
    : Application(app),
      VistrXY(app),
      DXDraw1(app),
      Cicl(app),
      DXWaveList1(DXSound1),
      ClientSocket1(app),
      ServerSocket1(app),
      Link(State, ServerSocket1, ClientSocket1, app, *this),
      pointer_(State, DXImageList1, app, Link, *this) {
  VistrXY.Enabled = false;
  VistrXY.Interval = kGunnerInterval;
  VistrXY.OnTimer = [this] { VistrXYTimer(); };

  DXDraw1.OnInitializing = [this] { DXDraw1Initializing(); };
  DXDraw1.OnInitialize = [this] { DXDraw1Initialize(); };
  DXDraw1.OnFinalize = [this] { DXDraw1Finalize(); };
  DXDraw1.OnMouseDown = [this] { DXDraw1MouseDown(); };
  DXDraw1.OnMouseMove = [this] { DXDraw1MouseMove(); };
  DXDraw1.OnMouseUp = [this] { DXDraw1MouseUp(); };

  Cicl.Enabled = true;
  Cicl.ActiveOnly = true;
  Cicl.Interval = 0;
  Cicl.OnTimer = [this](int lagCount) { CiclTimer(lagCount); };

  ClientSocket1.OnConnect = [this] { ClientSocket1Connect(); };
  ClientSocket1.OnRead = [this] { ClientSocket1Read(); };
  ClientSocket1.OnDisconnect = [this] { ClientSocket1Disconnect(); };
  // The connection is dropped here because Link always answers on the server's first one; only the
  // read handler needs it, to take the text from.
  ServerSocket1.OnClientConnect = [this](TCustomWinSocket&) { ServerSocket1ClientConnect(); };
  ServerSocket1.OnClientRead = [this](TCustomWinSocket& connection) { ServerSocket1ClientRead(connection); };
  ServerSocket1.OnClientDisconnect = [this](TCustomWinSocket&) { ServerSocket1ClientDisconnect(); };
  // Only the first connection plays; a stranger must not take a seat in a running game.
  ServerSocket1.SingleClient = true;

  // Blocks until the decoding thread is done. A decoding failure leaves the constructor from here,
  // so RunGame reports it and returns 1.
  catalogue.Into(DXImageList1, DXWaveList1);
}

// DXDraw1 is declared before Cicl and so destroyed after it; finalizing here lets DXDraw1Finalize
// still reach the timer.
TForm1::~TForm1() { DXDraw1.Finalize(); }

void TForm1::Show() { DXDraw1.Initialize(); }

void TForm1::VistrXYTimer() { GunnerTick(State, *this); }

// The pointer is read once per event: every test of one event sees it in the same place.
void TForm1::DXDraw1MouseDown() { pointer_.Pressed(Application.GetCursorPos()); }
void TForm1::DXDraw1MouseUp() { pointer_.Released(Application.GetCursorPos()); }
void TForm1::DXDraw1MouseMove() { pointer_.Moved(); }

void TForm1::DXDraw1Initializing() {
  State.Random.SeedFromClock();
  State.ClientInGame = false;
  State.MapsBuilt = 0;
  Application.SetCursorPos(kStartPointerX, kStartPointerY);
  State.InMenu = true;
  State.BattleState = BattleStage::Started;
  PutButtonsAtRest(State);
}

void TForm1::DXDraw1Initialize() { Cicl.Enabled = true; }
void TForm1::DXDraw1Finalize() { Cicl.Enabled = false; }

void TForm1::CiclTimer(int) {
  // A skipped frame also postpones opening the sound, which waits for a completed Flip.
  if (!DXDraw1.CanDraw()) return;
  TDirectDrawSurface& surface = DXDraw1.Surface();
  surface.Fill(0);
  const ScreenInputs inputs{Cicl.FrameRate(), ServerSocket1.Active(), ClientSocket1.Active()};
  if (State.InMenu) DrawMenuScreen(State, DXImageList1, surface, inputs);
  // DrawMenuScreen takes State as const, so InMenu is the same in both tests and a frame gets
  // exactly one screen.
  if (!State.InMenu) DrawBattleScreen(State, DXImageList1, surface, inputs);
  if (!State.AskingAddress) {
    const Point p = Application.GetCursorPos();
    // Drawn last to lie over the screen. With the pointer at its start, (380, 320), the picture
    // goes to (405, 315).
    DXImageList1.Items.Find(picture::Cursor).Draw(surface, p.x + 25, p.y - 5, 0);
  }
  DXDraw1.Flip();
  // The sound device opens once the first frame is shown: opening it loads the mixer and may wait
  // for a sound server, and nothing sounds before the player has seen the menu.
  if (!soundStarted_) {
    // Set before the call, so an Initialize that throws is not tried again on the next frame.
    soundStarted_ = true;
    DXSound1.Initialize();
  }
}

void TForm1::ClientSocket1Read() { Link.ReadHost(); }
void TForm1::ServerSocket1ClientRead(TCustomWinSocket& connection) { Link.ReadJoiner(connection); }
void TForm1::ServerSocket1ClientConnect() { Link.JoinerArrived(); }
void TForm1::ServerSocket1ClientDisconnect() { Link.JoinerLeft(); }
void TForm1::ClientSocket1Connect() { Link.HostReached(); }
void TForm1::ClientSocket1Disconnect() { Link.HostLost(); }

void TForm1::PlayWave(SoundName name) { DXWaveList1.Items.Play(name); }
void TForm1::StartGunner() { VistrXY.Enabled = true; }
void TForm1::StopGunner() { VistrXY.Enabled = false; }
bool TForm1::GunnerRunning() const { return VistrXY.Enabled; }
void TForm1::SendShot(int x, int y) { Link.SendShot(x, y); }
