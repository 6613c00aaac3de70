/*
 * Opens the normal menu on a profile that a setup component has first brought into the wanted
 * endless state. The component calls the game's own systems, and each step is skipped if its
 * result is already there, so opening the scene again repeats nothing.
 */
#include "app/scenes/endless_screens_scene.h"

#include "app/scenes/menu_scene.h"
#include "defs/features/feature_unlock_config.h"
#include "engine/base/log.h"
#include "engine/di/component_injection.h"
#include "engine/di/container.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "meta/endless/endless_mode_system.h"
#include "meta/endless/endless_ticket_system.h"
#include "meta/features/feature_unlock_system.h"

namespace quorvane {
namespace {

constexpr int kBestWave = 30;

// Sets the profile up as the scene is made, before the menu's presenters look at what was unlocked.
class EndlessScreensSetUp : public Component {
  public:
    EndlessScreensSetUp(FeatureUnlockSystem& features, const FeatureUnlockConfig& config,
                        EndlessModeSystem& endless, EndlessTicketSystem& tickets)
        : _features(features), _config(config), _endless(endless), _tickets(tickets) {}

    // The unlock comes first because it starts the cycle to which the best wave below belongs. A
    // missing feature entry or item skips only the unlock.
    void OnCreated() override {
        if (const FeatureItemData* endless = _config.EndlessModeFeature().Get())
            if (FeatureItem* item = _features.GetFeatureItem(endless->Guid()); item && !item->IsUnlocked()) {
                _features.UnlockFeature(*item);
                log::Info("[EndlessScreensScene] The endless mode is unlocked");
            }
        // Only ever raises the record: a best wave of 12 becomes 30, while one of 45 stays.
        if (_endless.BestWaveInCycle() < kBestWave) {
            _endless.ApplyRunResult(kBestWave);
            log::Info("[EndlessScreensScene] The cycle's best wave is raised to {}", kBestWave);
        }
        if (_tickets.HasTickets()) {
            _tickets.SetAmount(0);
            log::Info("[EndlessScreensScene] Today's endless tickets are spent");
        }
    }

  private:
    FeatureUnlockSystem& _features;
    const FeatureUnlockConfig& _config;
    EndlessModeSystem& _endless;
    EndlessTicketSystem& _tickets;
};

}  // namespace

// The setup node has to be added before the menu is built, or the menu would read the old profile.
void BuildEndlessScreensScene(Scene& scene, di::Container& container) {
    Node& setUp = scene.CreateNode("EndlessScreensSetUp");
    di::AddComponent<EndlessScreensSetUp>(setUp, container);
    BuildMenuScene(scene, container);
}

}  // namespace quorvane
