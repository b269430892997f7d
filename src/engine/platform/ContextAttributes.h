// The colour, depth and stencil bits and the multisampling a game asks of the drawing surface.
// They are requested before the window exists; a renderer that draws without OpenGL ignores them.
#pragma once

namespace ov {

struct ContextAttributes {
  int redBits = 8;
  int greenBits = 8;
  int blueBits = 8;
  int alphaBits = 8;
  int depthBits = 24;
  int stencilBits = 8;
  int multisampleSamples = 0;  // 0: no multisampling
};

}  // namespace ov
