// The catch rules, the payments and the miner's moods. The hooks only move; every decision about
// what a touched or returned item means is taken here.
#include "game/player/Player.h"

#include "data/GameData.h"
#include "engine/input/Touch.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "game/car/Car.h"
#include "game/hook/Hook.h"
#include "game/items/Animal.h"
#include "game/items/ItemKind.h"
#include "game/items/LuckyBag.h"
#include "game/items/ValuableTable.h"
#include "game/player/GameSceneField.h"
#include "game/player/Hero.h"
#include "game/player/MoneyAdd.h"
#include "game/player/PlayerVehicles.h"
#include "lib/hint/Hint.h"
#include "lib/text/WQTextManager.h"

namespace {

// A stone caught by vehicle 4 becomes code + this + 10 x map: stones 3 to 6 give 101 to 104 on
// map 0, 111 to 114 on map 1, and so on.
constexpr int kStoneToTreasureOffset = 98;
constexpr int kTreasureCodesPerMap = 10;
// The miner strains under anything heavier; a load worth this much makes him laugh.
constexpr int kHeavyWeight = 100;
constexpr int kLaughValue = 100;
constexpr float kHintSeconds = 1.0f;
constexpr ov::Vec2 kMoneyPopupAt{-150.0f, 0.0f};
constexpr int kMoneyPopupZ = 100;
// Below the 0 of the miner and the vehicle, so the hooks are drawn behind both.
constexpr int kHookZ = -1;

// Turns fractions of a picture into an offset in points: factors (0.5, 0.2) on a 200 x 100 picture
// give (100, 20).
ov::Vec2 timesSize(const ov::Vec2& factors, const ov::Size& size) {
  return ov::Vec2(factors.x * size.width, factors.y * size.height);
}

void showBaffleHint() {
  Hint* hint = Hint::getInstance();
  if (hint == nullptr) return;
  const ov::Size window = ov::Director::getInstance()->getWinSize();
  hint->setPosition(window.width * 0.5f, window.height * 0.5f);
  hint->setHint(WQTextManager::getInstance()->getStringByName("baffle_suggest"), kHintSeconds);
}

}  // namespace

Player* Player::create() {
  return ov::create<Player>();
}

Player::~Player() {
  // The hooks hold callbacks into this player, so they are cut before the player is gone, in case
  // something else still keeps a hook alive.
  releaseHooks();
}

bool Player::init() {
  if (!ov::Node::init()) return false;
  hero = Hero::create();
  addChild(hero);
  car = Car::create();
  addChild(car);
  return true;
}

void Player::onEnter() {
  ov::Node::onEnter();
  // Registered only while on stage; onExit takes the player off the list again, so the game data
  // keeps no pointer to one that has left.
  GameData::getInstance()->addAListener(this);
}

void Player::onExit() {
  GameData::getInstance()->removeAListener(this);
  ov::Node::onExit();
}

void Player::releaseHooks() {
  for (const ov::RefPtr<Hook>& hook : hooks) {
    // Callbacks go first, so a hook being removed can no longer report to the player. The list's
    // own reference keeps each hook valid until the clear below.
    hook->clearCallbacks();
    removeChild(hook.get(), true);
  }
  hooks.clear();
}

// Rebuilds the player for a vehicle: the old miner, vehicle and hooks go, including the empty pair
// made by init, and new ones are placed by the size of the vehicle's body picture.
void Player::setPlayerIndex(int type) {
  if (hero != nullptr) removeChild(hero, true);
  if (car != nullptr) removeChild(car, true);
  releaseHooks();
  vehicleType = type;

  hero = Hero::create();
  addChild(hero, 0);
  hero->setHeroIndex(0);
  car = Car::create();
  addChild(car, 0);
  car->setCarIndex(static_cast<CarType>(type));

  const PlayerVehicle& vehicle = playerVehicle(type);
  // This sprite is made only to be measured and never joins the scene.
  const ov::Size body = ov::Sprite::createWithSpriteFrameName(vehicle.bodyFrame)->getContentSize();
  car->setPosition(timesSize(vehicle.carAt, body));
  hero->setPosition(timesSize(vehicle.heroAt, body));

  GameData* data = GameData::getInstance();
  for (int i = 0; i < vehicle.hookCount; ++i) {
    Hook* hook = Hook::create();
    hook->setHookIndex(type);
    hook->setCollisionCallback(this, &Player::hookCollisionHandler);
    hook->setPullEndCallback(this, &Player::hookPullEndHandler);
    if (vehicle.powerBonus != 0.0f) {
      // The bonus goes into the shared rate, not just into this hook, so the rate that
      // datachangeHandler hands out later already contains it.
      data->powerRate += vehicle.powerBonus;
      hook->setPowerRate(data->powerRate);
    }
    hook->setCanRecall(vehicle.canRecall);
    hook->setBreaksBaffle(vehicle.breaksBaffle);
    hooks.emplace_back(hook);
    hook->setPosition(timesSize(vehicle.hooksAt, body));
    addChild(hook, kHookZ);
  }
}

