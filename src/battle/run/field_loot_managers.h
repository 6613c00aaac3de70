#pragma once
// The run's two loot managers as the states collect them: the experience orbs and the coins on the field.

#include "battle/run/field_loot_collection.h"

namespace quorvane {

class ExperienceObjectManager;
class GameplayCoinObjectManager;

class ExperienceLootCollection final : public IExperienceCollection {
  public:
    explicit ExperienceLootCollection(ExperienceObjectManager& manager) : _manager(manager) {}
    void StartCollectionPhase() override;
    Event<>& OnAllCollected() override;
    void DiscardAll() override;

  private:
    ExperienceObjectManager& _manager;
};

class CoinLootCollection final : public ICoinCollection {
  public:
    explicit CoinLootCollection(GameplayCoinObjectManager& manager) : _manager(manager) {}
    void StartCollectionPhase() override;
    Event<>& OnAllCollected() override;
    void DiscardAll() override;

  private:
    GameplayCoinObjectManager& _manager;
};

}  // namespace quorvane
