#include "engine/platform/RendererChoice.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

namespace ov {
namespace {

constexpr std::pair<std::string_view, RendererChoice> kChoices[] = {
    {"auto", RendererChoice::Auto},
    {"gpu", RendererChoice::Gpu},
    {"software", RendererChoice::Software},
};

constexpr std::string_view kSoftwareRasterisers[] = {"llvmpipe", "softpipe", "swrast"};

}  // namespace

std::optional<RendererChoice> parseRendererChoice(std::string_view text) {
  for (const auto& [name, choice] : kChoices) {
    if (name == text) return choice;
  }
  return std::nullopt;
}

bool isSoftwareRasteriser(std::string_view openGlRenderer) {
  std::string lower(openGlRenderer);
  std::ranges::transform(lower, lower.begin(),
                         [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return std::ranges::any_of(kSoftwareRasterisers, [&lower](std::string_view name) {
    return lower.find(name) != std::string::npos;
  });
}

}  // namespace ov