void Player::setTouchRect(int x, int y, int w, int h) {
  touchRect = ov::Rect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w),
                       static_cast<float>(h));
}

// True means the touch fell in this player's area, even if no hook could react to it.
bool Player::onTouchHandler(ov::Touch* touch) {
  if (!touchRect.containsPoint(touch->getLocation())) return false;
  for (const ov::RefPtr<Hook>& hook : hooks) {
    // Hooks are asked in order and the first that accepts ends the search, so one touch moves at
    // most one hook.
    if (!hook->onTouchHandler()) continue;
    // Read after the hook has handled the touch, so this is the state the touch led to.
    const int state = hook->getHookState();
    if (state == HOOK_PULL || state == HOOK_DROP) hero->setHeroState(HERO_NORMAL);
    break;
  }
  return true;
}

void Player::recordBijou(const ItemCatch& bijou) {
  // Jewels are counted from 0: the first bijou code gives jewel 0, the next one jewel 1.
  GameData::getInstance()->collectJewel(bijou.index - kFirstBijouCode);
}

// Decides what the hook's touch means from the item under its check rectangle. With no item there,
// only the closing call to the field is made.
void Player::hookCollisionHandler(Hook* hook) {
  ItemCatch* item = field().checkItemCollision(hook->getCheckRect());
  if (item != nullptr) {
    switch (item->kind) {
      case ITEM_BAFFLE:
        // A hook that breaks baffles is not pulled back: it clears the obstacle and goes on with
        // its drop.
        if (hook->getBreaksBaffle()) {
          field().addABomb(false, item->getPositionX(), item->getPositionY());
          item->removed = true;
          item->onMap = false;
        } else {
          showBaffleHint();
          // Nothing is held, so the hook comes back empty and hookPullEndHandler makes the miner
          // angry.
          hook->pullHook();
        }
        break;
      case ITEM_EXPLOSIVE:
        // The blast is a destroying one, unlike that of a broken baffle, and the hook returns
        // without a load.
        field().addABomb(true, item->getPositionX(), item->getPositionY());
        item->removed = true;
        hook->pullHook();
        break;
      case ITEM_BIJOU:
        // Recorded first, so the catch's own notification already carries it (the top bar
        // opens the next map on the change that shows the fourth jewel).
        recordBijou(*item);
        hook->holdItem(item);
        hook->pullHook();
        break;
      case ITEM_STONE:
        if (playerVehicle(vehicleType).stonesToValuables) {
          const int map = static_cast<int>(GameData::getInstance()->currentMap);
          // Stone 4 on map 2 becomes 4 + 98 + 10 x 2 = 122. The change comes before holdItem, so
          // the hook takes hold of the treasure rather than the stone.
          item->setIndex(item->index + kStoneToTreasureOffset + kTreasureCodesPerMap * map);
        }
        hook->holdItem(item);
        hook->pullHook();
        break;
      case ANIMAL_PLAIN:
      case ANIMAL_DIAMOND:
      case ANIMAL_CART: {
        auto* animal = dynamic_cast<Animal*>(item);
        // An animal may carry a bijou. It is recorded here because at the end of the pull only the
        // animal's own kind is looked at; unlike a bare bijou, such a catch is also paid.
        if (animal != nullptr && animal->isFull()) {
          const ItemCatch* load = animal->getItemCatched();
          if (load != nullptr && load->kind == ITEM_BIJOU) recordBijou(*load);
        }
        hook->holdItem(item);
        if (animal != nullptr) animal->setAnimalState(ANIMAL_CAUGHT);
        hook->pullHook();
        break;
      }
      default:
        hook->holdItem(item);
        hook->pullHook();
        break;
    }
    // Exactly 100 does not strain him. The item is still read here after the cases above may have
    // flagged it removed, so setting that flag must not free it at once.
    if (item->weight > kHeavyWeight) hero->setHeroState(HERO_STRENUOUS);
  }
  field().doNotCheckGoodsInGameScene();
}

