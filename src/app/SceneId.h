// The screens of the scene catalogue, as keys into the table of what each one loads and releases.
#pragma once

enum class SceneId {
  Splash,
  Menu,
  GameModel,
  Map,
  Level,
  Store,
  Workshop,
  WorkshopEditor,
  // What a store opened away from the menu needs on top: the menu sheet its panels draw from.
  StoreAwayFromMenu,
};
