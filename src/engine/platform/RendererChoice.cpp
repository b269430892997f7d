/*
 * Turns a renderer name into a choice and holds the checks for telling real graphics hardware from
 * software drawing: one looks for device nodes, the other searches the OpenGL renderer string.
 */
#include "engine/platform/RendererChoice.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

#include "toolchain/Ranges.h"

namespace ov {
namespace {

constexpr std::pair<std::string_view, RendererChoice> kChoices[] = {
    {"auto", RendererChoice::Auto},
    {"gpu", RendererChoice::Gpu},
    {"software", RendererChoice::Software},
};

constexpr std::string_view kSoftwareRasterisers[] = {"llvmpipe", "softpipe", "swrast"};
#if defined(__linux__)
// Where Linux shows graphics cards: every DRM driver's nodes, and NVIDIA's own driver.
constexpr const char* kGraphicsDevices[] = {"/dev/dri", "/dev/nvidia0"};
#endif

}  // namespace

// The match is exact and case-sensitive, so "GPU" gives none.
std::optional<RendererChoice> parseRendererChoice(std::string_view text) {
  for (const auto& [name, choice] : kChoices) {
    if (name == text) return choice;
  }
  return std::nullopt;
}

bool hasGraphicsDevice() {
#if defined(__linux__)
  return toolchain::ranges::any_of(kGraphicsDevices, [](const char* path) {
    // With an error code, a path that cannot be examined counts as absent instead of throwing.
    std::error_code error;
    return std::filesystem::exists(path, error);
  });
#else
  return true;
#endif
}

bool isSoftwareRasteriser(std::string_view openGlRenderer) {
  // Lowered first because the names in the table are lower case; "llvmpipe (LLVM 15.0.6, 256
  // bits)" then matches by its first word.
  std::string lower(openGlRenderer);
  toolchain::ranges::transform(lower, lower.begin(),
                               [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return toolchain::ranges::any_of(kSoftwareRasterisers, [&lower](std::string_view name) {
    return lower.find(name) != std::string::npos;
  });
}

}  // namespace ov
