#pragma once
// The battle's key shortcut, in every build: Space asks for one extra level-up offer. While an offer is
// open the key does nothing, since a second sequence would replace the open one's callback and the run
// would never go on.

#include "engine/base/event.h"

namespace quorvane {

class GameplayUpgradesPresenter;
class IAutoPlayPanels;
struct KeyEvent;

class GameplayDebugActions {
  public:
    GameplayDebugActions(Event<const KeyEvent&>& keys, GameplayUpgradesPresenter& upgradesPresenter,
                         IAutoPlayPanels& panels);
    GameplayDebugActions(const GameplayDebugActions&) = delete;
    GameplayDebugActions& operator=(const GameplayDebugActions&) = delete;

    void OnKey(const KeyEvent& key);

  private:
    GameplayUpgradesPresenter& _upgradesPresenter;
    IAutoPlayPanels& _panels;
    Connection _keyConnection;
};

}  // namespace quorvane
