// The store screen. It is pushed over the screen it was opened from and popped again, so it
// remembers where that was.
#pragma once

#include "app/CatalogueScene.h"
#include "game/StoreEntry.h"

class StoreScene : public CatalogueScene {
 public:
  // A new store with its sheets loaded, opened from the menu until gotoStore says otherwise;
  // autoreleased.
  static StoreScene* create();
  StoreScene();
  // Opened away from the menu, also releases the menu sheet that gotoStore added.
  ~StoreScene() override;
  // Adds the store screen.
  bool init() override;
  // Leaving the store opened between two levels moves the game on to the next level; in every
  // case the item panel is let go, since it draws from this scene's sheets.
  void onExit() override;

  // Called by whoever opens the store, after creating it and before pushing it. Away from the
  // menu it adds the menu sheet's frames, which the store's panels draw from and which is
  // otherwise loaded only while a menu screen exists.
  void gotoStore(FROM_WHERE_RNTER_STORE from);
  FROM_WHERE_RNTER_STORE getEnterFrom() const { return enterFrom_; }

 private:
  FROM_WHERE_RNTER_STORE enterFrom_ = ENTER_STORE_FROM_MENU;
};
