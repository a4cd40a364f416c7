/*
 * Checks the decisions behind choosing a presenter: what the environment value forces, whether a
 * renderer's name means software rendering, and whether a device directory holds a GPU. The
 * functions take what they judge as arguments, so the tests need neither the real environment nor
 * the real device directory.
 */
#include "platform/display/PresenterChoice.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/e2e/TempDirectory.h"

namespace {

TEST(PresenterChoice, TheVariableForcesEitherPathAndNamesAWrongValue) {
  std::string complaint;
  EXPECT_EQ(ForcedPresenter("gpu", complaint), PresenterKind::Gpu);
  EXPECT_EQ(ForcedPresenter("Software", complaint), PresenterKind::Software);
  EXPECT_EQ(complaint, "");
  // Null and empty both leave the choice open without a complaint; an unknown name also gives no
  // choice but fills in the complaint.
  EXPECT_EQ(ForcedPresenter(nullptr, complaint), std::nullopt);
  EXPECT_EQ(ForcedPresenter("", complaint), std::nullopt);
  EXPECT_EQ(complaint, "");
  EXPECT_EQ(ForcedPresenter("vulkan", complaint), std::nullopt);
  EXPECT_EQ(complaint, "BROADSIDE_PRESENTER=vulkan is neither gpu nor software; ignored");
}

struct Renderer {
  const char* name;
  bool software;
};

// The name "llvmpipe" also counts when wrapped inside zink's, but "LLVM" alone must not decide:
// the AMD driver names it too and is a GPU.
constexpr Renderer kRenderers[] = {
    {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
    {"softpipe", true},
    {"Mesa X11 swrast", true},
    {"Software Rasterizer", true},
    {"zink (llvmpipe (LLVM 15.0.6, 256 bits))", true},
    {"GDI Generic", true},
    {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
    {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-18-amd64)", false},
    {"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
    {"virgl (Mesa Intel(R) Xe Graphics)", false},
};

TEST(PresenterChoice, SoftwareRasterisersAreNoGpu) {
  for (const Renderer& r : kRenderers) EXPECT_EQ(IsSoftwareRasteriser(r.name), r.software) << r.name;
}

TEST(PresenterChoice, AGpuDeviceIsARenderNodeOrAnNvidiaDevice) {
  const TempDirectory dev;
  EXPECT_FALSE(HasGpuDevice(dev.Path()));
  std::filesystem::create_directory(dev.Path() / "dri");
  std::ofstream(dev.Path() / "dri" / "card0");
  EXPECT_FALSE(HasGpuDevice(dev.Path())) << "a display without rendering, such as simpledrm's";
  std::ofstream(dev.Path() / "dri" / "renderD128");
  EXPECT_TRUE(HasGpuDevice(dev.Path()));
  const TempDirectory nvidia;
  // The control node alone does not count; a numbered device must be there too.
  std::ofstream(nvidia.Path() / "nvidiactl");
  EXPECT_FALSE(HasGpuDevice(nvidia.Path()));
  std::ofstream(nvidia.Path() / "nvidia0");
  EXPECT_TRUE(HasGpuDevice(nvidia.Path()));
}

}  // namespace
