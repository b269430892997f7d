// What the screen shows while progress cannot be saved: the sentence in the toast's bubble, where
// a toast shows, until it has been on screen long enough to be read; then a small badge at the
// top centre that stays, clear of the play, until a save is kept again and the notice goes.
#pragma once

#include <string>

#include "engine/scene/Node.h"

class SaveFailedNotice : public ov::Node {
 public:
  static constexpr float kReadSeconds = 4.0f;
  static constexpr float kFadeSeconds = 0.25f;
  static constexpr float kBadgeSize = 36.0f;
  static constexpr float kBadgeTopMargin = 6.0f;

  // secondsRead: how long the sentence was on screen already (on the scenes before this one).
  static SaveFailedNotice* create(const std::string& text, float secondsRead);
  // Public for ov::create; use the factory above.
  bool init(const std::string& text, float secondsRead);

  const std::string& getText() const { return text_; }
  // True while the sentence shows, false once it has given way to the badge.
  bool showsSentence() const { return !badge_->isVisible(); }
  // Fades out and removes itself.
  void dismiss();

 private:
  void becomeBadge();

  std::string text_;
  ov::Node* sentence_ = nullptr;
  ov::Node* badge_ = nullptr;
};
