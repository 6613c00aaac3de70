#pragma once
// The menu's daily rewards and patrol: their floating buttons on the home page and their popups.

namespace quorvane {

class IRewardedAds;
class IRewardedAnalytics;
class ISkipIts;
class Node;
struct HomePageParts;
class UIMenuSceneNavigation;
namespace di {
class Container;
}

// The rewarded services pay for the daily rewards' double claim; without them it is not offered.
void BuildMenuLiveOps(const HomePageParts& home, Node& safe, di::Container& container,
                      UIMenuSceneNavigation& navigation, IRewardedAds* ads,
                      IRewardedAnalytics* rewardedAnalytics, ISkipIts* skipIts);

}  // namespace quorvane
