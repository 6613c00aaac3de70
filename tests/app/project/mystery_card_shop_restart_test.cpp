/*
 * Runs the application several times over one data folder to check that the shop's card count and
 * completion flag come back from the save files. Each scoped block destroys its application before
 * the next Start, so the later run has to load what SaveAll wrote. The second test also edits a
 * slot file between runs to force the fallback to the other slot.
 */
#include "app/project/project_run.h"
#include "battle/minigames/mystery_card_shop/mystery_card_shop_runtime_data.h"
#include "core/saves/save_load_data_service.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace quorvane {
namespace {

// How far the player came through the mystery shop's first-time cards is kept in the game's file.
class MysteryCardShopRestart : public testing::ProjectRun {
  protected:
    // A file that can't be opened reads as an empty string, so a search in it finds nothing.
    std::string Read(const std::filesystem::path& path) const {
        std::ifstream file(path);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
};

TEST_F(MysteryCardShopRestart, TheFirstTimeCardsGoOnAfterARestartAndTheirEndIsKept) {
    {
        auto app = Start();
        auto& shop = Get<MysteryCardShopRuntimeData>(*app);
        EXPECT_EQ(shop.PredefinedCardsUsed(), 0);
        shop.IncrementPredefinedCardsUsed();
        shop.IncrementPredefinedCardsUsed();
        Get<ISaveLoadDataService>(*app).SaveAll();
    }
    {
        auto app = Start();
        auto& shop = Get<MysteryCardShopRuntimeData>(*app);
        EXPECT_EQ(shop.PredefinedCardsUsed(), 2);
        shop.MarkFirstTimeCompleted();
        Get<ISaveLoadDataService>(*app).SaveAll();
    }
    auto app = Start();
    EXPECT_TRUE(Get<MysteryCardShopRuntimeData>(*app).IsFirstTimeCompleted());
}

TEST_F(MysteryCardShopRestart, ADamagedValueIsSetAsideAndTheOtherSlotStillCounts) {
    {
        auto app = Start();
        Get<MysteryCardShopRuntimeData>(*app).IncrementPredefinedCardsUsed();
        // Two writes fill both slots, the later one with 2.
        Get<ISaveLoadDataService>(*app).SaveAll();
        Get<MysteryCardShopRuntimeData>(*app).IncrementPredefinedCardsUsed();
        Get<ISaveLoadDataService>(*app).SaveAll();
    }
    const std::filesystem::path a = SavePath("GameData");
    const std::filesystem::path b = a.parent_path() / "GameData.B.json";
    // Picked by content, so the test doesn't depend on which slot is written first.
    const std::filesystem::path newer =
        Read(b).find("\"MysteryCardShopPredefinedCardsUsed\": 2") != std::string::npos ? b : a;
    std::string text = Read(newer);
    const std::string good = "\"MysteryCardShopPredefinedCardsUsed\": 2";
    ASSERT_NE(text.find(good), std::string::npos);
    // The file stays valid JSON; only this value's type is wrong.
    text.replace(text.find(good), good.size(), "\"MysteryCardShopPredefinedCardsUsed\": \"two\"");
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // Start reads it.
    std::ofstream(newer) << text;

    auto app = Start();
    // The first save held 1; 0 would mean that both slots were lost.
    EXPECT_EQ(Get<MysteryCardShopRuntimeData>(*app).PredefinedCardsUsed(), 1) << "the older slot";
    std::filesystem::path corrupted = newer;
    corrupted += ".corrupted";
    EXPECT_TRUE(std::filesystem::exists(corrupted));
    EXPECT_NE(Read(corrupted).find("\"two\""), std::string::npos) << "kept as it was";
}

}  // namespace
}  // namespace quorvane
