// Where the desktop side draws: over everything of the running scene, at z-orders no screen
// uses, with one tag per kind of overlay so a new one replaces the one before.
#pragma once

namespace ov {
class Node;
class Scene;
}  // namespace ov

enum class DesktopOverlay {
  Dialog,
  Toast,
  SaveNotice,
};

class DesktopOverlays {
 public:
  DesktopOverlays() = delete;

  // Puts node over the running scene in its overlay's place, removing the overlay of the same
  // kind shown before. False (node not added) when no scene is running.
  static bool show(ov::Node* node, DesktopOverlay overlay);
  // The overlay of that kind on the running scene; null when none is shown.
  static ov::Node* find(DesktopOverlay overlay);
};
