/*
 * Chooses a hero's modifier list by cohort, then cuts it by level.
 */
#include "meta/cards/hero_modifier_resolver.h"

#include "core/remote_config/card_pack_variant.h"

namespace quorvane {

ModifierList HeroModifierResolver::GetModifiers(const HeroItemData& data) const {
    if (_cardPackVariantProvider.IsCohortB() || data.LegacyModifiers() == nullptr)
        return data.Modifiers();
    return data.LegacyModifiers()->Modifiers();
}

ModifierList HeroModifierResolver::GetUnlockedModifiers(const HeroItemData& data, int level) const {
    // The choice comes first, so the own and the legacy list pass through the same level filter.
    return BaseCollectibleItemData::GetUnlockedModifiers(GetModifiers(data), level, data.LevelRequirements());
}

}  // namespace quorvane
