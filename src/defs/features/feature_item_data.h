#pragma once
// One gated menu feature as authored (content/features/): its identity, its label and icon, how it comes
// to be unlocked, and whether its unlock is announced with a popup. Buttons, tabs and tutorials that
// stand for a feature look its run-time item up by this guid.

#include "engine/content/asset_names.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <cstdint>
#include <string>

namespace quorvane {

enum class FeatureUnlockType : std::int32_t {
    UNLOCKED = 0,  // open from the start
    LEVEL_REQUIREMENT = 1,
    MANUAL = 2,  // by the feature's own rule, or by other code
    DISABLED = 3,
    STAGE_COMPLETE_REQUIREMENT = 4,
    OFFER_ENABLED = 5,
};
BOOST_DESCRIBE_ENUM(FeatureUnlockType, UNLOCKED, LEVEL_REQUIREMENT, MANUAL, DISABLED,
                    STAGE_COMPLETE_REQUIREMENT, OFFER_ENABLED)

class FeatureItemData {
  public:
    const std::string& Guid() const { return _guid; }
    // May hold line breaks, for two-line labels.
    const std::string& Title() const { return _title; }
    const SpriteName& Icon() const { return _icon; }
    quorvane::FeatureUnlockType FeatureUnlockType() const { return _featureUnlockType; }
    // 0-based player level, for LEVEL_REQUIREMENT.
    int LevelIndex() const { return _levelIndex; }
    // 0-based stage index, for STAGE_COMPLETE_REQUIREMENT.
    int StageIndex() const { return _stageIndex; }
    // The guid of the offer whose qualifying unlocks the feature, for OFFER_ENABLED; the offers are a
    // later layer's, so the feature names its offer rather than holding it.
    const std::string& OfferData() const { return _offerData; }

    // Features open from the start or disabled are never announced.
    bool ShowPopup() const;
    bool ForceEventQueueInFront() const { return _showPopup && _forceEventQueueInFront; }
    // The title's words joined by single spaces.
    std::string SingleLineTitle() const;
    std::string UnlockRequirementMessage() const;
    std::string UnlockAtRequirementMessage() const;

    // Which fields an editor shows.
    bool ShowPopupSetting() const;
    bool ShowForceEventQueueInFront() const { return ShowPopupSetting() && _showPopup; }
    bool IsLevelUnlock() const { return _featureUnlockType == FeatureUnlockType::LEVEL_REQUIREMENT; }
    bool IsStageUnlock() const { return _featureUnlockType == FeatureUnlockType::STAGE_COMPLETE_REQUIREMENT; }
    bool IsOfferUnlock() const { return _featureUnlockType == FeatureUnlockType::OFFER_ENABLED; }

  private:
    std::string _guid;  // "feature.hard_mode"
    std::string _title;
    SpriteName _icon;
    bool _showPopup = false;
    bool _forceEventQueueInFront = false;
    quorvane::FeatureUnlockType _featureUnlockType = FeatureUnlockType::UNLOCKED;
    int _levelIndex = 0;
    int _stageIndex = 0;
    std::string _offerData;  // "offer.key_bundle"
    BOOST_DESCRIBE_CLASS(FeatureItemData, (), (), (),
                         (_guid, _title, _icon, _showPopup, _forceEventQueueInFront, _featureUnlockType,
                          _levelIndex, _stageIndex, _offerData))
};

}  // namespace quorvane
