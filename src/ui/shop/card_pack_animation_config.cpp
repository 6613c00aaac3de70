/*
 * Looks up skins by rarity, registers the config kind with its content folder, and checks loaded
 * configs for missing rarities. Lookup does not fail on an incomplete list but falls back, so the
 * check is what brings a gap to light. Both walk the same two lists and compare the same rarity
 * field.
 */
#include "ui/shop/card_pack_animation_config.h"

#include "engine/content/content_database.h"
#include "engine/content/kind_registry.h"
#include "engine/content/record_binding.h"

#include <fmt/format.h>

namespace quorvane {
namespace {

// Works for both skin types because each has a rarity field. The first match wins, so a later
// duplicate is never returned. With skins for RARE and COMMON in that order, asking for EPIC gives
// the RARE one.
template <class Skin>
const Skin& FindSkin(const std::vector<Skin>& skins, RarityType rarity) {
    for (const Skin& skin : skins)
        if (skin.rarity == rarity)
            return skin;
    // Static, so the returned reference stays valid after the call; each skin type gets its own.
    static const Skin fallback;
    return skins.empty() ? fallback : skins.front();
}

// The rarities the check demands; one left out here would go unchecked.
constexpr RarityType kRarities[] = {RarityType::COMMON, RarityType::RARE, RarityType::EPIC,
                                    RarityType::LEGENDARY};

}  // namespace

const CardPackSkinData& CardPackAnimationConfig::GetPackSkin(RarityType rarity) const {
    return FindSkin(_packSkins, rarity);
}

const CardRevealSkinData& CardPackAnimationConfig::GetCardSkin(RarityType rarity) const {
    return FindSkin(_cardSkins, rarity);
}

// Collects all gaps instead of stopping at the first: a config with only COMMON and RARE pack
// skins yields two packSkins errors, for EPIC and LEGENDARY, and one with both lists empty yields
// eight. An empty result means no gap; duplicates are not reported.
std::vector<ContentError> CheckCardPackAnimationRules(const ContentDatabase& content) {
    std::vector<ContentError> errors;
    for (const CardPackAnimationConfig* config : content.All<CardPackAnimationConfig>()) {
        // The folder matches the one registered below, so the error points at the asset by its
        // place in the content.
        const std::string file = fmt::format("shop/card_pack_animations/{}", content.GuidOf(config));
        const auto has = [](const auto& skins, RarityType rarity) {
            for (const auto& skin : skins)
                if (skin.rarity == rarity)
                    return true;
            return false;
        };
        for (RarityType rarity : kRarities) {
            if (!has(config->PackSkins(), rarity))
                errors.push_back({ContentErrorKind::OutOfRange, file, "packSkins",
                                  fmt::format("expected a pack skin of rarity {}", ToString(rarity))});
            if (!has(config->CardSkins(), rarity))
                errors.push_back({ContentErrorKind::OutOfRange, file, "cardSkins",
                                  fmt::format("expected a card skin of rarity {}", ToString(rarity))});
        }
    }
    return errors;
}

void RegisterCardPackAnimationKinds(KindRegistry& kinds) {
    kinds.Register<CardPackAnimationConfig>();
    // Registering the type and binding its folder are separate steps.
    kinds.AddFolder<CardPackAnimationConfig>("shop/card_pack_animations");
}

}  // namespace quorvane
