// How a purchase in the store ended.
#pragma once

enum class PurchaseResult {
  Bought,          // the price was taken and the item added to the stock
  NotEnoughGold,   // the gold is short of the price; nothing changed
  NotSoldForGold,  // gold packs are paid with real money through the platform; nothing changed
};
