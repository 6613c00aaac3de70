#pragma once
// The authored pacing of advertisements. The items and the offer are named by guid, because their kinds
// belong to the rules above this layer, which resolve them.

#include <boost/describe/class.hpp>

#include <string>

namespace quorvane {

class KindRegistry;

struct AdsConfig {
    std::string guid;
    std::string noAdsItemData;  // holding any of it switches interstitials off
    std::string skipItItemData;
    int interstitialMinDaysSinceInstall = 0;
    int interstitialMinStageIndex = 0;
    int interstitialWinsPerShow = 3;
    int arenaInterstitialWinsPerShow = 2;
    float interstitialCooldownSeconds = 180;
    std::string interstitialChoiceOfferData;
};
BOOST_DESCRIBE_STRUCT(AdsConfig, (),
                      (guid, noAdsItemData, skipItItemData, interstitialMinDaysSinceInstall,
                       interstitialMinStageIndex, interstitialWinsPerShow, arenaInterstitialWinsPerShow,
                       interstitialCooldownSeconds, interstitialChoiceOfferData))

// The folder "ads".
void RegisterAdsKinds(KindRegistry& kinds);

}  // namespace quorvane
