// A menu item with pictures: a normal face, and optionally a pressed (selected) and a disabled
// face. Faces are any nodes (usually sprites); each fills the item's box from its lower-left
// corner, and the item takes the normal face's content size. A missing pressed or disabled face
// shows the normal one instead.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/ui/MenuItem.h"

namespace ov {

class MenuItemSprite : public MenuItem {
 public:
  // Faces may be null (no face); the item holds them as children.
  static MenuItemSprite* create(Node* normal, Node* selected, Callback callback = {});
  static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled,
                                Callback callback = {});

  // Public for ov::create; use the factories above.
  MenuItemSprite();
  bool init(Node* normal, Node* selected, Node* disabled, Callback callback);

  // Each replaces the face (the old one leaves the item); the normal face sets the size.
  void setNormalImage(Node* image);
  void setSelectedImage(Node* image);
  void setDisabledImage(Node* image);
  Node* getNormalImage() const { return normalFace_.get(); }
  Node* getSelectedImage() const { return selectedFace_.get(); }
  Node* getDisabledImage() const { return disabledFace_.get(); }

  void selected() override;
  void unselected() override;
  void setEnabled(bool enabled) override;

 private:
  void replaceFace(RefPtr<Node>& slot, Node* image);
  void showCurrentFace();

  RefPtr<Node> normalFace_;
  RefPtr<Node> selectedFace_;
  RefPtr<Node> disabledFace_;
};

}  // namespace ov
