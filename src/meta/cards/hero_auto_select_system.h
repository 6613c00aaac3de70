#pragma once
// Fills the hero slots by itself: a fresh profile gets the config's default heroes, and, when the config
// asks for it, every hero unlocked later takes the next free slot until the first unlock that finds them
// all full, after which nothing is placed automatically any more.

#include "engine/base/event.h"

namespace quorvane {

class HeroConfig;
class HeroItem;
class HeroSystem;

class HeroAutoSelectSystem {
  public:
    // Listens from construction, so that it runs at the end of the hero system's start.
    HeroAutoSelectSystem(HeroSystem& heroSystem, const HeroConfig& heroConfig);

  private:
    void OnHeroSystemInitialized();
    void OnHeroUnlocked(HeroItem& hero);

    HeroSystem& _heroSystem;
    const HeroConfig& _heroConfig;
    Connection _initialized;
    Connection _unlocked;
};

}  // namespace quorvane
