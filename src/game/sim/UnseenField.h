// What a person expects of the part of the field the fog hides: the field is full, so the fog
// hides about as many items for its size as the clear part shows, each worth about what the
// clear part's catches look worth. A claw sent into the fog is a bet on that.
#pragma once

#include "game/sim/FieldView.h"

class UnseenField {
 public:
  // The expectation for the field the view shows.
  static UnseenField of(const FieldView& view);

  // Whether any of the field is hidden.
  bool any() const { return hiddenCells_ > 0; }
  // The chance that a claw crossing `cells` hidden cells catches something there.
  float catchChance(int cells, const SeenHook& hook) const;
  // What a catch in the fog looks likely to bring.
  float expectedWorth() const { return worth_; }

 private:
  int hiddenCells_ = 0;
  float itemsPerCell_ = 0.0f;
  float worth_ = 0.0f;
  float cellStep_ = 0.0f;
};
