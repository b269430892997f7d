// The money popup: sign and amount side by side, rising and fading, then gone.
#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "engine/ui/LabelAtlas.h"
#include "game/player/MoneyAdd.h"
#include "game/player/PlayerTestWorld.h"

namespace {

using MoneyAddTest = playertest::PlayerTestWorld;

// Follows one popup from its make-up to its removal by stepping frames at 60 a second and reading
// position, opacity and parent.
TEST_F(MoneyAddTest, ShowsTheSignAndTheAmountThenRisesFadesAndRemovesItself) {
  MoneyAdd* popup = MoneyAdd::create();
  popup->setMoney(250);
  popup->setPosition(100.0f, 200.0f);
  scene->addChild(popup);
  ASSERT_EQ(popup->getChildrenCount(), 2u);
  auto* sign = dynamic_cast<ov::Sprite*>(popup->getChildren()[0]);
  auto* amount = dynamic_cast<ov::LabelAtlas*>(popup->getChildren()[1]);
  ASSERT_NE(sign, nullptr);
  ASSERT_NE(amount, nullptr);
  ASSERT_GT(sign->getContentSize().width, 0.0f);
  EXPECT_EQ(amount->getString(), "250");
  EXPECT_EQ(amount->getAnchorPoint(), ov::Vec2(0.0f, 0.5f));
  EXPECT_FLOAT_EQ(amount->getPositionX(), sign->getContentSize().width * 0.5f);
  EXPECT_EQ(popup->getOpacity(), 255);

  // The popup takes itself off the scene, so this reference keeps it alive for the checks that
  // follow.
  ov::RefPtr<MoneyAdd> keep(popup);
  steps(60);
  // One second in, it has risen 150 from y 200. The fade takes 1.2 s, so opacity is near 255 x
  // 0.167 = 42.5.
  EXPECT_NEAR(popup->getPositionY(), 350.0f, 1e-3);
  EXPECT_NEAR(popup->getOpacity(), 255 * (1.0 - 1.0 / 1.2), 2.0);
  steps(12);
  EXPECT_EQ(popup->getOpacity(), 0);
  EXPECT_EQ(popup->getParent(), scene);
  // Frame 131 is 2.18 s and frame 133 is 2.22 s, on either side of the removal at 2.2 s.
  steps(59);
  EXPECT_EQ(popup->getParent(), scene);
  steps(2);
  EXPECT_EQ(popup->getParent(), nullptr) << "gone a second after it faded out";
}

}  // namespace
