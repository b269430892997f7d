// The interstitials: a full-screen picture over the running scene with a close mark. The ad to
// show next is the first ready one from the stored index on, and the index moves past it after
// each showing, across runs.
#pragma once

#include <string>
#include <vector>

#include "engine/base/InstanceSlot.h"
#include "ops/WQInterstitialData.h"
#include "ops/WQShownAdList.h"

// Settings-store key of the next interstitial's index.
inline constexpr const char* data_intes_ad_index = "wqins4tsiti_uuddex934";

class WQInterstitialManager : public WQShownAdList<WQInterstitialData> {
 public:
  // The process-wide manager; creating it reads the stored index.
  static WQInterstitialManager* getInstance() {
    return ov::InstanceSlot<WQInterstitialManager>::get([] { return new WQInterstitialManager(); });
  }
  static void releaseInstance() { ov::InstanceSlot<WQInterstitialManager>::reset(); }

  // Reads the "wq_insterstitial_ad" section; starts from the stored index.
  WQInterstitialManager();

  // Shows the first ready interstitial from the index on over the running scene (z-order 99)
  // and moves the index past it. False when the ads are off, none is ready, the one showing
  // allowed in this run has happened, or its picture cannot be loaded (which still counts as a
  // showing).
  bool showWQInterstitial();

  // Every non-empty picture URL, in list order; none while the ads are off.
  std::vector<std::string> getAllAdImgUrl() const;
};
