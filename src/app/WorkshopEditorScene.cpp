// The field's pictures are the game scene's own sheets for the level's map, loaned for as long
// as the editor lives: playing the level from here hands them over to the game scene.
#include "app/WorkshopEditorScene.h"

#include "ui/workshop/EditorLayer.h"
#include "ui/workshop/WorkshopDesk.h"

namespace {

GameSceneSheets::Choice sheetsOfOpenLevel() {
  const EditorModel* editor = WorkshopDesk::getInstance()->editor();
  return {0, editor != nullptr ? editor->level().map : 0, 0};
}

}  // namespace

WorkshopEditorScene* WorkshopEditorScene::create() {
  if (WorkshopDesk::getInstance()->editor() == nullptr) return nullptr;
  return ov::create<WorkshopEditorScene>();
}

WorkshopEditorScene::WorkshopEditorScene()
    : CatalogueScene(SceneId::WorkshopEditor), sheets_(sheetsOfOpenLevel()) {
  GameSceneSheets::load(sheets_);
}

WorkshopEditorScene::~WorkshopEditorScene() {
  GameSceneSheets::release(sheets_);
}

bool WorkshopEditorScene::init() {
  return Scene::init() && addScreenLayer(EditorLayer::create());
}
