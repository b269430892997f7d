// Lists are walked by index and erased in place, because a blast appends the bombs of the
// explosives it sets off to the very list being walked.
#include "game/items/BlastPass.h"

#include "game/items/Animal.h"
#include "game/items/Bomb.h"
#include "game/items/ItemKind.h"
#include "game/items/ValuableThing.h"

namespace {

// Takes an entry out of its list and off the field; the local reference outlives both.
template <class T>
void takeAway(std::vector<ov::RefPtr<T>>& list, std::size_t& i) {
  const ov::RefPtr<T> entry = list[i];
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
  entry->removeFromParentAndCleanup(true);
  --i;
}

void blast(const Bomb& bomb, std::vector<ov::RefPtr<ValuableThing>>& valuables,
           std::vector<ov::RefPtr<Animal>>& animals, const BlastPass::AddBomb& addABomb) {
  for (std::size_t i = 0; i < valuables.size(); ++i) {
    ValuableThing* valuable = valuables[i].get();
    if (!valuable->onMap || !bomb.checkCollision(valuable)) continue;
    if (valuable->kind == ITEM_EXPLOSIVE && addABomb) {
      addABomb(true, valuable->getPositionX(), valuable->getPositionY());
    }
    valuable->removed = true;
    takeAway(valuables, i);
  }
  for (std::size_t i = 0; i < animals.size(); ++i) {
    Animal* animal = animals[i].get();
    if (!animal->onMap || !bomb.checkCollision(animal)) continue;
    animal->removed = true;
    takeAway(animals, i);
  }
}

}  // namespace

void BlastPass::run(std::vector<ov::RefPtr<Bomb>>& bombs,
                    std::vector<ov::RefPtr<ValuableThing>>& valuables,
                    std::vector<ov::RefPtr<Animal>>& animals, const AddBomb& addABomb) {
  for (std::size_t i = 0; i < bombs.size(); ++i) {
    // Held by reference: addABomb may grow the list and move its entries.
    const ov::RefPtr<Bomb> bomb = bombs[i];
    if (bomb->finished) {
      takeAway(bombs, i);
    } else if (bomb->destroying && !bomb->applied) {
      blast(*bomb, valuables, animals, addABomb);
      bomb->applied = true;
    }
  }
}
