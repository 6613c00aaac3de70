#pragma once
// The card-pack opening, built in code: the stage on which a pack drops and splits and its card comes
// into view (shared by the opening popup and the animation preview), and the opening popup itself.

#include "core/sound/sound_data.h"
#include "ui/kit/theme.h"
#include "ui/rewards/ui_purchase_button.h"

#include <glm/vec2.hpp>

namespace quorvane {

class CardPackAnimationConfig;
class CardPackVariantProvider;
class ChestCards;
class EconomyAnalytics;
class IShownCards;
class IUnitCardUnlockScreens;
class InventorySystem;
class Node;
class UICardPackOpenAnimation;
class UICardRevealAnimation;
class UIRewardCardPack;
class UIRewardChest;
class UIUnitCardRewardElement;

struct CardPackStageParts {
    Node& root;
    UICardPackOpenAnimation& pack;
    UICardRevealAnimation& reveal;
    UIUnitCardRewardElement& card;
    Node& cardFace;  // what a flip turns
};

// Centred on the parent; `impactTarget` is shaken and zoomed at the split when the skin asks for it.
CardPackStageParts BuildCardPackStage(Node& parent, const Theme& theme, const CardPackAnimationConfig& config,
                                      Node* impactTarget = nullptr, float cardScale = 1.0f);

// A unit card's face as a pack shows it: its frame, picture and title, how many, and the new mark.
UIUnitCardRewardElement& BuildPackCardFace(Node& parent, const Theme& theme, glm::vec2 size);

struct RewardCardPackSetup {
    const CardPackAnimationConfig& config;
    ChestCards& cards;
    InventorySystem& inventory;
    EconomyAnalytics& analytics;
    IUnitCardUnlockScreens& unlockScreens;
    const IShownCards& shownCards;
    const CardPackVariantProvider* cohort = nullptr;
    const UIPurchaseButton::Systems* purchases = nullptr;  // no secondary purchase without them
    SoundData flipSfx{{"flip"}, 0.9f};
    SoundData appearSfx{{"pack_split"}, 1.0f};
};

UIRewardCardPack& BuildRewardCardPackPopup(Node& parent, const Theme& theme,
                                           const RewardCardPackSetup& setup);

// The chest opening popup, for chests of the chest kind: the same controls and grid as the pack's.
UIRewardChest& BuildRewardChestPopup(Node& parent, const Theme& theme, const RewardCardPackSetup& setup);

}  // namespace quorvane
