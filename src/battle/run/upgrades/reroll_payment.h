#pragma once
// The rules of every reroll button, whatever a reroll does where it is offered (the level-up offer, the
// hand, the mini-games, the arena): whether the button shows, which price it wears, how many rerolls it
// says are left, and the payment of a press. A free reroll is taken first; else a skip-it token pays;
// else a rewarded video, and only a video that paid takes a rewarded reroll and rerolls. The view keeps
// the button from being pressed again while a payment is open.

#include "engine/base/event.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace quorvane {

class EconomyAnalytics;
class IAdsService;
class RerollSystem;
class SkipItSystem;
class VantorAnalyticsEvents;

// Each reroll button's placement, which names its rewarded video and its reports.
struct RerollPlacements {
    static constexpr std::string_view Upgrades = "upgrades_reroll";         // the level-up offer
    static constexpr std::string_view AllCards = "cards_reroll_all";        // the whole hand
    static constexpr std::string_view MysteryShop = "mystery_shop_reroll";  // the mystery card shop
    static constexpr std::string_view BossChest = "runes_upgrades_reroll";  // the boss chest's runes
    static constexpr std::string_view Arena = "arena_upgrades_reroll";      // the arena's offer
};

class RerollPayment {
  public:
    enum class PriceMark { Free, SkipIt, Video };

    // The placement names the rewarded video and the button in the reports ("upgrades_reroll").
    RerollPayment(std::string adsPlacementName, RerollSystem& rerollSystem, IAdsService& adsService,
                  SkipItSystem& skipItSystem, VantorAnalyticsEvents& analytics, EconomyAnalytics& economy);
    RerollPayment(const RerollPayment&) = delete;
    RerollPayment& operator=(const RerollPayment&) = delete;

    const std::string& AdsPlacementName() const { return _adsPlacementName; }
    bool HasUnlimitedRvRerolls() const;
    // The place allows it, rerolls remain, and one can be paid for now.
    bool CanShowButton(bool placeAllows) const;
    PriceMark GetPriceMark() const;
    // "Left: {0}", or none while the text hides.
    std::optional<std::string> RemainingText() const;
    // The monetisation impression, once per showing of the view.
    void TrackImpression();
    void ForgetImpression() { _impressionTracked = false; }

    bool IsPaying() const { return _isPaying; }
    // Pays for one reroll and then performs it; onSettled follows every outcome, paid or not.
    void Pay(std::function<void()> performReroll, std::function<void()> onSettled);

  private:
    void OnVideoRewarded(bool success, const std::function<void()>& performReroll,
                         const std::function<void()>& onSettled);

    std::string _adsPlacementName;
    RerollSystem& _rerollSystem;
    IAdsService& _adsService;
    SkipItSystem& _skipItSystem;
    VantorAnalyticsEvents& _analytics;
    EconomyAnalytics& _economy;
    bool _impressionTracked = false;
    bool _isPaying = false;
    // A video's answer may come after the button is gone.
    std::shared_ptr<RerollPayment*> _self = std::make_shared<RerollPayment*>(this);
};

}  // namespace quorvane
