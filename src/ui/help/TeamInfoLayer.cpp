// The logo sits above the credits on the same board as the help panel's.
#include "ui/help/TeamInfoLayer.h"

#include "engine/render/Sprite.h"
#include "ui/help/InfoPanelFrame.h"

namespace {

// Fills the shared board with a logo and credit lines, both placed as fractions of the board's
// size, and hands the back press to the base panel's handler.
constexpr ov::Vec2 kLogoAt{0.5f, 0.78f};
constexpr InfoPanelLine kLines[] = {
    {"team_info_str_0", 0.6f},
    {"team_info_str_1", 0.5f},
    {"team_info_str_2", 0.4f},
    {"team_info_str_3", 0.3f},
};

}  // namespace

TeamInfoLayer* TeamInfoLayer::create() {
  return ov::create<TeamInfoLayer>();
}

bool TeamInfoLayer::init() {
  // The base is set up first; if it fails, init ends before a board is added.
  if (!InfoPanel::init()) return false;
  ov::Sprite* board = InfoPanelFrame::addBoard(this);
  ov::Sprite* logo = ov::Sprite::createWithSpriteFrameName("logo.png");
  const ov::Size size = board->getContentSize();
  logo->setPosition(size.width * kLogoAt.x, size.height * kLogoAt.y);
  board->addChild(logo);
  InfoPanelFrame::addLines(board, kLines);
  // The lambda keeps a plain pointer to this panel, and the button holding it hangs under the
  // panel's own board.
  InfoPanelFrame::addMenuWithBackButton(board,
                                        [this](ov::Ref* sender) { btnBackCallback(sender); });
  return true;
}
