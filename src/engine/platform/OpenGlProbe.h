// Asks OpenGL who would draw: a hidden window with a context of the attributes already requested,
// made and taken down again before the real window exists.
#pragma once

#include <optional>
#include <string>

namespace ov {

// The OpenGL renderer string ("llvmpipe (LLVM 15.0.6, 256 bits)", a graphics card's name); none
// when no OpenGL context can be made. SDL video must be initialised.
std::optional<std::string> probeOpenGlRenderer();

}  // namespace ov
