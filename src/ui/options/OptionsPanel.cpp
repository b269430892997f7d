// The panel is one board; each page is a node of texts and one menu of controls on it, built
// whole from the options in force, so what it shows is always what holds. Changes go through
// CurrentOptions (applied at once, then kept); the page is built again a frame later.
#include "ui/options/OptionsPanel.h"

#include <algorithm>
#include <array>
#include <utility>

#include "data/GameData.h"
#include "engine/input/Event.h"
#include "engine/input/EventDispatcher.h"
#include "engine/platform/ControllerNames.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/LabelBMFont.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuNavigator.h"
#include "lib/options/CurrentOptions.h"
#include "lib/text/DeviceLanguage.h"
#include "lib/text/GameLanguages.h"
#include "lib/text/WQTextManager.h"
#include "toolchain/Ranges.h"
#include "ui/WQExitableTags.h"
#include "ui/menu/CaptionButton.h"
#include "ui/menu/FrameButton.h"
#include "ui/options/KeyCapture.h"
#include "ui/options/KeyLabels.h"

namespace {

using Control = OptionsPanel::Control;
using Page = OptionsPanel::Page;

// Builds the options panel and carries each change from a tap to the options in force. Opening
// creates the board, fills in a page and adds the panel to the scene; entering the stage then
// pauses the covered node and starts listening for the back key. A control's callback edits a copy
// of the options, notes the focus and asks for a rebuild, and showPage makes the page anew from
// page_, focus_ and the current options. Rebinding adds a KeyCapture, which lives across rebuilds
// so that its row can show that it waits.
constexpr const char* kBoardFrame = "options_board.png";
constexpr const char* kTextFont = "info_font.fnt";
constexpr const char* kClick = "button2.wav";
constexpr const char* kRebuildKey = "options_rebuild";
constexpr const char* kControllersKey = "options_controllers";
// How often the keys page looks whether a controller came or went.
constexpr float kControllersCheckSeconds = 0.5f;
constexpr float kBackButtonScale = 0.7f;

// Columns and rows as fractions of the board.
constexpr float kLabelX = 0.07f;
constexpr float kValueX = 0.66f;
// With the value at 0.66, the buttons stand at 0.48 and 0.84 of the board's width.
constexpr float kStepperOffset = 0.18f;  // the - and + buttons either side of the value
constexpr float kTabsY = 0.875f;
constexpr float kFirstRowY = 0.755f;
// Six rows fit at most: the last lies at 0.755 - 5 * 0.105 = 0.23.
constexpr float kGeneralPitch = 0.105f;
// Tighter than the general page, to leave room below: the fifth row lies at 0.755 - 4 * 0.095 =
// 0.375, above the status line and the last row.
constexpr float kKeysPitch = 0.095f;
constexpr float kKeysStatusY = 0.295f;
constexpr float kKeysLastRowY = 0.205f;
constexpr float kDefaultsX = 0.24f;
// The left edge of the controllers line, not its centre.
constexpr float kControllersX = 0.42f;
constexpr std::size_t kControllerNameLength = 28;

struct ButtonFrames {
  const char* normal;
  const char* pressed;
};
constexpr ButtonFrames kPill{"opt_pill_nor.png", "opt_pill_dow.png"};
constexpr ButtonFrames kChosenTab{"opt_tab_on_nor.png", "opt_tab_on_dow.png"};
constexpr ButtonFrames kPrevious{"opt_prev_nor.png", "opt_prev_dow.png"};
constexpr ButtonFrames kNext{"opt_next_nor.png", "opt_next_dow.png"};
constexpr ButtonFrames kMinus{"opt_minus_nor.png", "opt_minus_dow.png"};
constexpr ButtonFrames kPlus{"opt_plus_nor.png", "opt_plus_dow.png"};

struct KeyRow {
  KeyAction action;
  Control control;
  const char* labelKey;
};

// The rows appear in this order. Every action that can hold a key needs one, because captureKey
// looks up the holder's label here without testing for a miss.
constexpr KeyRow kKeyRows[] = {
    {KeyAction::Claw, Control::ClawKeys, "options_key_claw"},
    {KeyAction::LeftClaw, Control::LeftClawKeys, "options_key_left"},
    {KeyAction::RightClaw, Control::RightClawKeys, "options_key_right"},
    {KeyAction::Pause, Control::PauseKeys, "options_key_pause"},
    {KeyAction::Back, Control::BackKeys, "options_key_back"},
};

struct RendererName {
  ov::RendererChoice choice;
  const char* key;
};

// The order is the order of taps: auto, gpu, software, then auto again. Every choice the options
// can hold needs a row, since buildGeneral uses the lookup's result without testing for a miss.
constexpr RendererName kRenderers[] = {
    {ov::RendererChoice::Auto, "options_renderer_auto"},
    {ov::RendererChoice::Gpu, "options_renderer_gpu"},
    {ov::RendererChoice::Software, "options_renderer_software"},
};

// Shared by all panels and empty until setDisplay is called; while either function is missing, the
// display and renderer rows are left out.
OptionsPanel::Display& display() {
  static OptionsPanel::Display installed;
  return installed;
}

std::string text(const std::string& key) {
  return WQTextManager::getInstance()->getStringByName(key.c_str());
}

float rowY(int row, float pitch) {
  return kFirstRowY - pitch * static_cast<float>(row);
}

ov::MenuItemSprite* button(const ButtonFrames& frames, ov::MenuItem::Callback callback) {
  return FrameButton::create(frames.normal, frames.pressed, std::move(callback));
}

// A pill with its text centred on it; the text follows the pill's pressed face.
ov::MenuItemSprite* pill(const ButtonFrames& frames, const std::string& caption,
                         ov::MenuItem::Callback callback) {
  ov::MenuItemSprite* item = button(frames, std::move(callback));
  ov::LabelBMFont* label = ov::LabelBMFont::create(caption, kTextFont);
  const ov::Size size = item->getContentSize();
  label->setPosition(size.width / 2, size.height / 2);
  item->addChild(label);
  return item;
}

std::string languageName(std::string_view code) {
  return text("options_lang_" + std::string(code));
}

// The language the texts are in now: English for a code the game has no texts of.
std::size_t shownLanguage() {
  // The result is an index into kGameLanguages. The fallback relies on English being in that list,
  // as its search is not tested for a miss.
  const std::string current = DeviceLanguage::code();
  const auto shown = toolchain::ranges::find(kGameLanguages, current, &GameLanguage::code);
  if (shown != kGameLanguages.end())
    return static_cast<std::size_t>(shown - kGameLanguages.begin());
  return static_cast<std::size_t>(
      toolchain::ranges::find(kGameLanguages, LanguageType::ENGLISH, &GameLanguage::type) -
      kGameLanguages.begin());
}

// The language after (step 1) or before (step -1) the one shown, in the game's list.
std::string stepLanguage(int step) {
  const std::size_t count = kGameLanguages.size();
  // Going back adds count - 1 instead of subtracting 1, because the index is unsigned and would
  // wrap below 0. With five languages, index 0 steps back to (0 + 4) % 5 = 4.
  const std::size_t next = (shownLanguage() + (step > 0 ? 1 : count - 1)) % count;
  return std::string(kGameLanguages[next].code);
}

int stepVolume(int volume, int step) {
  // At either end a further step leaves the volume where it is: from 0, a step of -1 gives 0
  // again.
  return std::clamp(volume + step * PlayerOptions::kVolumeStep, 0, PlayerOptions::kMaxVolume);
}

const char* onOff(bool on) {
  return on ? "options_on" : "options_off";
}

std::string controllersLine() {
  const std::vector<std::string> names = ov::connectedControllerNames();
  if (names.empty()) return text("options_no_controller");
  std::string line = text("options_controllers");
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Numbers start at 1 and long names are cut, so two controllers A and B add " 1: A 2: B" to
    // the text.
    line += " " + std::to_string(i + 1) + ": " + names[i].substr(0, kControllerNameLength);
  }
  return line;
}

}  // namespace

