// The catalogue as one table, so that a screen's loads and releases read side by side.
#include "app/SceneResources.h"

#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace {

enum class Moment { Built, Destroyed };
enum class Kind { Frames, Image };

struct CatalogueEntry {
  SceneId scene;
  Moment moment;
  Kind kind;
  const char* file;
};

using enum SceneId;
using enum Moment;
using enum Kind;

constexpr CatalogueEntry kCatalogue[] = {
    {Splash, Built, Image, "kestrun1.png"},
    {Splash, Built, Image, "kestrun.png"},
    {Splash, Built, Image, "comm_bg.png"},
    {Splash, Built, Frames, "comm.plist"},
    {Splash, Destroyed, Image, "kestrun1.png"},
    {Splash, Destroyed, Image, "kestrun.png"},

    {Menu, Built, Frames, "comm.plist"},
    {Menu, Built, Frames, "menu_scene.plist"},
    {Menu, Built, Image, "menu_bg.png"},
    {Menu, Built, Image, "comm_bg.png"},
    {Menu, Destroyed, Frames, "menu_scene.plist"},
    {Menu, Destroyed, Image, "menu_scene.png"},
    {Menu, Destroyed, Image, "menu_bg.png"},

    {GameModel, Built, Frames, "mode_scene.plist"},
    {GameModel, Destroyed, Frames, "mode_scene.plist"},
    {GameModel, Destroyed, Image, "mode_scene.png"},

    {Map, Built, Frames, "map_scene.plist"},
    {Map, Built, Frames, "map_bgs.plist"},
    {Map, Built, Frames, "workshop.plist"},
    {Map, Destroyed, Frames, "map_scene.plist"},
    {Map, Destroyed, Frames, "map_bgs.plist"},
    {Map, Destroyed, Image, "map_scene.png"},
    {Map, Destroyed, Image, "map_bgs.png"},

    {Level, Built, Frames, "level_scene.plist"},
    {Level, Built, Image, "level_map_bg.png"},
    {Level, Destroyed, Frames, "level_scene.plist"},
    {Level, Destroyed, Image, "level_scene.png"},
    {Level, Destroyed, Image, "level_map_bg.png"},

    {Store, Built, Frames, "store_scene.plist"},
    {Store, Built, Frames, "store_car.plist"},
    {Store, Destroyed, Frames, "store_scene.plist"},
    {Store, Destroyed, Frames, "store_car.plist"},
    {Store, Destroyed, Image, "store_scene.png"},
    {Store, Destroyed, Image, "store_car.png"},

    // The workshop's sheet is small and shared by its two screens and the map selection's entry,
    // which replace each other: like the common sheet, it stays once loaded. The editor draws the
    // field from the game's own sheets too, which it loads as the game does.
    {Workshop, Built, Frames, "workshop.plist"},
    {WorkshopEditor, Built, Frames, "workshop.plist"},

    {StoreAwayFromMenu, Built, Frames, "menu_scene.plist"},
    {StoreAwayFromMenu, Destroyed, Frames, "menu_scene.plist"},
    {StoreAwayFromMenu, Destroyed, Image, "menu_scene.png"},
};

void apply(const CatalogueEntry& entry) {
  const bool adding = entry.moment == Built;
  if (entry.kind == Frames) {
    ov::SpriteFrameCache* frames = ov::SpriteFrameCache::getInstance();
    if (adding)
      frames->addSpriteFramesWithFile(entry.file);
    else
      frames->removeSpriteFramesFromFile(entry.file);
  } else {
    ov::TextureCache* textures = ov::TextureCache::getInstance();
    if (adding)
      textures->addImage(entry.file);
    else
      textures->removeTextureForKey(entry.file);
  }
}

void applyAll(SceneId scene, Moment moment) {
  for (const CatalogueEntry& entry : kCatalogue) {
    if (entry.scene == scene && entry.moment == moment) apply(entry);
  }
}

}  // namespace

void SceneResources::load(SceneId scene) {
  applyAll(scene, Built);
}

void SceneResources::release(SceneId scene) {
  applyAll(scene, Destroyed);
}
