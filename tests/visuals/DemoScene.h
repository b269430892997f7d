// The demo scene of the visual services: every kind of label, a menu with normal, pressed and
// toggle items, bar and radial timers, a scroll view clipping its content and a particle burst,
// laid out over the design area on the generated resources.
#pragma once

#include "engine/ui/ScrollView.h"

namespace ov {
class Scene;
}

namespace ovtest {

// Where the demo put the pieces that tests check pixel facts at.
struct DemoLandmarks {
  ov::Rect scrollView;         // world rectangle of the scroll view's window
  ov::Rect scrollContentBand;  // world rectangle the scrolled content spans, wider than the view
};

// Builds the scene (loads the menu and game sheets it draws from); landmarks may be null.
ov::Scene* buildVisualsDemoScene(DemoLandmarks* landmarks);

}  // namespace ovtest