void OptionsPanel::setDisplay(Display shown) {
  display() = std::move(shown);
}

// Without a given scene the panel goes to the running one; with neither, the result is null and
// nothing opens. The cover and the page are set before addChild, because onEnter pauses the cover
// and the page should be complete when the panel appears. Without growth, showCallback is called
// directly instead of onShow.
OptionsPanel* OptionsPanel::open(Opener opener, bool grow, Page page, Control focus,
                                 ov::Scene* scene) {
  if (scene == nullptr) scene = ov::Director::getInstance()->getRunningScene();
  OptionsPanel* panel = ov::create<OptionsPanel>();
  if (panel == nullptr || scene == nullptr) return nullptr;
  panel->opener_ = std::move(opener);
  panel->cover_ = panel->opener_.cover;
  panel->showPage(page, focus);
  scene->addChild(panel, kExitableLayerZOrder, EXITABLE_LAYER_TAG);
  if (grow) {
    panel->onShow();
  } else {
    panel->showCallback();
  }
  return panel;
}

// Makes only the empty board; showPage hangs the tabs and controls on it, so it has to run before
// the panel is of use.
bool OptionsPanel::init() {
  if (!WQExitableLayer::init()) return false;
  const ov::Size window = ov::Director::getInstance()->getWinSize();
  board_ = ov::Sprite::createWithSpriteFrameName(kBoardFrame);
  board_->setPosition(window.width / 2, window.height / 2);
  addChild(board_);
  return true;
}

