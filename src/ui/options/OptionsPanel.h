// The options panel: the language, the two sound levels, the display, calm effects (page
// "General") and the keys of each action (page "Keys"). A modal panel like the help panel: it
// grows out of the screen centre, dims what is beneath, and the back key or its back button
// close it. Every change applies at once and is kept through CurrentOptions; a new language
// builds the panel again in it, and the opener builds the screen beneath again.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/input/EventListenerKeyboard.h"
#include "lib/options/PlayerOptions.h"
#include "ui/WQExitableLayer.h"

namespace ov {
class Menu;
class MenuItem;
class Node;
class Scene;
class Sprite;
}  // namespace ov
class KeyCapture;

class OptionsPanel : public WQExitableLayer {
 public:
  enum class Page { General, Keys };
  // Every control, so a page built again keeps the highlight where the player was.
  enum class Control {
    GeneralTab,
    KeysTab,
    LanguagePrevious,
    LanguageNext,
    MusicDown,
    MusicUp,
    EffectsDown,
    EffectsUp,
    Fullscreen,
    Renderer,
    Calm,
    ClawKeys,
    LeftClawKeys,
    RightClawKeys,
    PauseKeys,
    BackKeys,
    DefaultKeys,
    Back,
  };

  // What the panel asks of the screen it opened over.
  struct Opener {
    // Paused while the panel is up and resumed when it goes (the pause panel, whose own keys
    // must fall silent); none over a screen.
    ov::Node* cover = nullptr;
    // The language changed: the opener builds the screen beneath again in it (the panel builds
    // itself again); may replace the cover through setCover().
    std::function<void(OptionsPanel&)> rebuildScreen;
  };

  // The display a desktop window offers; a page without one (a browser) has no display rows.
  struct Display {
    std::function<bool()> isFullscreen;
    std::function<void(bool)> setFullscreen;
  };
  static void setDisplay(Display display);

  // Adds a new panel to the scene (the running one when null) under the exitable tag, grown
  // from nothing, or at full size and dimmed at once when grow is false (a panel opened again
  // after a language switch), on the page with the highlight on focus. Null when it cannot.
  static OptionsPanel* open(Opener opener, bool grow, Page page = Page::General,
                            Control focus = Control::LanguageNext, ov::Scene* scene = nullptr);

  bool init() override;
  // Listens for the back key while on stage; pauses the cover.
  void onEnter() override;
  void onExit() override;
  // Once: resumes the cover, then shrinks away as every modal panel does.
  void onQuit() override;

  ov::Node* cover() const { return cover_.get(); }
  // Resumes the old cover and pauses the new one.
  void setCover(ov::Node* cover);

  Page page() const { return page_; }
  // The control the highlight starts on (the one used last).
  Control focus() const { return focus_; }
  // The line under the keys (waiting for a key, a key refused); empty when none.
  const std::string& status() const { return status_; }
  // The board every page is drawn on (for reading).
  ov::Sprite* board() const { return board_; }
  // The control of the page built now, or null (for tests and the highlight).
  ov::MenuItem* control(Control which) const;
  // Shows the page with the highlight on focus, now.
  void showPage(Page page, Control focus);

 private:
  void buildGeneral();
  void buildKeys();
  void addTabs();
  void addBackButton();
  // A line of text at fractions of the board, left aligned or centred.
  void addText(const std::string& text, float x, float y, bool centred);
  // A control at fractions of the board; the focused one is where the highlight starts.
  void addControl(Control which, ov::MenuItem* item, float x, float y);
  void addStepper(Control down, Control up, const std::string& value, float y,
                  std::function<void(PlayerOptions&, int)> step);
  // Applies the edited options, with the click first; the page is built again a frame later
  // (the control pressed is still being pressed now).
  void edit(Control focus, const std::function<void(PlayerOptions&)>& change);
  void rebuildSoon();
  void captureKey(KeyAction action, Control row);

  Opener opener_;
  ov::RefPtr<ov::Node> cover_;
  ov::Sprite* board_ = nullptr;  // child of the panel
  ov::Node* content_ = nullptr;  // child of the board: one page's texts and controls
  ov::Menu* menu_ = nullptr;     // child of content_
  Page page_ = Page::General;
  Control focus_ = Control::LanguageNext;
  std::map<Control, ov::MenuItem*> controls_;  // of the page built now
  std::string status_;
  std::unique_ptr<KeyCapture> capture_;
  ov::RefPtr<ov::EventListenerKeyboard> backListener_;
  bool quitting_ = false;
};
