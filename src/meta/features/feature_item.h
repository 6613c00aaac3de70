#pragma once
// A gated menu feature: its authored definition, found by guid, and its run-time unlock state, which
// announces every change so that alerts and buttons follow it.

#include "engine/base/event.h"
#include "engine/content/asset_names.h"

#include <boost/describe/class.hpp>

#include <string>

namespace quorvane {

struct FeatureItemData {
    std::string guid;  // "feature.hard_mode"
    std::string title;
    SpriteName icon;
    bool showPopup = false;               // the unlock is announced by the feature unlock popup
    bool forceEventQueueInFront = false;  // that popup goes to the head of the menu's event queue

    bool ForceEventQueueInFront() const { return showPopup && forceEventQueueInFront; }
};
BOOST_DESCRIBE_STRUCT(FeatureItemData, (), (guid, title, icon, showPopup, forceEventQueueInFront))

class FeatureItem {
  public:
    explicit FeatureItem(const FeatureItemData& data) : _data(data) {}
    FeatureItem(const FeatureItem&) = delete;
    FeatureItem& operator=(const FeatureItem&) = delete;

    const FeatureItemData& Data() const { return _data; }
    bool IsUnlocked() const { return _isUnlocked; }
    // Raises OnFeatureItemStatusChanged only when the state changes.
    void SetUnlocked(bool unlocked);

    Event<const FeatureItem&> OnFeatureItemStatusChanged;

  private:
    const FeatureItemData& _data;
    bool _isUnlocked = false;
};

}  // namespace quorvane