void OptionsPanel::onEnter() {
  WQExitableLayer::onEnter();
  if (cover_) cover_->pause();
  // Drawn above the screen, the panel hears the back key first and keeps it to itself.
  backListener_ = ov::EventListenerKeyboard::create();
  // It acts on the release, not the press. That lets a KeyCapture, which stops the release of the
  // key it took, cancel on Escape without the panel closing as well.
  backListener_->onKeyReleased = [this](ov::KeyCode key, ov::Event* event) {
    if (key != ov::KeyCode::Back) return;
    event->stopPropagation();
    onQuit();
  };
  ov::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
      backListener_.get(), this);
}

void OptionsPanel::onExit() {
  // The capture's callbacks use this panel and its listener is not tied to a node, so it must go
  // when the panel leaves the stage.
  capture_.reset();
  backListener_ = nullptr;
  WQExitableLayer::onExit();
}

void OptionsPanel::onQuit() {
  // Both the back key and the back button lead here, and a second call while the panel is leaving
  // must not resume the cover or start the exit again.
  if (quitting_) return;
  quitting_ = true;
  capture_.reset();
  if (cover_) cover_->resume();
  WQExitableLayer::onQuit();
}

// Swaps the paused node while the panel is open: the old cover runs again before the new one
// stops. Before the panel is on stage the cover is only noted, and onEnter pauses it.
void OptionsPanel::setCover(ov::Node* cover) {
  if (cover_) cover_->resume();
  cover_ = cover;
  if (cover_ && isRunning()) cover_->pause();
}

// Null for a control the current page lacks, such as a key row while the general page is up.
ov::MenuItem* OptionsPanel::control(Control which) const {
  const auto found = controls_.find(which);
  return found == controls_.end() ? nullptr : found->second;
}

