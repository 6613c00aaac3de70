#pragma once
// A unit card's page, opened from the card lists: its details, the material gathered for the next level,
// the price and the level-up, and the one-time unlock reward. A level-up pulses the level and every
// number that grew; reaching a rune's level opens the rune's popup, and a tap on a rune tells about it.
// Closing the page clears the card's new mark.

#include "engine/tween/tween_handle.h"
#include "ui/cards/ui_unit_card_info_popup.h"
#include "ui/popups/collectible_control_popup.h"

#include <functional>

namespace quorvane {

class InventoryItem;
class StaticStatSystem;
class InventorySystem;
class UICollectibleAmountElement;
class UICollectibleRewardButton;
class UIMultiPriceView;
class UINotEnoughCoinsPopup;
class UnitCardConfig;
class UnlockBossChestRuneModifier;
class VantorAnalyticsEvents;

// What the page asks of the rune popup: the rune reached by a level-up, flying into its badge, and the
// rune tapped, with the card's progress towards it. Levels are numbers from 1.
class IRunePopup {
  public:
    virtual ~IRunePopup() = default;
    virtual void ShowUnlock(const UnlockBossChestRuneModifier& rune, const std::string& cardTitle,
                            int requiredLevel, RectTransform* target) = 0;
    virtual void ShowInfo(const UnlockBossChestRuneModifier& rune, const std::string& cardTitle,
                          int cardLevel, int requiredLevel) = 0;
};

class UIUnitCardControlPopup final : public UIUnitCardInfoPopup,
                                     public ICollectibleControlPopup<UnitCardItem> {
  public:
    struct ControlParts {
        UIButtonClick& upgradeButton;
        Node& footerContainer;
        UIMultiPriceView& multiPriceView;
        UICollectibleAmountElement* collectibleAmountElement = nullptr;
        UICollectibleRewardButton& rewardButton;
        Node* levelScaleTarget = nullptr;
        IRunePopup* runeUnlockPopup = nullptr;
    };
    struct Systems {
        const UnitCardConfig& unitCardConfig;
        InventorySystem& inventorySystem;
        VantorAnalyticsEvents& vantorAnalyticsEvents;
        UINotEnoughCoinsPopup* notEnoughCoinsPopup = nullptr;
        StaticStatSystem* staticStatSystem = nullptr;  // without it the rows show no change
    };
    // A level-up swells the level to this and back, each way over the duration, twice.
    static constexpr float LEVEL_SCALE_PUNCH = 1.1f;
    static constexpr float LEVEL_SCALE_DURATION = 0.3f;

    UIUnitCardControlPopup(CollectibleInfoParts info, Parts parts, ControlParts control,
                           UnitCardSystem& unitCardSystem, const RarityConfig& rarityConfig, Systems systems);

    void SetItem(UnitCardItem& item) override { UIUnitCardInfoPopup::SetItem(item); }

  protected:
    void SetupView() override;
    void RefreshLevel(UnitCardItem& collectibleItem, bool animated) override;
    void RefreshStatsView(bool animated) override;
    void OnShow() override;
    void OnHide() override;

  private:
    bool IsPowerUp() const;
    void RefreshAmount();
    void RefreshRewardButton();
    void OnUpgrade();

    ControlParts _control;
    Systems _systems;
    InventoryItem* _materialItem = nullptr;
    TweenHandle _levelScaleTween;
    Connections _listeners;
    Connection _statsRefreshed;
};

}  // namespace quorvane
