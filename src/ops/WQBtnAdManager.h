// The button ads: a small pulsing picture button on the main menu and in the game scene. The
// manager holds the ads of the document, picks the one the buttons show (the first ready one,
// then the next ready one after each tap) and tells the registered buttons to rebuild.
#pragma once

#include <string>
#include <vector>

#include "engine/base/InstanceSlot.h"
#include "engine/base/RefPtr.h"
#include "ops/WQAdList.h"
#include "ops/WQBtnAdButton.h"
#include "ops/WQBtnAdData.h"

class WQBtnAdManager : public WQAdList<WQBtnAdData> {
 public:
  // The process-wide manager; the index to show starts at 0 in every run.
  static WQBtnAdManager* getInstance() {
    return ov::InstanceSlot<WQBtnAdManager>::get([] { return new WQBtnAdManager(); });
  }
  static void releaseInstance() { ov::InstanceSlot<WQBtnAdManager>::reset(); }

  // Reads the "wq_btn_ad" section.
  WQBtnAdManager();

  // Every non-empty normal and pressed picture URL, in list order; none while the ads are off.
  std::vector<std::string> getAllAdImgUrl() const;
  // Keeps the shown ad while it is ready, otherwise moves to the first ready ad and rebuilds
  // the buttons.
  void checkAdReadyStatus();
  // The ad at index, or null when there is none.
  WQBtnAdData* getBtnAdDataByIndex(int index);
  // After a tap: moves on to the next ad when it is ready and rebuilds the buttons.
  void btnAdClicked();

  // Registers a button node on stage, holding a reference to it; a node registered twice is
  // kept once.
  void addBtnAdNode(WQBtnAdButton* node);
  // Unregisters a node and drops the reference; a node not registered is ignored.
  void removeBtnAdNode(WQBtnAdButton* node);
  // Asks every registered node to rebuild itself.
  void updateBtnAdNodes();

  WQBtnAdManager(const WQBtnAdManager&) = delete;
  WQBtnAdManager& operator=(const WQBtnAdManager&) = delete;
  ~WQBtnAdManager();

 private:
  std::vector<ov::RefPtr<WQBtnAdButton>> btnAdNodes_;
};
