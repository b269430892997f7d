// Which drawing device the window uses. Automatic: the graphics card through OpenGL when there is
// one; when OpenGL is only a software rasteriser, SDL's software renderer on a plain window,
// which draws the game's pictures several times cheaper than a rasteriser pretending to be a GPU.
#pragma once

#include <optional>
#include <string_view>

namespace ov {

enum class RendererChoice { Auto, Gpu, Software };

// "auto", "gpu" or "software"; none for any other text.
std::optional<RendererChoice> parseRendererChoice(std::string_view text);

// Whether an OpenGL renderer string names a rasteriser that runs on the processor (Mesa's
// llvmpipe, softpipe and swrast).
bool isSoftwareRasteriser(std::string_view openGlRenderer);

}  // namespace ov
