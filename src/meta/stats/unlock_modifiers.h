#pragma once
// Modifiers that add no number: one unlocks a boss-chest rune for every run, one holds the place of a
// bonus still to come, so that a level can show it before it exists.

#include "engine/content/asset_names.h"
#include "engine/content/ref.h"
#include "meta/stats/base_modifier.h"

#include <string>
#include <utility>

namespace quorvane {

class BaseGameplayUpgrade;

class UnlockBossChestRuneModifier : public BaseModifier {
  public:
    UnlockBossChestRuneModifier() = default;
    explicit UnlockBossChestRuneModifier(const BaseGameplayUpgrade* rune);
    const BaseGameplayUpgrade* Rune() const { return _rune.Get(); }
    bool IsRuneAssigned() const { return _rune.Get() != nullptr; }
    // Empty without a rune.
    SpriteName Icon() const;
    void Apply(StaticStatSystem& system) const override;
    std::string GetDescription() const override;

  private:
    Ref<BaseGameplayUpgrade> _rune;
    BOOST_DESCRIBE_CLASS(UnlockBossChestRuneModifier, (BaseModifier), (), (), (_rune))
};

class UpcomingModifier : public BaseModifier {
  public:
    UpcomingModifier() = default;
    explicit UpcomingModifier(std::string description) : _description(std::move(description)) {}
    void Apply(StaticStatSystem&) const override {}
    std::string GetDescription() const override { return _description + " (Soon)"; }

  private:
    std::string _description;
    BOOST_DESCRIBE_CLASS(UpcomingModifier, (BaseModifier), (), (), (_description))
};

}  // namespace quorvane
