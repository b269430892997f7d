// What the judge has found so far, above the field: a bar filling as the games are played, then
// the verdict in words and each player's win rate with its interval and the median margin.
#pragma once

#include "engine/scene/Node.h"
#include "ui/workshop/LevelJudge.h"

namespace ov {
class LabelBMFont;
class Sprite;
}  // namespace ov

class JudgeView : public ov::Node {
 public:
  static JudgeView* create();
  bool init() override;

  // The judge is waiting for a level that keeps the rules.
  void showWaiting();
  void show(const LevelJudge::Progress& progress);
  // The lines as shown, for the tests.
  std::string verdictText() const;
  std::string ratesText() const;

 private:
  ov::Sprite* fill_ = nullptr;
  ov::LabelBMFont* verdict_ = nullptr;
  ov::LabelBMFont* rates_ = nullptr;
};
