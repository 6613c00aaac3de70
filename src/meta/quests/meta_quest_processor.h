#pragma once
// The run-time tracker of one quest: it turns the game's events into the quest's progress, a ratio that
// reaches 1 when the quest is done. A processor is made for one activation of its quest and thrown away
// after Deactivate; the quest chain runs one at a time, the streak event many.

#include "engine/base/event.h"

namespace quorvane {

class BaseMetaQuestData;

class BaseMetaQuestProcessor {
  public:
    // Changes smaller than this are not reported, unless they reach 1 from below.
    static constexpr float PROGRESS_THRESHOLD = 0.01f;

    BaseMetaQuestProcessor() = default;
    BaseMetaQuestProcessor(const BaseMetaQuestProcessor&) = delete;
    BaseMetaQuestProcessor& operator=(const BaseMetaQuestProcessor&) = delete;
    virtual ~BaseMetaQuestProcessor() = default;

    const BaseMetaQuestData* Data() const { return _data; }
    float Progress() const { return _progress; }
    bool IsCompleted() const { return _progress >= 1.0f; }

    // The two numbers that the views print as "current/target".
    virtual int CurrentValue() const { return 0; }
    virtual int TargetValue() const { return 1; }

    // Keeps the quest and starts from 0, raising nothing; each kind then reads its starting state.
    virtual void Initialize(const BaseMetaQuestData& data);
    // Subscribe to, and later drop, the one game event that the kind listens to.
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;

    Event<float> OnProgressChanged;
    Event<> OnCompleted;  // after every accepted change that lands at 1 or more

  protected:
    void SetProgress(float value);

  private:
    const BaseMetaQuestData* _data = nullptr;
    float _progress = 0.0f;
};

}  // namespace quorvane
