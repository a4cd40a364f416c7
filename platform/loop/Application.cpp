#include "platform/loop/Application.h"

#include <algorithm>
#include <iostream>

#include "platform/PlatformError.h"
#include "platform/display/VideoStart.h"
#include "platform/loop/ApplicationImpl.h"
#include "platform/pictures/PictureGeometry.h"
#include "support/ScopeExit.h"

namespace {

// How long an idle pass (no frame presented) waits for an event before polling sockets again:
// briefly while frames may come, longer while the game is inactive and draws nothing.
constexpr int kIdleWaitMs = 5;
constexpr int kInactiveWaitMs = 50;

bool Attached(const std::vector<LoopClient*>& clients, const LoopClient* client) {
  return std::find(clients.begin(), clients.end(), client) != clients.end();
}

}  // namespace

TApplication::Impl::Impl(TApplication& owner) : app(owner) {
  if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) {
    throw PlatformError(std::string("The event loop cannot start: ") + SDL_GetError());
  }
  videoStarted = StartVideo();
  if (!videoStarted) std::cerr << "Video cannot start: " << SDL_GetError() << '\n';
}

TApplication::Impl::~Impl() {
  arrow.reset();
  if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

void TApplication::Impl::ForEachClient(const std::function<void(LoopClient&)>& f) const {
  // Handlers may attach or detach clients: walk a copy, skipping what has gone meanwhile.
  for (LoopClient* client : std::vector<LoopClient*>(clients)) {
    if (Attached(clients, client)) f(*client);
  }
}

void TApplication::Impl::Offer(const InputEvent& event) {
  const std::vector<LoopClient*> offered(clients.rbegin(), clients.rend());
  for (LoopClient* client : offered) {
    if (Attached(clients, client) && client->Input(event)) return;
  }
}

void TApplication::Impl::RunOnce(const LoopClient& client, const std::function<void()>& f) {
  if (std::find(running.begin(), running.end(), &client) != running.end()) return;
  running.push_back(&client);
  const ScopeExit done([this] { running.pop_back(); });
  app.Guard(f);
}

TApplication::TApplication() : impl_(std::make_unique<Impl>(*this)) {}

TApplication::~TApplication() = default;

void TApplication::Run() {
  while (!Terminated()) ProcessMessages();
}

void TApplication::ProcessMessages() {
  Impl& d = *impl_;
  // Sleep only when the last pass presented no frame; a paced Flip already waits.
  const bool idle = d.flips == d.flipsAtLastPass;
  d.flipsAtLastPass = d.flips;
  SDL_Event e;
  if (idle && SDL_WaitEventTimeout(&e, d.Active() ? kIdleWaitMs : kInactiveWaitMs) == 1) d.HandleEvent(e);
  while (SDL_PollEvent(&e) == 1) d.HandleEvent(e);
  // The pass's one instant. A modal box that a handler opens runs passes of its own, and the clients
  // after it are handed the latest of them: the time never runs backwards.
  d.passTime = Clock::now();
  d.peerText.Tick(d.passTime);
  d.ForEachClient([&d](LoopClient& client) { d.RunOnce(client, [&] { client.Poll(d.passTime); }); });
  if (d.minimised) return;
  d.ForEachClient([&d](LoopClient& client) { d.RunOnce(client, [&] { client.IdleFrame(d.passTime); }); });
  d.OpenPeerTextBox();
}

void TApplication::Terminate() { impl_->terminated = true; }

bool TApplication::Terminated() const { return impl_->terminated; }

bool TApplication::Active() const { return impl_->Active(); }

Point TApplication::GetCursorPos() const { return impl_->cursor; }

void TApplication::SettleClicks() { impl_->clicks.Changed(Clock::now(), ClickSettleTime); }
bool TApplication::SettlingClicks() const { return impl_->clicks.Settling(Clock::now()); }

void TApplication::SetCursorPos(int x, int y) {
  impl_->cursor = ClampToPicture({x, y});
  impl_->Offer(InputEvent::Pointer(InputEvent::Kind::PointerPlaced, impl_->cursor));
}

void TApplication::Guard(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception& e) {
    ShowException(e);
  }
}

PeerTextReports& TApplication::PeerText() { return impl_->peerText; }

void TApplication::Attach(LoopClient& client) {
  if (!Attached(impl_->clients, &client)) impl_->clients.push_back(&client);
}

void TApplication::Detach(LoopClient& client) { std::erase(impl_->clients, &client); }

void TApplication::FramePresented() { ++impl_->flips; }