void OptionsPanel::showPage(Page page, Control focus) {
  // The check belongs to the keys page alone; buildKeys starts it again if that page is the one
  // being built.
  unschedule(kControllersKey);
  page_ = page;
  // Focus and page have to be set before anything is added: addControl compares each control with
  // focus_, and addTabs picks the chosen tab by page_.
  focus_ = focus;
  // Emptied along with the old content, so control() cannot hand out an item of the page being
  // removed.
  controls_.clear();
  if (content_) content_->removeFromParentAndCleanup(true);
  content_ = ov::Node::create();
  board_->addChild(content_);
  menu_ = ov::Menu::create();
  menu_->setPosition(0.0f, 0.0f);
  content_->addChild(menu_);
  addTabs();
  if (page == Page::General) {
    buildGeneral();
  } else {
    buildKeys();
  }
  addBackButton();
}

void OptionsPanel::addTabs() {
  const struct {
    Page page;
    Control control;
    const char* key;
    float x;
  } tabs[] = {
      {Page::General, Control::GeneralTab, "options_tab_general", 0.33f},
      {Page::Keys, Control::KeysTab, "options_tab_keys", 0.67f},
  };
  for (const auto& tab : tabs) {
    const bool shown = tab.page == page_;
    addControl(tab.control,
               pill(shown ? kChosenTab : kPill, text(tab.key),
                    [this, page = tab.page, control = tab.control](ov::Ref*) {
                      GameData::getInstance()->playSoundEffect(kClick);
                      // Leaving the page gives up a waiting capture and its message; otherwise the
                      // next key pressed would still be bound from the other page.
                      capture_.reset();
                      status_.clear();
                      page_ = page;
                      focus_ = control;
                      rebuildSoon();
                    }),
               tab.x, kTabsY);
  }
}

void OptionsPanel::addBackButton() {
  ov::MenuItemSprite* back = CaptionButton::create(
      "commbtn_back", {0.5f, 0.5f}, CaptionButton::corners(STAR0_BLINK, 1.0f, STAR0_BLINK, 1.0f),
      [this](ov::Ref*) {
        GameData::getInstance()->playSoundEffect(kClick);
        onQuit();
      });
  back->setScale(kBackButtonScale);
  // The content size ignores the scale, so the scale is applied by hand. A button 100 high becomes
  // 70 and is placed 0.48 * 70 = 33.6 above the board's bottom edge; dividing by the board's
  // height only undoes the multiplication in addControl.
  const float height = back->getContentSize().height * kBackButtonScale;
  addControl(Control::Back, back, 0.5f, 0.48f * height / board_->getContentSize().height);
}

void OptionsPanel::addText(const std::string& line, float x, float y, bool centred) {
  ov::LabelBMFont* label = ov::LabelBMFont::create(line, kTextFont, ov::TextHAlignment::Left);
  // With the anchor at the left edge, x is where the text begins, so labels of different lengths
  // line up.
  if (!centred) label->setAnchorPoint({0.0f, 0.5f});
  const ov::Size size = board_->getContentSize();
  label->setPosition(size.width * x, size.height * y);
  content_->addChild(label);
}

// Takes fractions of the board, registers the item for control() and marks it as the start target
// if it holds the focus. This is how a rebuilt page keeps the keys on the control just used. A
// null item is left out of both the menu and the map.
void OptionsPanel::addControl(Control which, ov::MenuItem* item, float x, float y) {
  if (item == nullptr) return;
  const ov::Size size = board_->getContentSize();
  item->setPosition(size.width * x, size.height * y);
  menu_->addChild(item);
  controls_[which] = item;
  if (which == focus_) ov::MenuNavigator::markStartTarget(*item);
}

// The value's text stands between two buttons that call the same step function with -1 and 1. Only
// the pictures depend on the kind: arrows for the language, minus and plus for the rest.
void OptionsPanel::addStepper(Control down, Control up, const std::string& value, float y,
                              std::function<void(PlayerOptions&, int)> step) {
  const bool language = down == Control::LanguagePrevious;
  // The step function is copied into each callback, as the callbacks outlive this call. The inner
  // one may refer to them, because edit runs it before returning.
  const auto stepBy = [this, step](Control focus, int by) {
    return [this, step, focus, by](ov::Ref*) {
      edit(focus, [&](PlayerOptions& options) { step(options, by); });
    };
  };
  addControl(down, button(language ? kPrevious : kMinus, stepBy(down, -1)),
             kValueX - kStepperOffset, y);
  addText(value, kValueX, y, true);
  addControl(up, button(language ? kNext : kPlus, stepBy(up, 1)), kValueX + kStepperOffset, y);
}

