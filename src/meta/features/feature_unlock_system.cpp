/*
 * Builds one FeatureItem per collected definition, decides its starting state and carries out
 * later unlocks. Links are only recorded at first and are matched to items in Initialize, which
 * ends by raising OnInitialized so that listeners find finished items. From then on a locked
 * feature passes through AddPendingUnlockFeature to the pending list and leaves it in
 * UnlockFeature. The pending list holds raw pointers into the item map, so the two are always
 * cleared together.
 */
#include "meta/features/feature_unlock_system.h"

#include "defs/debug/debugger_system.h"
#include "defs/features/feature_unlock_config.h"

#include <algorithm>
#include <stdexcept>

namespace quorvane {

FeatureUnlockSystem::FeatureUnlockSystem(const FeatureUnlockConfig& config,
                                         const DebuggerSystem& debuggerSystem,
                                         PendingTutorials& menuTutorialSystem)
    : _config(config), _debuggerSystem(debuggerSystem), _menuTutorialSystem(menuTutorialSystem) {}

// Keeps the guid, not an item, so a link outlives the items and is applied again at every start.
void FeatureUnlockSystem::AddLinkedSystem(const Ref<FeatureItemData>& feature, IFeatureUnlockSystem& system) {
    if (!feature.IsEmpty())
        _links.push_back({feature.Guid(), &system});
}

void FeatureUnlockSystem::Initialize() {
    // A second start (the simulator's, after a game's) builds everything anew.
    _pendingUnlockFeatures.clear();
    _featureUnlockSystems.clear();
    _featureItems.clear();
    for (const Ref<FeatureItemData>& feature : _config.Collection()) {
        if (!feature)
            continue;
        const FeatureItemData& data = *feature;
        // Any one of three grounds is enough: the debugger's switch, the UNLOCKED type or a saved
        // guid. The first two do not add the guid to the saved list, so a feature opened only by
        // the debugger is locked again at a start without that switch.
        const bool unlocked = _debuggerSystem.IsFeatureUnlocked() ||
                              data.FeatureUnlockType() == FeatureUnlockType::UNLOCKED ||
                              std::find(_unlockedFeatureGuids.begin(), _unlockedFeatureGuids.end(),
                                        data.Guid()) != _unlockedFeatureGuids.end();
        if (!_featureItems.emplace(data.Guid(), std::make_unique<FeatureItem>(data, unlocked)).second)
            throw std::invalid_argument("the feature " + data.Guid() + " is in the collection twice");
    }
    // Runs after all items are built, since a link may name any of them; a link whose feature is
    // not in the collection is skipped.
    for (const Link& link : _links) {
        FeatureItem* item = GetFeatureItem(link.guid);
        if (!item)
            continue;
        _featureUnlockSystems[link.guid] = link.system;
        if (item->IsUnlocked())
            link.system->UnlockFeature(false);
    }
    OnInitialized();
}

FeatureItem* FeatureUnlockSystem::GetFeatureItem(std::string_view guid) const {
    const auto found = _featureItems.find(std::string(guid));
    return found == _featureItems.end() ? nullptr : found->second.get();
}

void FeatureUnlockSystem::AddPendingUnlockFeature(FeatureItem& featureItem) {
    if (std::find(_pendingUnlockFeatures.begin(), _pendingUnlockFeatures.end(), &featureItem) !=
        _pendingUnlockFeatures.end())
        return;
    // Stored before the event is raised, so a handler that reads the pending list already finds
    // the feature there.
    _pendingUnlockFeatures.push_back(&featureItem);
    OnPendingUnlockFeatureAdded(featureItem);
}

// The state changes first, so the linked system and the handlers of the status event see the
// feature as unlocked. While they run, its guid is not yet saved by this call, and a pending
// feature is still on the list.
void FeatureUnlockSystem::UnlockFeature(FeatureItem& featureItem) {
    const std::string& guid = featureItem.Data().Guid();
    featureItem.SetUnlocked(true);
    const auto linked = _featureUnlockSystems.find(guid);
    if (linked != _featureUnlockSystems.end())
        linked->second->UnlockFeature(true);
    if (!_debuggerSystem.IsTutorialIgnore())
        _menuTutorialSystem.AddPendingTutorial(guid);
    _unlockedFeatureGuids.push_back(guid);
    std::erase(_pendingUnlockFeatures, &featureItem);
}

}  // namespace quorvane
