/*
 * Decides between GPU and software from three independent signs: a forced setting, the OpenGL
 * renderer's name and the device files present. Names are compared in lower case.
 */
#include "platform/display/PresenterChoice.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <system_error>

namespace {

// Mesa's, and Microsoft's own OpenGL on a Windows without a GPU driver.
constexpr std::array<std::string_view, 6> kSoftwareRasterisers{
    "llvmpipe", "softpipe", "swrast", "lavapipe", "software rasterizer", "gdi generic"};

std::string Lower(std::string_view text) {
  std::string lower(text);
  // Taking unsigned char matters: std::tolower is undefined for negative values other than EOF,
  // which a plain char can hold.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

}  // namespace

std::optional<PresenterKind> ForcedPresenter(const char* value, std::string& complaint) {
  complaint.clear();
  if (value == nullptr || *value == '\0') return std::nullopt;
  const std::string wanted = Lower(value);
  if (wanted == "gpu") return PresenterKind::Gpu;
  if (wanted == "software") return PresenterKind::Software;
  complaint = std::string(kPresenterVariable) + "=" + value + " is neither gpu nor software; ignored";
  return std::nullopt;
}

bool IsSoftwareRasteriser(std::string_view glRenderer) {
  const std::string name = Lower(glRenderer);
  // Matches anywhere in the name, since drivers append details to it; entries in the list must be
  // lower case to match.
  return std::any_of(kSoftwareRasterisers.begin(), kSoftwareRasterisers.end(),
                     [&](std::string_view s) { return name.find(s) != std::string::npos; });
}

bool HasGpuDevice(const std::filesystem::path& devices) {
  std::error_code error;
  // With the error code passed, a missing dri directory gives an empty loop instead of an
  // exception.
  for (const auto& entry : std::filesystem::directory_iterator(devices / "dri", error)) {
    if (entry.path().filename().string().starts_with("renderD")) return true;
  }
  // NVIDIA's own driver without its DRM module makes no render node.
  return std::filesystem::exists(devices / "nvidia0", error);
}
