// What catching an item does; the player reads an item's kind to decide what a catch means.
#pragma once

enum ItemKind {
  ITEM_VALUABLE = 0,   // carried in and paid
  ITEM_BAFFLE = 1,     // stops the hook unless the vehicle's hook breaks baffles
  ITEM_EXPLOSIVE = 2,  // goes off with a destroying blast; other destroying blasts set it off
  // 3 is not used.
  ITEM_LUCKY_BAG = 4,  // carried in and paid a random bonus on top
  ITEM_DIAMOND = 5,    // carried in and paid; carts pick it up
  ITEM_BIJOU = 6,      // carried in, pays nothing, recorded as one of the map's jewels
  ITEM_STONE = 7,      // carried in and paid; vehicle 4 turns it into a valuable
  ANIMAL_PLAIN = 8,    // a walking animal
  ANIMAL_DIAMOND = 9,  // a walking animal carrying a diamond
  ANIMAL_CART = 10,    // a walking animal pushing a cart that picks up diamonds and jewels
};
