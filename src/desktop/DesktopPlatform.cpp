// One handler per call the desktop answers. The rating and share dialogs complete their flows
// the way the phone's Java side reports them back, so their rewards work on desktop too: rating
// opens the maker's page, sharing opens the shared link.
#include "desktop/DesktopPlatform.h"

#include <string>

#include "app/AppVersion.h"
#include "data/GameData.h"
#include "desktop/DesktopBrowser.h"
#include "desktop/DesktopCaptions.h"
#include "desktop/DesktopDialog.h"
#include "desktop/DesktopToast.h"
#include "engine/scene/Director.h"
#include "ops/WQChannelData.h"
#include "ops/WQConfigManager.h"
#include "platform/PlatformBridge.h"

namespace {

std::string textArg(const BridgeArgs& args, std::size_t index) {
  const std::string* text = index < args.size() ? std::get_if<std::string>(&args[index]) : nullptr;
  return text ? *text : std::string();
}

bool flagArg(const BridgeArgs& args, std::size_t index) {
  const bool* flag = index < args.size() ? std::get_if<bool>(&args[index]) : nullptr;
  return flag && *flag;
}

DesktopDialogButton closeButton(DesktopCaption caption) {
  return {DesktopCaptions::get(caption), {}};
}

BridgeValue appVersionText(const BridgeArgs&) {
  return appVersion();
}

BridgeValue showToast(const BridgeArgs& args) {
  DesktopToast::show(textArg(args, 0));
  return BridgeNull{};
}

BridgeValue openWebUrl(const BridgeArgs& args) {
  DesktopBrowser::open(textArg(args, 0));
  return BridgeNull{};
}

// A forced update leaves no way to decline; a message without a link only needs reading.
BridgeValue showWebDialog(const BridgeArgs& args) {
  const std::string url = textArg(args, 1);
  std::vector<DesktopDialogButton> buttons;
  if (DesktopBrowser::isOpenable(url)) {
    buttons.push_back(
        {DesktopCaptions::get(DesktopCaption::Open), [url] { DesktopBrowser::open(url); }});
    if (!flagArg(args, 2)) buttons.push_back(closeButton(DesktopCaption::Later));
  } else {
    buttons.push_back(closeButton(DesktopCaption::Ok));
  }
  DesktopDialog::show(textArg(args, 0), std::move(buttons));
  return BridgeNull{};
}

BridgeValue showCommentDialog(const BridgeArgs& args) {
  DesktopDialog::show(textArg(args, 0),
                      {{DesktopCaptions::get(DesktopCaption::Rate),
                        [] {
                          DesktopBrowser::open(WQChannelData::getInstance()->getMoreGameUrl());
                          WQConfigManager::getInstance()->commentEnd();
                        }},
                       closeButton(DesktopCaption::Later)});
  return BridgeNull{};
}

BridgeValue showShareDialog(const BridgeArgs& args) {
  const std::string info = textArg(args, 0);
  const std::string url = textArg(args, 1);
  DesktopDialog::show(info, {{DesktopCaptions::get(DesktopCaption::Share),
                              [info, url] {
                                DesktopBrowser::open(url);
                                WQConfigManager::getInstance()->shareGameHandle(info);
                              }},
                             closeButton(DesktopCaption::Later)});
  return BridgeNull{};
}

BridgeValue showTipsDialog(const BridgeArgs& args) {
  DesktopDialog::show(textArg(args, 0), {closeButton(DesktopCaption::Ok)});
  return BridgeNull{};
}

// A phone's app passes through the background on its way out, which saves the game; quitting
// here skips that, so the game is saved before the loop is told to end.
void quitGame() {
  GameData::getInstance()->saveData();
  ov::Director::getInstance()->end();
}

BridgeValue showExitView(const BridgeArgs&) {
  DesktopDialog::show(DesktopCaptions::quitQuestion(),
                      {{DesktopCaptions::get(DesktopCaption::Quit), &quitGame},
                       closeButton(DesktopCaption::Cancel)});
  return BridgeNull{};
}

struct DesktopHandler {
  BridgeCall call;
  BridgeValue (*answer)(const BridgeArgs& args);
};

constexpr DesktopHandler kDesktopHandlers[] = {
    {BridgeCall::GetAppVersion, &appVersionText},
    {BridgeCall::ShowToast, &showToast},
    {BridgeCall::OpenWebUrl, &openWebUrl},
    {BridgeCall::ShowWebDialog, &showWebDialog},
    {BridgeCall::ShowCommentDialog, &showCommentDialog},
    {BridgeCall::ShowShareDialog, &showShareDialog},
    {BridgeCall::ShowTipsDialog, &showTipsDialog},
    {BridgeCall::ShowExitView, &showExitView},
};

}  // namespace

void DesktopPlatform::install() {
  PlatformBridge::setDesktopSide(&DesktopPlatform::call);
}

BridgeResult DesktopPlatform::call(BridgeCall call, const BridgeArgs& args) {
  for (const DesktopHandler& handler : kDesktopHandlers) {
    if (handler.call == call) return handler.answer(args);
  }
  return std::nullopt;
}
