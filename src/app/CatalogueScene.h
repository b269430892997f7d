// The base of every screen of the catalogue: building one loads its sheets and pictures,
// destroying it releases them, so a screen's resources live exactly as long as the screen.
#pragma once

#include "app/SceneId.h"
#include "engine/scene/Scene.h"

class CatalogueScene : public ov::Scene {
 public:
  ~CatalogueScene() override;

 protected:
  // Loads the resources the catalogue lists for the screen.
  explicit CatalogueScene(SceneId id);

 private:
  SceneId id_;
};
