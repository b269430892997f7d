/*
 * Turns the judge's progress into a bar and two text lines. init() builds the children and ends in
 * the waiting state; after that each call of show() or showWaiting() rewrites the bar and both
 * lines, keeping nothing from the call before.
 */
#include "ui/workshop/JudgeView.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/render/Sprite.h"
#include "engine/ui/LabelBMFont.h"
#include "lib/text/WQTextManager.h"

namespace {

constexpr const char* kFont = "hint_font.fnt";
constexpr float kLineGap = 17.0f;
constexpr float kTextX = 252.0f;  // right of the bar
// The lines start at the editor's judge column and must end before the screen's right edge.
constexpr float kLinesWidth = 560.0f;
constexpr float kVerdictScale = 0.75f;
constexpr float kRatesScale = 0.6f;
// Indexed by report column in show(), so the order must match the report's columns and there must
// be a key for each.
constexpr const char* kPlayerKeys[] = {"workshop_casual", "workshop_skilled", "workshop_expert",
                                       "workshop_with_props"};

std::string text(const char* key) {
  return WQTextManager::getInstance()->getStringByName(key);
}

std::string percent(double rate) {
  return std::to_string(static_cast<int>(std::lround(rate * 100.0))) + "%";
}

// Long lines (more players judged, longer words in some languages) shrink to the width rather
// than run off the screen.
void fitLine(ov::LabelBMFont* label, float width, float scale) {
  const float natural = label->getContentSize().width;
  label->setScale(natural * scale > width ? width / natural : scale);
}

ov::LabelBMFont* line(float y, float scale) {
  ov::LabelBMFont* made = ov::LabelBMFont::create("", kFont);
  made->setAnchorPoint({0.0f, 0.5f});
  made->setScale(scale);
  made->setPosition(0.0f, y);
  return made;
}

}  // namespace

JudgeView* JudgeView::create() {
  return ov::create<JudgeView>();
}

bool JudgeView::init() {
  if (!Node::init()) return false;
  ov::Sprite* bar = ov::Sprite::createWithSpriteFrameName("ws_bar_bg.png");
  bar->setAnchorPoint({0.0f, 0.5f});
  bar->setPosition(0.0f, kLineGap);
  addChild(bar);
  // Added after the background so that it draws over it, and anchored at its left edge so that
  // setScaleX() fills it rightwards.
  fill_ = ov::Sprite::createWithSpriteFrameName("ws_bar_fill.png");
  fill_->setAnchorPoint({0.0f, 0.5f});
  fill_->setPosition(0.0f, kLineGap);
  addChild(fill_);
  verdict_ = line(kLineGap, kVerdictScale);
  verdict_->setPositionX(kTextX);
  addChild(verdict_);
  rates_ = line(-kLineGap, kRatesScale);
  addChild(rates_);
  showWaiting();
  return true;
}

void JudgeView::showWaiting() {
  fill_->setScaleX(0.0f);
  verdict_->setString("");
  rates_->setString(text("workshop_judge_waits"));
  fitLine(rates_, kLinesWidth, kRatesScale);
}

void JudgeView::show(const LevelJudge::Progress& progress) {
  // With 30 of 120 games played the bar is a quarter full; an expected count of zero gives an
  // empty bar instead of a division by zero. Once done, the bar is full whatever the counts say.
  const float share =
      progress.expected > 0 ? static_cast<float>(progress.played) / progress.expected : 0.0f;
  fill_->setScaleX(std::clamp(progress.done ? 1.0f : share, 0.0f, 1.0f));
  std::string verdict = progress.done
                            ? text(FairnessReport::verdictKey(progress.report.verdict()))
                            : text("workshop_judging");
  std::string rates;
  for (std::size_t column = 0; column < progress.report.columns.size(); ++column) {
    const WinStatistics& games = progress.report.columns[column];
    // A player without games has no rate to show, so the column is left out.
    if (games.games == 0) continue;
    const WinStatistics::Interval interval = games.interval();
    if (!rates.empty()) rates += "   ";
    rates += text(kPlayerKeys[column]) + " " + percent(games.winRate()) + " (" +
             percent(interval.low) + "-" + percent(interval.high) + ")";
  }
  // Column 1 is the skilled player, as in kPlayerKeys; the margin shown is this player's alone.
  const WinStatistics& skilled = progress.report.columns[1];
  if (skilled.games > 0) {
    char margin[32];
    std::snprintf(margin, sizeof margin, " \u00d7%.2f", skilled.medianMargin());
    verdict += "   " + text("workshop_margin") + margin;
  }
  verdict_->setString(verdict);
  // Fitted after setString(), since the width depends on the text. The verdict starts at kTextX,
  // which leaves it 560 - 252 = 308.
  fitLine(verdict_, kLinesWidth - kTextX, kVerdictScale);
  rates_->setString(rates);
  fitLine(rates_, kLinesWidth, kRatesScale);
}

std::string JudgeView::verdictText() const {
  return verdict_->getString();
}

std::string JudgeView::ratesText() const {
  return rates_->getString();
}
