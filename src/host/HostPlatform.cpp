// The answers the desktop and the web page share.
#include "host/HostPlatform.h"

#include <utility>
#include <vector>

#include "app/AppVersion.h"
#include "host/DesktopCaptions.h"
#include "host/DesktopDialog.h"
#include "host/DesktopToast.h"
#include "host/OpenableLink.h"

namespace {

// The empty action is what marks a button as one that only closes, so the back key can press it.
DesktopDialogButton closeButton(DesktopCaption caption) {
  return {DesktopCaptions::get(caption), {}};
}

}  // namespace

std::optional<std::string> HostPlatform::getAppVersion() {
  return appVersion();
}

void HostPlatform::showCommentDialog(const std::string& info, const std::function<void()>& onRate) {
  // Later comes last and only closes, so the back key declines without calling onRate.
  DesktopDialog::show(info, {{DesktopCaptions::get(DesktopCaption::Rate), onRate},
                             closeButton(DesktopCaption::Later)});
}

void HostPlatform::showShareDialog(const std::string& info, const std::string&,
                                   const std::function<void()>& onShare) {
  // The link goes unused here: onShare alone carries out the player's choice.
  DesktopDialog::show(info, {{DesktopCaptions::get(DesktopCaption::Share), onShare},
                             closeButton(DesktopCaption::Later)});
}

void HostPlatform::showWebDialog(const std::string& message, const std::string& url, bool force) {
  std::vector<DesktopDialogButton> buttons;
  // Without an openable link the dialog gets Ok even when force is set, since it would otherwise
  // have no button at all. With one, force leaves Open alone, and the back key then finds nothing
  // to press.
  if (isOpenableLink(url)) {
    // The link is captured by value because the button is pressed after this call has returned;
    // this platform object must still exist by then.
    buttons.push_back(
        {DesktopCaptions::get(DesktopCaption::Open), [this, url] { openWebUrl(url); }});
    if (!force) buttons.push_back(closeButton(DesktopCaption::Later));
  } else {
    buttons.push_back(closeButton(DesktopCaption::Ok));
  }
  DesktopDialog::show(message, std::move(buttons));
}

void HostPlatform::showTipsDialog(const std::string& message) {
  DesktopDialog::show(message, {closeButton(DesktopCaption::Ok)});
}

void HostPlatform::showToast(const std::string& text) {
  DesktopToast::show(text);
}
