// Animals share their animations through the engine's animation cache by type name, so a level
// full of kangaroos builds each kangaroo animation once.
#include "game/items/Animal.h"

#include <string>
#include <vector>

#include "engine/action/Animate.h"
#include "engine/action/RepeatForever.h"
#include "engine/render/Animation.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "game/items/AnimalTypes.h"
#include "game/items/ValuableThing.h"
#include "lib/tools/WQTools.h"

namespace {

// Gives an animal its type's numbers and pictures, walks it between the window's edges and handles
// what a cart carries. setIndex has to come first, since the stored index selects the row that the
// animations and the cart's load position are taken from. After that, move advances the walk frame
// by frame, and its turns call changeLocationY, which undoes what putOnCar did to the cart's value
// and children.
constexpr float kAnimalFrameSeconds = 0.08f;

// Frame 2 of animation 1 of "kangaroo" is thus looked up as "kangaroo_1_2.png".
std::string framePrefix(const AnimalType& type, int animation) {
  return std::string(type.name) + "_" + std::to_string(animation) + "_";
}

std::string animationName(const AnimalType& type, int animation) {
  return std::string(type.name) + WQTools::wqIntToStr(animation);
}

}  // namespace

Animal* Animal::create() {
  return ov::create<Animal>();
}

void Animal::setIndex(int type) {
  // The base call stores the index that loadAnimations and setAnimalState read below.
  ItemCatch::setIndex(type);
  const AnimalType* row = animalType(type);
  if (row == nullptr) return;
  speed = static_cast<float>(row->speed);
  value = row->value;
  weight = row->weight;
  kind = row->kind;
  // Has to run before the state is set, which plays only what it finds in the cache.
  loadAnimations();
  setAnimalState(ANIMAL_WALK);
}

void Animal::loadAnimations() {
  const AnimalType* row = animalType(index);
  if (row == nullptr) return;
  // Set before the cache test, so an animal whose animations are already shared still gets its
  // picture.
  sprite->setSpriteFrame(framePrefix(*row, 0) + "0.png");
  ov::AnimationCache* cache = ov::AnimationCache::getInstance();
  // Animation 0 stands for the whole set, because the loop below adds them all in one go.
  if (cache->getAnimation(animationName(*row, 0)) != nullptr) return;
  ov::SpriteFrameCache* frames = ov::SpriteFrameCache::getInstance();
  for (int animation = 0; animation < row->animationCount; ++animation) {
    std::vector<ov::SpriteFrame*> list;
    const std::string prefix = framePrefix(*row, animation);
    for (int frame = 0; frame < row->frameCounts[static_cast<std::size_t>(animation)]; ++frame) {
      list.push_back(frames->getSpriteFrameByName(prefix + std::to_string(frame) + ".png"));
    }
    cache->addAnimation(ov::Animation::create(list, kAnimalFrameSeconds),
                        animationName(*row, animation));
  }
}

void Animal::setAnimalState(AnimalState state) {
  if (state == animalState) return;
  // Stored before the lookups, so the state holds even when there is no animation to play.
  animalState = state;
  const AnimalType* row = animalType(index);
  if (row == nullptr) return;
  ov::Animation* animation =
      ov::AnimationCache::getInstance()->getAnimation(animationName(*row, state));
  if (animation == nullptr) return;
  sprite->runAction(ov::RepeatForever::create(ov::Animate::create(animation)));
}

void Animal::move(float dt) {
  if (animalState != ANIMAL_WALK || removed) return;
  const float windowWidth = ov::Director::getInstance()->getWinSize().width;
  float x = getPositionX();
  if (direction == 1) {
    x -= speed * dt;
    // At x 1 and speed 60, a 0.05 second frame gives -2: the animal turns and is put back at 0.
    // Exactly 0 does not turn it yet.
    if (x < 0.0f) {
      direction = -1;
      setScaleX(-1.0f);
      changeLocationY();
      x = 0.0f;
    }
  } else if (direction == -1) {
    x += speed * dt;
    if (x > windowWidth) {
      direction = 1;
      setScaleX(1.0f);
      changeLocationY();
      x = windowWidth;
    }
  }
  setPositionX(x);
}

void Animal::faceRight() {
  // Direction and mirroring change together, as in move; otherwise the animal would walk
  // backwards.
  direction = -1;
  setScaleX(-1.0f);
}

void Animal::changeLocationY() {
  if (kind != ANIMAL_CART) return;
  auto* load = dynamic_cast<ItemCatch*>(getChildByTag(CART_LOAD_TAG));
  if (load == nullptr) return;
  // Value and pointer are settled while the load still exists, since removing it may destroy it.
  value -= load->value;
  if (load == itemCatched) itemCatched = nullptr;
  removeChild(load, true);
}

bool Animal::isFull() const {
  return getChildByTag(CART_LOAD_TAG) != nullptr;
}

void Animal::putOnCar(ItemCatch* item) {
  if (item == nullptr || kind != ANIMAL_CART) return;
  const int row = cartLoadRow(index);
  // An index without a load position leaves item and cart untouched.
  if (row < 0 || row >= static_cast<int>(kCartLoadPositions.size())) return;
  // The load may have been kept alive by its old parent alone.
  ov::RefPtr<ItemCatch> keep(item);
  if (item->getParent() != nullptr) item->removeFromParentAndCleanup(true);
  // Marked even when it had no parent (dropped by a hook, not yet back on the field), so the
  // field always lets go of what rides on a cart.
  item->removed = true;
  const ov::Size size = getSpriteContentSize();
  const CartLoadPosition at = kCartLoadPositions[static_cast<std::size_t>(row)];
  // Turns shares of the picture into offsets from its centre: 0.75 of an 80-point width is 60 - 40
  // = 20.
  item->setPosition(at.x * size.width - 0.5f * size.width, at.y * size.height - 0.5f * size.height);
  addChild(item, -1, CART_LOAD_TAG);
  itemCatched = item;
  value += item->value;
}

void Animal::loadTouchingValuables(const std::vector<ov::RefPtr<ValuableThing>>& valuables) {
  if (kind != ANIMAL_CART || isFull()) return;
  const ov::Size size = getSpriteContentSize();
  const float x = getPositionX();
  const float y = getPositionY();
  // A cart at x 100 with an 80-point picture loads from 80 to 120.
  const int left = static_cast<int>(x - 0.25f * size.width);
  const int bottom = static_cast<int>(y - 0.25f * size.height);
  const int width = static_cast<int>(0.5f * size.width);
  const int height = static_cast<int>(0.5f * size.height);
  for (const ov::RefPtr<ValuableThing>& valuable : valuables) {
    if (valuable->kind != ITEM_DIAMOND && valuable->kind != ITEM_BIJOU) continue;
    // A jewel in a hook's claw is placed in the claw's space, not the field's.
    if (!valuable->onMap) continue;
    if (valuable->checkCollision(left, bottom, width, height)) putOnCar(valuable.get());
  }
}

void Animal::pause() {
  // The walk animation runs on the picture, so it is paused there as well as on the animal.
  sprite->pause();
  ItemCatch::pause();
}

void Animal::resume() {
  sprite->resume();
  ItemCatch::resume();
}
