#pragma once
// Queues the hero cards tutorial the first time a hero control popup switches its cards tab on, once per
// installation: the mark is a preference saved at once, so the tutorial is queued at most once whether or
// not it then runs, and again only after the preferences are gone.

#include "engine/base/event.h"

#include <string>
#include <vector>

namespace quorvane {

class FeatureUnlockConfig;
class PendingTutorials;
class Preferences;

// What the tutorial needs of a hero control popup: the moment its cards tab is switched on.
class HeroControlCardsTab {
  public:
    virtual ~HeroControlCardsTab() = default;
    virtual Event<>& OnCardsTabActivated() = 0;
};

class HeroCardsTutorialProcessor {
  public:
    static constexpr const char* TUTORIAL_SHOWN_KEY = "HeroCardsTutorialShown";

    // The popups are the menu's hero control popup and, where the menu has one, its cohort's own.
    HeroCardsTutorialProcessor(const FeatureUnlockConfig& config, PendingTutorials& menuTutorialSystem,
                               Preferences& preferences, std::vector<HeroControlCardsTab*> heroControlPopups);
    HeroCardsTutorialProcessor(const HeroCardsTutorialProcessor&) = delete;
    HeroCardsTutorialProcessor& operator=(const HeroCardsTutorialProcessor&) = delete;

    void Dispose() { _connections.Clear(); }

  private:
    void OnCardsTabActivated();

    PendingTutorials& _menuTutorialSystem;
    Preferences& _preferences;
    std::vector<HeroControlCardsTab*> _heroControlPopups;
    std::string _tutorialGuid;
    Connections _connections;
};

}  // namespace quorvane
