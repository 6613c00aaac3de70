#pragma once
// The item, purchase and rarity definitions, and the content folders that hold them.

namespace quorvane {

class KindRegistry;

// items/, inventory/, purchases/, purchase_lists/, purchase_buttons/, chests/, rarities/, rarity_configs/.
void RegisterItemsKinds(KindRegistry& kinds);

}  // namespace quorvane
