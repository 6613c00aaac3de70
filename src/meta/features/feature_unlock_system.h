#pragma once
// The run-time menu features, one per feature of the collection, the saved list of unlocked guids and the
// features waiting to be announced. Processors, one per kind of rule, put locked features on the pending
// list; the menu announces each and then calls UnlockFeature, which switches on the feature's linked
// system and makes its tutorial pending. Pending lives in memory only: at the next start the processors
// find the still-locked features again.

#include "engine/base/event.h"
#include "engine/base/ordered_map.h"
#include "meta/features/feature_item.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

class DebuggerSystem;
class FeatureUnlockConfig;
template <class T>
class Ref;

class FeatureUnlockSystem {
  public:
    FeatureUnlockSystem(const FeatureUnlockConfig& config, const DebuggerSystem& debuggerSystem,
                        PendingTutorials& menuTutorialSystem);
    FeatureUnlockSystem(const FeatureUnlockSystem&) = delete;
    FeatureUnlockSystem& operator=(const FeatureUnlockSystem&) = delete;

    // Before Initialize, in linking order (daily rewards, patrol rewards, daily streak quest, heroes,
    // arena, endless mode); an empty slot links nothing.
    void AddLinkedSystem(const Ref<FeatureItemData>& feature, IFeatureUnlockSystem& system);
    // Once every save is loaded: builds the items, switches on the linked systems of unlocked features,
    // then raises OnInitialized for the processors. Throws std::invalid_argument at a repeated guid. Items
    // and the pending list of an earlier start are dropped.
    void Initialize();

    // Null when no feature has the guid, or before Initialize.
    FeatureItem* GetFeatureItem(std::string_view guid) const;
    const OrderedMap<std::string, std::unique_ptr<FeatureItem>>& FeatureItems() const {
        return _featureItems;
    }

    // A feature already pending is not added again.
    void AddPendingUnlockFeature(FeatureItem& featureItem);
    std::vector<FeatureItem*> GetPendingUnlockFeatures() const { return _pendingUnlockFeatures; }
    // Also for an unlocked feature: its system and tutorial are told again and its guid appended again.
    void UnlockFeature(FeatureItem& featureItem);

    // The game record's list: assigned on load, appended to by every unlock.
    std::vector<std::string>& UnlockedFeatureGuids() { return _unlockedFeatureGuids; }

    Event<> OnInitialized;
    Event<FeatureItem&> OnPendingUnlockFeatureAdded;

  private:
    struct Link {
        std::string guid;
        IFeatureUnlockSystem* system;
    };

    const FeatureUnlockConfig& _config;
    const DebuggerSystem& _debuggerSystem;
    PendingTutorials& _menuTutorialSystem;
    std::vector<Link> _links;
    OrderedMap<std::string, IFeatureUnlockSystem*> _featureUnlockSystems;
    std::vector<FeatureItem*> _pendingUnlockFeatures;
    // Items live at stable addresses: alerts and buttons keep pointers to them.
    OrderedMap<std::string, std::unique_ptr<FeatureItem>> _featureItems;
    std::vector<std::string> _unlockedFeatureGuids;
};

}  // namespace quorvane
