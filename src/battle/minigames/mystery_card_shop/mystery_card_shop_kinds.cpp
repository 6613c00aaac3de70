/*
 * Registers the shop's config type with the kind registry and names the content folder that
 * belongs to it, keyed by type.
 */
#include "battle/minigames/mystery_card_shop/mystery_card_shop_kinds.h"

#include "battle/minigames/mystery_card_shop/mystery_card_shop_config.h"
#include "engine/content/kind_registry.h"
#include "engine/content/record_binding.h"

namespace quorvane {

void RegisterMysteryCardShopKinds(KindRegistry& kinds) {
    kinds.Register<MysteryCardShopConfig>();
    kinds.AddFolder<MysteryCardShopConfig>("minigames/mystery_card_shop");
}

}  // namespace quorvane
