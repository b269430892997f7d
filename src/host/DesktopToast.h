// The desktop's toast: a short message in a rounded dark bubble near the bottom centre of the
// window, over the running scene for about two seconds. A new toast replaces the one showing.
#pragma once

#include <string>

#include "engine/scene/Node.h"

class DesktopToast : public ov::Node {
 public:
  static constexpr float kFadeInSeconds = 0.15f;
  static constexpr float kHoldSeconds = 1.6f;
  static constexpr float kFadeOutSeconds = 0.25f;
  static constexpr float kFontSize = 26.0f;
  static constexpr float kHeightFraction = 0.16f;  // of the window, for the bubble's centre

  // Shows text over the running scene; false when no scene is running.
  static bool show(const std::string& text);

  static DesktopToast* create(const std::string& text);
  // Public for ov::create; use the factories above.
  bool init(const std::string& text);

  const std::string& getText() const { return text_; }

 private:
  std::string text_;
};
