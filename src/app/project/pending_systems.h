#pragma once
// What the systems of later work will answer, until they land: every player on the first level, never in
// an endless run, no card or equipment to show in a reward list, and no offer running. These are exactly
// what a new install reports, so each rule that asks behaves as it will for a player who has none of it
// yet. Each goes when its system is bound in its place.

#include "core/analytics/player_progress.h"
#include "meta/cards/unit_card_heroes.h"
#include "ui/ads/offer_popup.h"
#include "ui/rewards/shown_card.h"

namespace quorvane {

class FirstPlayerLevel final : public IPlayerLevel {
  public:
    int LevelIndex() const override { return 0; }
};

class NoEndlessRun final : public IEndlessRunProgress {
  public:
    bool IsEndlessRun() const override { return false; }
    int CycleNumber() const override { return 0; }
    int RunAttempt() const override { return 0; }
    int WaveReached() const override { return 0; }
};

class NoShownCards final : public IShownCards {
  public:
    std::optional<ShownCard> FindCard(const std::string&) const override { return std::nullopt; }
    std::optional<ShownEquipment> CreateEquipmentItem(const std::string&) const override {
        return std::nullopt;
    }
};

// No hero brings a unit card, so only the cards unlocked by default and by rewards are collected.
class NoUnitCardHeroes final : public IUnitCardHeroes {
  public:
    std::vector<const HeroItemData*> Heroes() const override { return {}; }
    bool IsUnlocked(const HeroItemData&) const override { return false; }
    Event<const HeroItemData&>& OnHeroUnlocked() override { return _unlocked; }

  private:
    Event<const HeroItemData&> _unlocked;
};

class NoRunningOffers final : public IOfferSystem {
  public:
    IOffer* GetOffer(std::string_view) override { return nullptr; }
    void MarkShown(IOffer&) override {}
};

}  // namespace quorvane
