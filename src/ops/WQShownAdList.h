// What the dialog and interstitial managers share on top of the ad list: the index of the ad to
// show next, kept in the settings store across runs, and the switch that allows one showing per
// run.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/storage/SettingsStore.h"
#include "ops/WQAdList.h"

template <typename Record>
class WQShownAdList : public WQAdList<Record> {
 public:
  // Reads sectionName's section when given a document; starts from the index stored under
  // indexKey (a string literal, kept by pointer).
  WQShownAdList(const char* sectionName, const char* indexKey)
      : WQAdList<Record>(sectionName), indexKey_(indexKey) {
    readData();
  }

  void setIsOnlyShowOneTime(bool onlyOnce) { isOnlyShowOneTime_ = onlyOnce; }
  bool getIsOnlyShowOneTime() const { return isOnlyShowOneTime_; }

  // Re-reads the index from the settings store.
  void readData() { this->adIndex_ = ov::SettingsStore::getInstance()->getInt(indexKey_, 0); }
  // Writes the index to the settings store and flushes it.
  void saveData() {
    ov::SettingsStore* store = ov::SettingsStore::getInstance();
    store->setInt(indexKey_, this->adIndex_);
    store->flush();
  }

 protected:
  // False once the one showing allowed in this run has happened.
  bool mayShowAgain() const { return !isOnlyShowOneTime_ || shownCount_ == 0; }

  // Counts a showing of the ad at shown (a valid index of a non-empty list) and moves the index
  // past it, storing it only when it changes so a single ad does not rewrite the store.
  void recordShowing(std::size_t shown) {
    ++shownCount_;
    const auto next = static_cast<std::int32_t>((shown + 1) % this->adList_.size());
    if (next == this->adIndex_) return;
    this->adIndex_ = next;
    saveData();
  }

 private:
  const char* indexKey_;
  bool isOnlyShowOneTime_ = false;
  std::uint32_t shownCount_ = 0;
};
