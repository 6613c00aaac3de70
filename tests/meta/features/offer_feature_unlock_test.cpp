/*
 * Checks when an offer-bound feature is put among the pending unlocks of the real
 * FeatureUnlockSystem. The fixture writes four features and their config as JSON, loads them, and
 * builds the system and the processor over fake offers, but initializes neither. A test first sets
 * the offers, then initializes the features and after them the processor, and drives the rest
 * through SetActive, whose event is what the processor listens to. Results are read back as the
 * guids of the pending features.
 */
#include "defs/debug/debugger_config.h"
#include "defs/debug/debugger_system.h"
#include "defs/features/feature_unlock_config.h"
#include "defs/features/features_kinds.h"
#include "engine/content/content_database.h"
#include "engine/content/kind_registry.h"
#include "engine/content/record.h"
#include "engine/platform/temp_folder.h"
#include "meta/features/feature_unlock_system.h"
#include "meta/features/offer_feature_unlock_processor.h"
#include "meta/no_tutorials.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

namespace quorvane {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The two conditions are separate: `met` answers the question asked at the processor's start and
// changes silently, while `active` changes through SetActive and is announced.
class FakeOffer final : public FeatureOffer {
  public:
    bool AreConditionsMet() override {
        ++asked;
        return met;
    }
    bool IsActive() const override { return active; }
    Event<>& OnStatusChanged() override { return statusChanged; }
    // Raises the event even when the value stays the same, so SetActive(false) on an offer that is
    // already inactive still reaches a listener.
    void SetActive(bool value) {
        active = value;
        statusChanged();
    }

    bool met = false;
    bool active = false;
    int asked = 0;
    Event<> statusChanged;
};

// The offer of each feature by the feature's guid; a feature without one names no offer.
class FakeOffers final : public FeatureOffers {
  public:
    // The pointer leads into the map, whose nodes stay put when other offers are added, so a
    // processor may keep it while the fixture lives.
    FeatureOffer* GetOffer(const FeatureItemData& feature) override {
        const auto found = offers.find(feature.Guid());
        return found == offers.end() ? nullptr : &found->second;
    }
    std::map<std::string, FakeOffer> offers;
};

// Two features that offers enable, one without an offer, and one open from the start whose offer runs.
class OfferFeatures : public ::testing::Test {
  protected:
    OfferFeatures() : database(kinds) {
        // The kinds have to be registered before the load below, which turns the written JSON into
        // records of those kinds.
        RegisterFeaturesKinds(kinds);
        const std::pair<const char*, const char*> files[] = {{"arena", "OFFER_ENABLED"},
                                                             {"vault", "OFFER_ENABLED"},
                                                             {"lonely", "OFFER_ENABLED"},
                                                             {"open", "UNLOCKED"}};
        // The name and type are spliced into the text: "arena" becomes features/arena.json with
        // the guid "feature.arena" and the type OFFER_ENABLED.
        for (const auto& [name, type] : files)
            Write(
                std::string("features/") + name + ".json",
                std::string(R"({"guid": "feature.)") + name + R"(", "featureUnlockType": ")" + type + "\"}");
        Write("feature_configs/c.json", R"({"guid": "features.c",
            "collection": ["feature.arena", "feature.vault", "feature.lonely", "feature.open"]})");
        EXPECT_TRUE(database.Load(folder.Path())) << ToString(database.Errors());
        config = database.Find<FeatureUnlockConfig>("features.c");
        // Indexing the map creates a default offer, neither met nor active. "feature.lonely" is
        // left out, so GetOffer returns null for it and every test here also covers a feature
        // without an offer.
        for (const char* name : {"feature.arena", "feature.vault", "feature.open"})
            offers.offers[name];
        features = std::make_unique<FeatureUnlockSystem>(*config, debugger, tutorials);
        // Initialize is left to the tests, because an offer's `met` has to be set before the
        // processor starts.
        processor = std::make_unique<OfferFeatureUnlockProcessor>(*features, offers);
    }
    void Write(const std::string& file, const std::string& text) { folder.Write(file, text); }
    std::vector<std::string> Pending() const {
        std::vector<std::string> guids;
        for (const FeatureItem* item : features->GetPendingUnlockFeatures())
            guids.push_back(item->Data().Guid());
        return guids;
    }
    // Uses at(), so a guid without an offer throws instead of quietly creating one that the
    // processor was not given.
    FakeOffer& Offer(const char* guid) { return offers.offers.at(guid); }

    TempFolder folder;
    KindRegistry kinds;
    ContentDatabase database;
    const FeatureUnlockConfig* config = nullptr;
    DebuggerConfig debuggerConfig;
    DebuggerSystem debugger{debuggerConfig, false};
    test::NoTutorials tutorials;
    FakeOffers offers;
    std::unique_ptr<FeatureUnlockSystem> features;
    // Declared after the offers and the features it refers to, so it is destroyed before them.
    std::unique_ptr<OfferFeatureUnlockProcessor> processor;
};

TEST_F(OfferFeatures, AFeatureWhoseOfferQualifiesAtTheMenuStartIsPendingAndNoLongerTracked) {
    // Has to come before the processor's Initialize: changing `met` raises no event, so a later
    // change would go unnoticed.
    Offer("feature.vault").met = true;
    features->Initialize();
    processor->Initialize();
    EXPECT_THAT(Pending(), ElementsAre("feature.vault"));
    EXPECT_EQ(Offer("feature.open").asked, 0) << "an unlocked feature asks nothing of its offer";

    features->UnlockFeature(*features->GetFeatureItem("feature.vault"));
    // The unlock emptied the pending list, so this event would show up there if it added the
    // feature again.
    Offer("feature.vault").SetActive(true);
    EXPECT_THAT(Pending(), IsEmpty());
}

TEST_F(OfferFeatures, AnOfferThatBecomesActiveLaterMakesItsFeaturePendingOnce) {
    features->Initialize();
    processor->Initialize();
    EXPECT_THAT(Pending(), IsEmpty());
    // Sends an event whose state is inactive, which separates a reaction to the state from a
    // reaction to the event alone.
    Offer("feature.arena").SetActive(false);
    EXPECT_THAT(Pending(), IsEmpty()) << "a change to inactive adds nothing";
    Offer("feature.arena").SetActive(true);
    EXPECT_THAT(Pending(), ElementsAre("feature.arena"));

    features->UnlockFeature(*features->GetFeatureItem("feature.arena"));
    // Goes down and up again, so that a full new activation is offered, not just a repeated one.
    Offer("feature.arena").SetActive(false);
    Offer("feature.arena").SetActive(true);
    EXPECT_THAT(Pending(), IsEmpty()) << "tracking that offer ended with the add";
}

TEST_F(OfferFeatures, NothingIsTrackedOnceTheMenuEndsOrForAFeatureUnlockedMeanwhile) {
    features->Initialize();
    processor->Initialize();
    features->UnlockFeature(*features->GetFeatureItem("feature.vault"));
    Offer("feature.vault").SetActive(true);
    EXPECT_THAT(Pending(), IsEmpty()) << "not announced a second time";

    // The arena is still locked and its offer is activated for the first time, so Dispose alone
    // accounts for the empty list.
    processor->Dispose();
    Offer("feature.arena").SetActive(true);
    EXPECT_THAT(Pending(), IsEmpty());
}

}  // namespace
}  // namespace quorvane
