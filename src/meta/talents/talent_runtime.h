#pragma once
// One talent of the collection as the player holds it: locked at level index 0 until its first draw, then
// unlocked and raised one level by each further draw.

namespace quorvane {

class BaseTalentData;

class TalentRuntime {
  public:
    TalentRuntime(const BaseTalentData& data, int levelIndex = 0, bool isUnlocked = false)
        : _data(&data), _levelIndex(levelIndex), _isUnlocked(isUnlocked) {}

    const BaseTalentData& Data() const { return *_data; }
    int LevelIndex() const { return _levelIndex; }
    bool IsUnlocked() const { return _isUnlocked; }

    void Unlock() { _isUnlocked = true; }
    void LevelUp() { ++_levelIndex; }
    void OverrideLevel(int levelIndex) { _levelIndex = levelIndex; }

  private:
    const BaseTalentData* _data;
    int _levelIndex;
    bool _isUnlocked;
};

}  // namespace quorvane
