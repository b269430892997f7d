// The start-up screen is one layer over the common backdrop's preloaded pictures.
#include "app/SplashScene.h"

#include "app/SplashLayer.h"

SplashScene* SplashScene::create() {
  return ov::create<SplashScene>();
}

SplashScene::SplashScene() : CatalogueScene(SceneId::Splash) {}

bool SplashScene::init() {
  if (!Scene::init()) return false;
  SplashLayer* layer = SplashLayer::create();
  if (!layer) return false;
  addChild(layer);
  return true;
}
