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

  // Adds one layer of the screen on top of those added before; false, with nothing added, when
  // the layer could not be made (null).
  bool addScreenLayer(ov::Node* layer);

 private:
  SceneId id_;
};
