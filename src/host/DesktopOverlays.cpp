// Adding and finding the desktop side's overlays on the running scene.
#include "host/DesktopOverlays.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

struct OverlayPlace {
  int zOrder;
  int tag;
};

// Toasts and the save notice stay readable over an open dialog; a toast shows over the notice's
// sentence (they take the same place). The tags are far from the game's own.
constexpr OverlayPlace kOverlayPlaces[] = {
    {1 << 29, 0x0DE5D1A1},        // Dialog
    {(1 << 29) + 2, 0x0DE5D1A2},  // Toast
    {(1 << 29) + 1, 0x0DE5D1A3},  // SaveNotice
};

const OverlayPlace& placeOf(DesktopOverlay overlay) {
  return kOverlayPlaces[static_cast<int>(overlay)];
}

}  // namespace

bool DesktopOverlays::show(ov::Node* node, DesktopOverlay overlay) {
  ov::Scene* scene = ov::Director::getInstance()->getRunningScene();
  if (!scene || !node) return false;
  const OverlayPlace& place = placeOf(overlay);
  scene->removeChildByTag(place.tag);
  scene->addChild(node, place.zOrder, place.tag);
  return true;
}

ov::Node* DesktopOverlays::find(DesktopOverlay overlay) {
  ov::Scene* scene = ov::Director::getInstance()->getRunningScene();
  return scene ? scene->getChildByTag(placeOf(overlay).tag) : nullptr;
}
