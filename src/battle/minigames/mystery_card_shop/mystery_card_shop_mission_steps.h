#pragma once
// Reports every card claimed from the mystery shop as a step of the current wave's mission
// ("mystery_card"), naming the card.

#include "engine/base/event.h"

namespace quorvane {

class MysteryCardShopSystem;
class RunMissionSteps;

class MysteryCardShopMissionSteps {
  public:
    MysteryCardShopMissionSteps(MysteryCardShopSystem& shop, RunMissionSteps& missionSteps);

  private:
    void OnCardClaimed(int index);

    MysteryCardShopSystem& _shop;
    RunMissionSteps& _missionSteps;
    Connections _connections;
};

}  // namespace quorvane
