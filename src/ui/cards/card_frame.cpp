/*
 * Builds the frame sprite from a rarity's two colours, or falls back to "ui/card" when the config
 * has no data for it.
 */
#include "ui/cards/card_frame.h"

#include "ui/kit/card_tile.h"

namespace quorvane {

std::string CardFrameOf(const RarityConfig& rarityConfig, RarityType rarity) {
    const RarityData* data = rarityConfig.GetRarityData(rarity);
    return data == nullptr ? "ui/card" : kit::CardFrameSprite(data->GetColor(), data->FillColor());
}

}  // namespace quorvane