// Settles the catch once the hook is home: the bag's bonus, the payment, the release, then the
// mood. The field is told to check its goods only after all of that, whether or not anything was
// caught.
void Player::hookPullEndHandler(Hook* hook) {
  ItemCatch* item = hook->getCatchedItem();
  if (item == nullptr) {
    hero->setHeroState(HERO_ANGRY);
  } else {
    GameData* data = GameData::getInstance();
    // Added to the item itself before its value is read, so the bonus counts for both the payment
    // and the laugh.
    if (item->kind == ITEM_LUCKY_BAG) item->value += LuckyBag::drawBonus(data->luckyBag);
    // Read before the hook lets go: the load may not outlive dropGoods().
    const int value = item->value;
    if (item->kind != ITEM_BIJOU) {
      // The product is cut to whole money: a value of 75 at a rate of 1.5 gives 112.5 and pays
      // 112. The laugh below goes by the unrated 75, so this catch only brings back the blink.
      addMoney(static_cast<int>(data->valueRate * static_cast<float>(value)));
    }
    hook->dropGoods();
    hero->setHeroState(value >= kLaughValue ? HERO_LAUGH : HERO_BLINK);
  }
  field().gotoCheckGoodsInGameScene();
}

void Player::addMoney(int amount) {
  MoneyAdd* popup = MoneyAdd::create();
  popup->setMoney(amount);
  popup->setPosition(kMoneyPopupAt);
  addChild(popup, kMoneyPopupZ);
  GameData* data = GameData::getInstance();
  data->playSoundEffect("add_money.wav");
  // Only in a contest, and only for a player not standing on the left, does money go to the second
  // total; in all other cases it goes to the first.
  if (data->gameMode == kContestMode && standType != STAND_LEFT) {
    data->roundMoneySecond += static_cast<unsigned>(amount);
  } else {
    data->roundMoney += static_cast<unsigned>(amount);
  }
  // Announced after the total has changed, so listeners read the new sum.
  data->dataChanged();
}

// Gives up the load of the first hook that holds one and sets off a non-destroying blast at its
// claw. One call frees one hook at most; false means no hook held anything.
bool Player::fireCatchedItem() {
  for (const ov::RefPtr<Hook>& hook : hooks) {
    if (!hook->isHoldItem()) continue;
    hook->dropGoods();
    const ov::Vec2 claw = hook->getHookPoint();
    field().addABomb(false, claw.x, claw.y);
    hero->setHeroState(HERO_NORMAL);
    return true;
  }
  return false;
}

// True also for a player without hooks.
bool Player::isHookClear() const {
  for (const ov::RefPtr<Hook>& hook : hooks) {
    if (hook->isHoldItem()) return false;
  }
  return true;
}

// With the same vehicle only the pull power is passed on. With a new one the miner and vehicle
// change their pictures, while the existing hooks stay and are reset.
void Player::datachangeHandler() {
  GameData* data = GameData::getInstance();
  if (data->equippedCar == vehicleType) {
    for (const ov::RefPtr<Hook>& hook : hooks) hook->setPowerRate(data->powerRate);
    return;
  }
  // Stored first, so a further change with the same vehicle takes the short way above.
  vehicleType = static_cast<int>(data->equippedCar);
  // Ends any running mood before the still frame is set; the request for a blink inside
  // setHeroIndex then changes nothing.
  hero->setHeroState(HERO_BLINK);
  hero->setHeroIndex(0);
  car->setCarIndex(static_cast<CarType>(vehicleType));
  for (const ov::RefPtr<Hook>& hook : hooks) hook->reset();
}

void Player::pause() {
  // The miner goes through his own pause, which also stops his picture.
  hero->pause();
  car->pause();
  for (const ov::RefPtr<Hook>& hook : hooks) hook->pause();
  ov::Node::pause();
}

void Player::resume() {
  hero->resume();
  car->resume();
  for (const ov::RefPtr<Hook>& hook : hooks) hook->resume();
  ov::Node::resume();
}

// A field set on the player comes before the running scene. The shared one finds no item when
// there is no scene, so a hook's check then counts as a miss.
PlayerField& Player::field() const {
  return playField != nullptr ? *playField : GameSceneField::shared();
}
