// Which drawing device a window asks for: the option's words and the rasterisers that are
// software in disguise.
#include <gtest/gtest.h>

#include "engine/platform/RendererChoice.h"

namespace {

// Checks two independent text lookups. An option word must match one of three names exactly, so
// another case, a prefix or a trailing space gives no choice, while a driver's name is searched
// for the marks of a software rasteriser.
TEST(RendererChoiceTest, ReadsTheThreeChoicesAndNothingElse) {
  EXPECT_EQ(ov::parseRendererChoice("auto"), ov::RendererChoice::Auto);
  EXPECT_EQ(ov::parseRendererChoice("gpu"), ov::RendererChoice::Gpu);
  EXPECT_EQ(ov::parseRendererChoice("software"), ov::RendererChoice::Software);
  for (const char* other : {"", "GPU", "opengl", "soft", "auto "}) {
    EXPECT_FALSE(ov::parseRendererChoice(other)) << other;
  }
}

TEST(RendererChoiceTest, KnowsMesasProcessorRasterisers) {
  struct Case {
    const char* renderer;
    bool software;
  };
  // The AMD name contains LLVM yet is a GPU, so that word alone cannot decide; llvmpipe counts in
  // lower and upper case.
  const Case cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"Software Rasterizer (swrast)", true},
      {"LLVMPIPE", true},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0)", false},
      {"NVIDIA GeForce GTX 1060/PCIe/SSE2", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ov::isSoftwareRasteriser(c.renderer), c.software) << c.renderer;
}

}  // namespace
