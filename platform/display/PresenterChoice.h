#pragma once
// The rules that choose, once at start-up, how frames reach the screen: through the GPU with SDL's
// accelerated renderer, or through the window's own surface in software.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

enum class PresenterKind { Gpu, Software };

// The variable that forces a path: "gpu" or "software".
inline constexpr const char* kPresenterVariable = "BROADSIDE_PRESENTER";

// The path a value of kPresenterVariable forces; nullopt when unset or empty (the game chooses).
// Any other value forces nothing either, and `complaint` says so.
std::optional<PresenterKind> ForcedPresenter(const char* value, std::string& complaint);

// Whether an OpenGL renderer name is a rasteriser running on the CPU (Mesa's llvmpipe, softpipe,
// swrast, lavapipe, or one that says "Software Rasterizer"; Windows's "GDI Generic"): drawing through
// it is no GPU.
bool IsSoftwareRasteriser(std::string_view glRenderer);

// Whether `devices` (normally /dev) holds a GPU's device: a DRM render node or an NVIDIA device.
// Without one there is no GPU to probe, and the probe's cost is saved.
bool HasGpuDevice(const std::filesystem::path& devices);
