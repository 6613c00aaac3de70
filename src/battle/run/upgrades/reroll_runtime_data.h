#pragma once
// Whether the player has ever used a free reroll. The very first free reroll of a new player is a
// one-time gift, so this outlives every battle scene: one instance for the application, kept in the game
// save ("GameData" HasUsedFreeReroll).

namespace quorvane {

class RerollRuntimeData {
  public:
    bool HasUsedFreeReroll() const { return _hasUsedFreeReroll; }
    void LoadData(bool hasUsedFreeReroll) { _hasUsedFreeReroll = hasUsedFreeReroll; }
    void MarkFreeRerollUsed() { _hasUsedFreeReroll = true; }

  private:
    bool _hasUsedFreeReroll = false;
};

}  // namespace quorvane
