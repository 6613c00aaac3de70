#pragma once
// The chest popup of the developer menu, over cards of its own rather than the player's collection: the
// chest standing in the frame, the row in which the drawn cards pop in, and the two cards it draws. The
// cards take their frames and colours from the content's rarities, and a new card is announced with the
// project's toast in place of its unlock screen, so the reveal can be judged without touching a profile.

#include "defs/cards/unit_card_item_data.h"
#include "engine/scene/component.h"
#include "meta/economy/chest_opening.h"
#include "ui/rewards/shown_card.h"
#include "ui/rewards/ui_reward_chest.h"

#include <cstddef>

namespace quorvane {

class EconomyAnalytics;
class InventorySystem;
class Node;
class NotificationService;
class RarityConfig;
class RarityData;
struct Theme;

class ShellChestCards : public Component, public ChestCards, public IUnitCardUnlockScreens {
  public:
    ShellChestCards(const RarityConfig& rarities, NotificationService& notifications);

    // The first chest holds the knight as a new card; later ones alternate the archer, new until it is
    // unlocked, and three knights.
    ChestRewardItem OpenChest(const ChestData& chest) override;
    const InventoryItemData* MaterialOf(const UnitCardItemData& card) const override;
    void UnlockItem(const UnitCardItemData& card) override;
    void ShowUnitCardItemUnlock(const UnitCardItemData& card,
                                std::function<void(const std::string&)> onClosed) override;

    ShownCard Shown(const UnitCardItemData& card) const;
    const RarityData* RarityOf(const UnitCardItemData& card) const;

  private:
    const RarityConfig& _rarities;
    NotificationService& _notifications;
    UnitCardItemData _knight, _archer;
    UnitCardMaterialItemData _dust;
    std::size_t _draws = 0;
    bool _archerUnlocked = false;
};

UIRewardChest& BuildShellRewardChest(Node& parent, const Theme& theme, ShellChestCards& cards,
                                     InventorySystem& inventory, EconomyAnalytics& analytics);

}  // namespace quorvane
