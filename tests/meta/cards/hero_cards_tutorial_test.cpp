/*
 * Checks that opening a cards tab queues the hero cards tutorial once for each preferences file.
 * The processor listens to the activation events of two fake tabs and passes the guid named by the
 * loaded config to a fake tutorial queue. A key in the preferences remembers that this happened,
 * so a later processor over the same file stays silent until the key is deleted. The fixture
 * writes its own small content into a temporary folder, and the queue lives as long as the
 * fixture, so its entries add up across the processors.
 */
#include "defs/features/feature_unlock_config.h"
#include "defs/features/features_kinds.h"
#include "engine/content/content_database.h"
#include "engine/content/kind_registry.h"
#include "engine/content/record.h"
#include "engine/platform/file_system.h"
#include "engine/platform/preferences.h"
#include "engine/platform/temp_folder.h"
#include "meta/cards/hero_cards_tutorial_processor.h"
#include "meta/features/feature_item.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

namespace quorvane {
namespace {

using ::testing::ElementsAre;

// Hands out its event by reference, so when a test calls activated() it raises the same event the
// processor connected to.
class FakeCardsTab final : public HeroControlCardsTab {
  public:
    Event<>& OnCardsTabActivated() override { return activated; }
    Event<> activated;
};

// Keeps duplicates, so a tutorial queued twice shows up as two entries.
class FakeTutorials final : public PendingTutorials {
  public:
    void AddPendingTutorial(const std::string& guid) override { pending.push_back(guid); }
    std::vector<std::string> pending;
};

class HeroCardsTutorial : public ::testing::Test {
  protected:
    // The database is constructed on a registry that is still empty. The kinds and both files must
    // be in place before Load, and config points into the database afterwards.
    HeroCardsTutorial() : database(kinds) {
        RegisterFeaturesKinds(kinds);
        Write("features/cards.json", R"({"guid": "feature.cards_tutorial", "featureUnlockType": "MANUAL"})");
        Write("feature_configs/c.json",
              R"({"guid": "features.c", "heroCardsTutorial": "feature.cards_tutorial",
            "collection": ["feature.cards_tutorial"]})");
        EXPECT_TRUE(database.Load(folder.Path("content"))) << ToString(database.Errors());
        config = database.Find<FeatureUnlockConfig>("features.c");
    }
    // Creates the parent folders first, because an ofstream does not. The temporary stream closes
    // at the end of its statement, so the text is on disk before Load reads it.
    void Write(const std::string& file, const std::string& text) {
        const std::filesystem::path path = folder.Path("content/" + file);
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
    // Takes the preferences as an argument so that each block of the test can act as a new start
    // over the same file.
    std::unique_ptr<HeroCardsTutorialProcessor> Make(Preferences& preferences) {
        return std::make_unique<HeroCardsTutorialProcessor>(
            *config, tutorials, preferences, std::vector<HeroControlCardsTab*>{&popup, &cohortPopup});
    }

    TempFolder folder;
    KindRegistry kinds;
    ContentDatabase database;
    const FeatureUnlockConfig* config = nullptr;
    FileSystem files;
    FakeTutorials tutorials;
    FakeCardsTab popup, cohortPopup;
};

// Queued on the first cards tab of either popup, once per installation, and again after a reinstall.
TEST_F(HeroCardsTutorial, TheFirstCardsTabQueuesTheTutorialOncePerInstallation) {
    const std::string path = folder.Path("preferences.json");
    {
        Preferences preferences(files, path);
        auto processor = Make(preferences);
        // Either tab may come first. The second activation, from the other popup, adds nothing.
        cohortPopup.activated();
        popup.activated();
        EXPECT_THAT(tutorials.pending, ElementsAre("feature.cards_tutorial"));
    }
    {
        Preferences preferences(files, path);
        EXPECT_EQ(preferences.GetInt(HeroCardsTutorialProcessor::TUTORIAL_SHOWN_KEY), 1) << "saved at once";
        auto processor = Make(preferences);
        popup.activated();
        EXPECT_EQ(tutorials.pending.size(), 1u) << "a new menu, the same installation";
        // Disposed before the key is deleted: with the key gone, only the ended subscription can
        // keep the next activation from queuing again.
        processor->Dispose();
        preferences.DeleteAll();
        popup.activated();
        EXPECT_EQ(tutorials.pending.size(), 1u) << "disposed with the menu";
    }
    Preferences reinstalled(files, path);
    auto processor = Make(reinstalled);
    popup.activated();
    EXPECT_THAT(tutorials.pending, ElementsAre("feature.cards_tutorial", "feature.cards_tutorial"));
}

}  // namespace
}  // namespace quorvane
