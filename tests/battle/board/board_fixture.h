#pragma once
// One board for tests: hand-made cards, a grid, a repository and a hand, with buildings stood on slots
// directly (no templates, no factory), and the random streams seeded so that draws repeat.

#include "battle/board/board_definitions.h"
#include "battle/board/building_placement_hand.h"
#include "battle/board/building_slot_grid.h"
#include "battle/buildings/base_building.h"
#include "battle/buildings/building_repository.h"
#include "battle/buildings/building_runtime.h"
#include "battle/units/shared_unit.h"
#include "core/random/random_service.h"
#include "defs/buildings/base_building_data.h"
#include "defs/upgrades/building_upgrades.h"
#include "engine/platform/uniform_random.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace quorvane::test {

class Board : public ::testing::Test {
  protected:
    explicit Board(const ContentFiles& files) : engine(7), random(&engine), defs(files) {
        RandomService::SetSeed(7);
        RandomService::SetChannelSeed(RandomChannels::Building, 7);
    }
    void SetUp() override { ASSERT_TRUE(defs.loaded) << ToString(defs.database.Errors()); }

    const BaseBuildingData& Data(const std::string& guid) const { return defs.Get<BaseBuildingData>(guid); }
    const AddBuildingUpgrade& Card(const std::string& guid) const {
        return defs.Get<AddBuildingUpgrade>("card." + guid);
    }
    // A building of the card on the slot, listed, at the level index given.
    BaseBuilding& Stand(const std::string& guid, GridPosition position, int levelIndex = 0) {
        const BaseBuildingData& data = Data(guid);
        BaseBuilding& building = scene.CreateNode(guid).AddComponent<BaseBuilding>();
        auto runtime = std::make_unique<BuildingRuntime>(data);
        runtime->SetSlotGridPosition(position);
        building.Construct(data, std::move(runtime));
        for (int level = 0; level < levelIndex; ++level)
            building.Runtime().IncreaseLevel();
        grid.GetSlot(position).AttachBuilding(building);
        repository.AddBuilding(building);
        return building;
    }
    BuildingCard Pick(const std::string& guid) {
        BuildingCard card = hand.AddPendingBuilding(Card(guid));
        hand.SelectUpgrade(card);
        grid.ActivatePlacementMode(card->UpgradeData());
        return card;
    }

    UniformRandom engine;
    RandomService random;
    BoardDefinitions defs;
    Scene scene{"Board"};
    BuildingSlotGrid grid;
    BuildingRepository repository;
    BuildingPlacementHand hand;
};

}  // namespace quorvane::test