void OptionsPanel::buildGeneral() {
  const PlayerOptions& options = CurrentOptions::get();
  int row = 0;
  // Each row's label at the left; returns the row's height for its controls.
  const auto nextRow = [&](const char* labelKey) {
    // The counter moves on with each call, so rows left out leave no gap: the calm row lies at
    // 0.755 - 5 * 0.105 = 0.23 with the two display rows and at 0.44 without them.
    const float y = rowY(row++, kGeneralPitch);
    addText(text(labelKey), kLabelX, y, false);
    return y;
  };
  addStepper(Control::LanguagePrevious, Control::LanguageNext,
             languageName(kGameLanguages[shownLanguage()].code), nextRow("options_language"),
             [](PlayerOptions& edited, int by) { edited.language = stepLanguage(by); });
  addStepper(Control::MusicDown, Control::MusicUp, std::to_string(options.musicVolume),
             nextRow("options_music"), [](PlayerOptions& edited, int by) {
               edited.musicVolume = stepVolume(edited.musicVolume, by);
             });
  addStepper(Control::EffectsDown, Control::EffectsUp, std::to_string(options.effectsVolume),
             nextRow("options_effects"), [](PlayerOptions& edited, int by) {
               edited.effectsVolume = stepVolume(edited.effectsVolume, by);
             });
  if (display().isFullscreen && display().setFullscreen) {
    // A tap asks for the opposite of the state shown when the page was built. The change does not
    // pass through edit, and the rebuild reads the state again, so the pill shows what the display
    // reports.
    const bool fullscreen = display().isFullscreen();
    addControl(Control::Fullscreen,
               pill(kPill, text(fullscreen ? "options_fullscreen" : "options_window"),
                    [this, fullscreen](ov::Ref*) {
                      GameData::getInstance()->playSoundEffect(kClick);
                      display().setFullscreen(!fullscreen);
                      focus_ = Control::Fullscreen;
                      rebuildSoon();
                    }),
               kValueX, nextRow("options_display"));
    const auto shown = toolchain::ranges::find(kRenderers, options.renderer, &RendererName::choice);
    addControl(Control::Renderer,
               pill(kPill, text(shown->key),
                    [this](ov::Ref*) {
                      edit(Control::Renderer, [](PlayerOptions& edited) {
                        const auto at = toolchain::ranges::find(kRenderers, edited.renderer,
                                                                &RendererName::choice);
                        // After the last row the choice starts again at the first; the test comes
                        // before at[1], which would otherwise read past the table.
                        edited.renderer =
                            (at + 1 == std::end(kRenderers) ? kRenderers[0] : at[1]).choice;
                      });
                    }),
               kValueX, nextRow("options_renderer"));
  }
  addControl(Control::Calm,
             pill(kPill, text(onOff(options.calmEffects)),
                  [this](ov::Ref*) {
                    edit(Control::Calm,
                         [](PlayerOptions& edited) { edited.calmEffects = !edited.calmEffects; });
                  }),
             kValueX, nextRow("options_calm"));
}

