#pragma once
// The quest views built from the kit: the home page's strip of the quest chain, the daily streak event's
// button and its popup with the points bar.

#include <functional>

namespace quorvane {

class DailyStreakQuestSystem;
class FeatureUnlockSystem;
class MetaQuestSystem;
class Node;
class RectTransform;
class Reward;
class UIDailyStreakQuestPopup;
class UIMenuHeader;
class UIMenuSceneNavigation;
class UIMetaQuestProgressItem;
class UIRewardFloating;
struct Theme;

// The element of one reward inside a parent, as the rewards factory makes it.
using QuestRewardElement = std::function<RectTransform&(Node& parent, const Reward& reward)>;

UIMetaQuestProgressItem& BuildMetaQuestStrip(Node& slot, const Theme& theme, MetaQuestSystem& quests,
                                             UIRewardFloating& floating);

void BuildDailyStreakQuestButton(Node& slot, const Theme& theme, FeatureUnlockSystem& features,
                                 DailyStreakQuestSystem& streak, UIMenuSceneNavigation& navigation);

UIDailyStreakQuestPopup& BuildDailyStreakQuestPopup(Node& parent, const Theme& theme,
                                                    DailyStreakQuestSystem& streak, UIMenuHeader* header,
                                                    QuestRewardElement createReward,
                                                    UIRewardFloating& floating);

}  // namespace quorvane
