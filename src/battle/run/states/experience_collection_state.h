#pragma once
// Between waves: the experience on the field is collected at once and the coins 0.5 s of game time
// later; the run goes on to the boss chest once both report that everything was collected.

#include "battle/run/base_gameplay_state.h"
#include "engine/base/event.h"

namespace quorvane {

class ICoinCollection;
class IExperienceCollection;

class ExperienceCollectionState : public BaseGameplayState {
  public:
    static constexpr float COIN_COLLECTION_DELAY = 0.5f;

    ExperienceCollectionState(IExperienceCollection& experience, ICoinCollection& coins);

    void Enter() override;
    void Exit() override;

  private:
    void GoOnWhenBothCollected();

    IExperienceCollection& _experience;
    ICoinCollection& _coins;
    Connections _connections;
    bool _experienceCollected = false;
    bool _coinsCollected = false;
};

}  // namespace quorvane
