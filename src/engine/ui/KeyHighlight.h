// The glow that marks the target the arrow keys have reached. It follows the target's shape: a
// warm, pulsing copy of the target's face (its largest picture) shines from behind it and
// lights the face itself, so a round button glows round and a card glows as a card. A target
// without a picture gets a soft rounded glow over its box.
#pragma once

#include "engine/base/Rect.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace ov {

class KeyHighlight {
 public:
  // The tag every glow node carries.
  static constexpr int kTag = 0x4e415648;

  KeyHighlight() = default;
  // Takes the glow away.
  ~KeyHighlight();
  KeyHighlight(const KeyHighlight&) = delete;
  KeyHighlight& operator=(const KeyHighlight&) = delete;

  // Moves the glow onto the target, whose box (in its own space) the rounded glow covers; null
  // takes it away.
  void showOn(Node* target, const Rect& box);
  // The glow's nodes in the target's tree (for reading).
  Node* halo() const { return halo_.get(); }
  Node* shine() const { return shine_.get(); }

 private:
  void clear();

  RefPtr<Node> halo_;
  RefPtr<Node> shine_;
};

}  // namespace ov
