// The null renderer: batches and counts exactly like the SDL one but draws nothing, for tests
// and fast simulation without a window.
#pragma once

#include "engine/render/BatchingRenderer.h"

namespace ov {

class NullRenderer : public BatchingRenderer {
 protected:
  void startFrame(Color4B) override {}
  void submit(const Batch&) override {}
  void applyClip(const Rect*) override {}
  void finishFrame() override {}
};

}  // namespace ov
