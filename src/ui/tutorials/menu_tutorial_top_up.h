#pragma once
// What a tutorial whose taught action costs something gives the player first: enough of each price line
// to pay once, straight into the inventory, without a reward display or an economy event.

namespace quorvane {

class InventorySystem;
struct PriceData;

// Raises the held amount of the line's item to its price; a line already covered, or without an item, is
// left alone.
void TopUpPrice(InventorySystem& inventory, const PriceData& price);

}  // namespace quorvane
