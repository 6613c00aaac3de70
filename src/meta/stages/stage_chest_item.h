#pragma once
// The run-time state of one chest tier of one stage: where it sits (mode, stage and tier), the authored
// tier with its look and labels taken once, and its claim state, which announces every change.

#include "defs/stages/stage_chest_data.h"
#include "engine/base/event.h"
#include "meta/stages/stage_mode.h"

#include <string>

namespace quorvane {

class StageChestItem {
  public:
    // LOCKED until the system evaluates or loads it.
    StageChestItem(StageModeType mode, int stageIndex, int tierIndex, const StageChestData& data)
        : _modeType(mode), _stageIndex(stageIndex), _tierIndex(tierIndex) {
        SetStageChestData(data);
    }
    StageChestItem(const StageChestItem&) = delete;
    StageChestItem& operator=(const StageChestItem&) = delete;

    StageChestState ChestState() const { return _chestState; }
    // Raises OnRewardStateChanged only when the state changes.
    void SetChestState(StageChestState state) {
        if (state == _chestState)
            return;
        _chestState = state;
        OnRewardStateChanged();
    }

    void SetStageChestData(const quorvane::StageChestData& data) {
        _data = &data;
        _chestType = data.ChestType();
        _shortMessage = data.GetShortMessage();
        _longMessage = data.GetLongMessage();
    }

    StageModeType ModeType() const { return _modeType; }
    // Past the authored list for a looped stage.
    int StageIndex() const { return _stageIndex; }
    int TierIndex() const { return _tierIndex; }
    const quorvane::StageChestData& StageChestData() const { return *_data; }
    StageChestType ChestType() const { return _chestType; }
    const std::string& ShortMessage() const { return _shortMessage; }
    const std::string& LongMessage() const { return _longMessage; }

    Event<> OnRewardStateChanged;

  private:
    StageChestState _chestState = StageChestState::LOCKED;
    StageModeType _modeType;
    int _stageIndex;
    int _tierIndex;
    const quorvane::StageChestData* _data = nullptr;
    StageChestType _chestType = StageChestType::Default;
    std::string _shortMessage;
    std::string _longMessage;
};

}  // namespace quorvane
