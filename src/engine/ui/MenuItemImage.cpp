#include "engine/ui/MenuItemImage.h"

#include "engine/render/Sprite.h"

namespace ov {
namespace {

Node* faceOf(const std::string& file) {
  return file.empty() ? nullptr : Sprite::create(file);
}

}  // namespace

MenuItemImage::MenuItemImage() = default;

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                     const std::string& disabledFile, Callback callback) {
  return ov::create<MenuItemImage>(normalFile, selectedFile, disabledFile, std::move(callback));
}

bool MenuItemImage::init(const std::string& normalFile, const std::string& selectedFile,
                         const std::string& disabledFile, Callback callback) {
  return MenuItemSprite::init(faceOf(normalFile), faceOf(selectedFile), faceOf(disabledFile),
                              std::move(callback));
}

}  // namespace ov
