#pragma once
// How far a player has come through the shop's first-time cards: the index of the next one to hand out,
// or -1 once all were handed out. One instance for the application, since the sequence spans runs; it is
// kept in the game save ("GameData" MysteryCardShopPredefinedCardsUsed).

#include <cstdint>

namespace quorvane {

class MysteryCardShopRuntimeData {
  public:
    std::int32_t PredefinedCardsUsed() const { return _predefinedCardsUsed; }
    bool IsFirstTimeCompleted() const { return _predefinedCardsUsed < 0; }

    // From the save. A value below -1 names no card and is read as a finished sequence.
    void SetupData(std::int32_t value);
    void IncrementPredefinedCardsUsed() { ++_predefinedCardsUsed; }
    void MarkFirstTimeCompleted() { _predefinedCardsUsed = -1; }

  private:
    std::int32_t _predefinedCardsUsed = 0;
};

}  // namespace quorvane
