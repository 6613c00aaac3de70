/*
 * Connects the cards tab event of each popup to one handler, which checks the preference, marks it
 * and queues the tutorial by the guid copied at construction.
 */
#include "meta/cards/hero_cards_tutorial_processor.h"

#include "defs/features/feature_unlock_config.h"
#include "engine/platform/preferences.h"
#include "meta/features/feature_item.h"

namespace quorvane {

HeroCardsTutorialProcessor::HeroCardsTutorialProcessor(const FeatureUnlockConfig& config,
                                                       PendingTutorials& menuTutorialSystem,
                                                       Preferences& preferences,
                                                       std::vector<HeroControlCardsTab*> heroControlPopups)
    : _menuTutorialSystem(menuTutorialSystem),
      _preferences(preferences),
      _heroControlPopups(std::move(heroControlPopups)),
      _tutorialGuid(config.HeroCardsTutorial().Guid()) {
    // Null entries are allowed and skipped, so a caller may pass a popup the menu does not have.
    for (HeroControlCardsTab* popup : _heroControlPopups)
        if (popup != nullptr)
            _connections += popup->OnCardsTabActivated().Connect([this] { OnCardsTabActivated(); });
}

void HeroCardsTutorialProcessor::OnCardsTabActivated() {
    // A missing key reads as 0, not shown yet. The handlers stay connected after the first time,
    // so this check stops the repeats.
    if (_preferences.GetInt(TUTORIAL_SHOWN_KEY, 0) == 1)
        return;
    // Setting a preference writes the file at once.
    _preferences.SetInt(TUTORIAL_SHOWN_KEY, 1);
    _menuTutorialSystem.AddPendingTutorial(_tutorialGuid);
}

}  // namespace quorvane
