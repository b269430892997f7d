// Each hook only builds its panel and shows it as its opener expects; the pausing, sounds and
// ads around the opening stay with the opener.
#include "app/LevelPanelHooks.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "game/LevelPanels.h"
#include "ui/BackKeyRule.h"
#include "ui/panels/GameHelpLayer.h"
#include "ui/panels/GameoverLayer.h"
#include "ui/panels/PauseLayer.h"
#include "ui/panels/Unlock.h"

void LevelPanelHooks::install() {
  LevelPanels::install({
      .showLevelEnd =
          [] {
            if (GameoverLayer* panel = GameoverLayer::create()) panel->showPanel();
          },
      .showPause =
          [] {
            if (PauseLayer* panel = PauseLayer::create()) panel->showPauseLayer();
          },
      .showTeaching = [] { GameHelpLayer::showHelpLayer(); },
      .showUnlock =
          [] {
            ov::Scene* scene = ov::Director::getInstance()->getRunningScene();
            Unlock* panel = Unlock::create();
            if (scene && panel) scene->addChild(panel, Unlock::kZOrder);
          },
      .quitGamePanel = [] { return BackKeyRule::quitGamePanel(); },
  });
}
