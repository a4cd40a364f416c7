#pragma once
// The game window: owns every component and the game state, wires the handlers, draws the frame.

#include "app/NetworkLink.h"
#include "assets/CatalogueLoad.h"
#include "battle/BattleEffects.h"
#include "battle/GameState.h"
#include "platform/display/TDXDraw.h"
#include "platform/loop/Application.h"
#include "platform/loop/TDXTimer.h"
#include "platform/loop/TTimer.h"
#include "platform/net/TClientSocket.h"
#include "platform/net/TServerSocket.h"
#include "platform/pictures/TDXImageList.h"
#include "platform/sound/TDXSound.h"
#include "platform/sound/TDXWaveList.h"
#include "ui/PointerInput.h"

class TForm1 final : public BattleEffects {
 public:
  // What the window decodes without a display; RunGame starts it before the display starts.
  using Preload = CatalogueLoad;

  explicit TForm1(TApplication& app);
  // Takes its pictures and sounds from a decoding started earlier, reporting its failure as its own.
  TForm1(TApplication& app, CatalogueLoad&& catalogue);
  // Shuts the display down while the frame timer it stops still exists.
  ~TForm1();
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;

  // Shows the window: starts the display, which sets the start-up defaults. The sound device
  // starts after the first frame.
  void Show();

  TApplication& Application;
  TTimer VistrXY;
  TDXDraw DXDraw1;
  TDXImageList DXImageList1;
  TDXTimer Cicl;
  TDXSound DXSound1;
  TDXWaveList DXWaveList1;
  TClientSocket ClientSocket1;
  TServerSocket ServerSocket1;

  GameState State;
  NetworkLink Link;

  void VistrXYTimer();
  void DXDraw1MouseUp();
  void CiclTimer(int lagCount);
  void DXDraw1Initializing();
  void DXDraw1MouseDown();
  void DXDraw1MouseMove();
  void DXDraw1Initialize();
  void DXDraw1Finalize();
  void ClientSocket1Read();
  void ServerSocket1ClientRead(TCustomWinSocket& connection);
  void ServerSocket1ClientConnect();
  void ServerSocket1ClientDisconnect();
  void ClientSocket1Connect();
  void ClientSocket1Disconnect();

  // Battle effects: the sounds, the gunner's timer and the peer.
  void PlayWave(SoundName name) override;
  void StartGunner() override;
  void StopGunner() override;
  bool GunnerRunning() const override;
  void SendShot(int x, int y) override;

 private:
  PointerInput pointer_;
  bool soundStarted_ = false;
};
