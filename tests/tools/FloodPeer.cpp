// A hostile peer for flood measurements: it joins a game hosting on loopback, or hosts on loopback
// for a game to join, sends an opening text (a seed, say), then floods the connection with a
// pattern as fast as it takes the bytes, for a number of seconds, and prints how many it sent.
//
//   flood_peer join|host PORT star|random|letter SECONDS [OPENING]
//
// It only ever talks to 127.0.0.1.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tests/support/ByteRuns.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t kChunk = 64 * 1024;
constexpr int kAcceptWaitMs = 30000;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "flood_peer: %s: %s\n", what, std::strerror(errno));
  std::exit(1);
}

sockaddr_in Loopback(int port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return address;
}

int Join(int port) {
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) Fail("socket");
  const sockaddr_in address = Loopback(port);
  if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) Fail("connect");
  return fd;
}

int Host(int port) {
  const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (listener < 0) Fail("socket");
  const int yes = 1;
  setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
  const sockaddr_in address = Loopback(port);
  if (bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) Fail("bind");
  if (listen(listener, 1) != 0) Fail("listen");
  std::printf("listening\n");
  std::fflush(stdout);
  pollfd waiting{listener, POLLIN, 0};
  if (poll(&waiting, 1, kAcceptWaitMs) != 1) Fail("no game joined");
  const int fd = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
  if (fd < 0) Fail("accept");
  close(listener);
  return fd;
}

std::string Pattern(const std::string& name) {
  if (name == "star") return Repeat("*", kChunk);
  if (name == "letter") return Repeat("a", kChunk);
  if (name != "random") {
    std::fprintf(stderr, "flood_peer: no pattern '%s'\n", name.c_str());
    std::exit(2);
  }
  return RandomBytes(kChunk, 2463534242u);
}

// Sends until the deadline, waiting for room whenever the peer reads slower than this writes.
std::uint64_t Flood(int fd, const std::string& chunk, Clock::time_point deadline) {
  std::uint64_t sent = 0;
  std::size_t at = 0;
  while (Clock::now() < deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    pollfd writable{fd, POLLOUT, 0};
    if (poll(&writable, 1, static_cast<int>(left) + 1) != 1) continue;
    const ssize_t n = send(fd, chunk.data() + at, chunk.size() - at, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n < 0) {
      if (errno == EAGAIN || errno == EINTR) continue;
      Fail("send");
    }
    sent += static_cast<std::uint64_t>(n);
    at = (at + static_cast<std::size_t>(n)) % chunk.size();
  }
  return sent;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5 || argc > 6) {
    std::fprintf(stderr, "usage: flood_peer join|host PORT star|random|letter SECONDS [OPENING]\n");
    return 2;
  }
  const std::string role = argv[1];
  const int port = std::atoi(argv[2]);
  const std::string chunk = Pattern(argv[3]);
  const int seconds = std::atoi(argv[4]);
  const std::string opening = argc == 6 ? argv[5] : "";

  const int fd = role == "host" ? Host(port) : Join(port);
  if (!opening.empty() && send(fd, opening.data(), opening.size(), MSG_NOSIGNAL) < 0) Fail("send");
  std::printf("flooding\n");
  std::fflush(stdout);
  const std::uint64_t sent = Flood(fd, chunk, Clock::now() + std::chrono::seconds(seconds));
  std::printf("sent %llu bytes\n", static_cast<unsigned long long>(sent));
  close(fd);
  return 0;
}