void OptionsPanel::buildKeys() {
  const PlayerOptions& options = CurrentOptions::get();
  int row = 0;
  for (const KeyRow& key : kKeyRows) {
    const float y = rowY(row++, kKeysPitch);
    addText(text(key.labelKey), kLabelX, y, false);
    // All three are needed: a finished capture stays alive to catch its key's release, and a
    // waiting one belongs only to the row in focus.
    const bool waiting = capture_ && capture_->isWaiting() && focus_ == key.control;
    addControl(key.control,
               pill(kPill, waiting ? std::string("...") : KeyLabels::ofAction(options, key.action),
                    [this, action = key.action, control = key.control](ov::Ref*) {
                      GameData::getInstance()->playSoundEffect(kClick);
                      captureKey(action, control);
                    }),
               kValueX, y);
  }
  if (!status_.empty()) addText(status_, 0.5f, kKeysStatusY, true);
  addControl(Control::DefaultKeys,
             pill(kPill, text("options_keys_defaults"),
                  [this](ov::Ref*) {
                    status_.clear();
                    edit(Control::DefaultKeys,
                         [](PlayerOptions& edited) { edited.keys = PlayerOptions::defaultKeys(); });
                  }),
             kDefaultsX, kKeysLastRowY);
  const std::string controllers = controllersLine();
  addText(controllers, kControllersX, kKeysLastRowY, false);
  // Controllers come and go while the page is up; the line follows them.
  schedule(
      [this, controllers](float) {
        // The lambda keeps the line as it was when the page was built. A difference leads to a
        // rebuild, which ends this check and starts one with the new line.
        if (controllersLine() != controllers) rebuildSoon();
      },
      kControllersCheckSeconds, kControllersKey);
}

// Starts waiting for a key for one action. The rebuild at the end shows the dots on the row and
// the prompt in the status line. The capture's callbacks leave capture_ in place, because they run
// inside that object and it still has to stop the key's release.
void OptionsPanel::captureKey(KeyAction action, Control row) {
  focus_ = row;
  status_ = text("options_press_key");
  // Assigning ends an earlier capture, so tapping a second row moves the waiting there.
  capture_ = std::make_unique<KeyCapture>(
      *ov::Director::getInstance()->getEventDispatcher(),
      [this, action, row](ov::KeyCode key) {
        // Work on a copy: only a successful rebind is passed to CurrentOptions. A refused key
        // leaves the options in force alone and gives a message, which names the other action if
        // one holds the key and otherwise says the key is reserved.
        PlayerOptions edited = CurrentOptions::get();
        if (edited.rebind(action, key)) {
          status_.clear();
          CurrentOptions::change(edited);
        } else if (const std::optional<KeyAction> holder = edited.holderOf(key, action)) {
          const auto taken = toolchain::ranges::find(kKeyRows, *holder, &KeyRow::action)->labelKey;
          status_ = KeyLabels::of(key) + ": " + text("options_key_taken") + " " + text(taken);
        } else {
          status_ = KeyLabels::of(key) + ": " + text("options_key_reserved");
        }
        focus_ = row;
        rebuildSoon();
      },
      [this, row] {
        status_.clear();
        focus_ = row;
        rebuildSoon();
      });
  rebuildSoon();
}

// The common path of the controls that change an option: click, copy, change the copy, hand it
// over. A control supplies only the change itself, which runs at once.
void OptionsPanel::edit(Control focus, const std::function<void(PlayerOptions&)>& change) {
  GameData::getInstance()->playSoundEffect(kClick);
  PlayerOptions edited = CurrentOptions::get();
  change(edited);
  // Set before the screen is rebuilt, since an opener may read the panel's focus to reopen it at
  // the same control.
  focus_ = focus;
  // The screen is rebuilt only if CurrentOptions::change returns true and the opener gave a
  // function for it.
  if (CurrentOptions::change(edited) && opener_.rebuildScreen) opener_.rebuildScreen(*this);
  rebuildSoon();
}

// The wait matters because callbacks of the page's own items call this, and showPage removes those
// items. Page and focus are read when the timer fires, so values set after this call still count.
void OptionsPanel::rebuildSoon() {
  scheduleOnce([this](float) { showPage(page_, focus_); }, 0.0f, kRebuildKey);
}
