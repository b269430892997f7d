// The start-up screen is one layer over the common backdrop's preloaded pictures.
#include "app/SplashScene.h"

#include "app/SplashLayer.h"

SplashScene* SplashScene::create() {
  return ov::create<SplashScene>();
}

SplashScene::SplashScene() : CatalogueScene(SceneId::Splash) {}

bool SplashScene::init() {
  return Scene::init() && addScreenLayer(SplashLayer::create());
}
