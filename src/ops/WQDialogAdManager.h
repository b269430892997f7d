// The dialog ads: a message with a link shown through the platform's web dialog, one ad per
// showing, in turn across runs (the index to show next is kept in the settings store).
#pragma once

#include "engine/base/InstanceSlot.h"
#include "ops/WQDialogAdData.h"
#include "ops/WQShownAdList.h"

// Settings-store key of the next dialog ad's index.
inline constexpr const char* data_dialog_ad_index = "wq7ad8iudig_wieninxed";

class WQDialogAdManager : public WQShownAdList<WQDialogAdData> {
 public:
  // The process-wide manager; creating it reads the stored index.
  static WQDialogAdManager* getInstance() {
    return ov::InstanceSlot<WQDialogAdManager>::get([] { return new WQDialogAdManager(); });
  }
  static void releaseInstance() { ov::InstanceSlot<WQDialogAdManager>::reset(); }

  // Reads the "wq_dialog_ad" section; starts from the stored index.
  WQDialogAdManager();

  // Shows the next dialog ad; false when the ads are off, there are none, or the one showing
  // allowed in this run has happened.
  bool showWQDialogAd();
};
