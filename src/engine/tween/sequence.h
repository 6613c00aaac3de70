#pragma once
// A timeline of tweens, callbacks and pauses, itself a tween: it can wait, loop, be nested in another
// sequence, and be killed, jumped or rewound as one.
//
// A tween added to a sequence leaves the runner and is owned by the sequence from then on; its own
// delay and loops count, but not its time scale or its controls. The playhead updates children in
// order of their start times going forward, and in reverse going back, so that a tween that follows
// another on the same value starts from where the first one ended. Callbacks fire when the playhead
// passes them going forward. Build a sequence before its first step; it is fixed once it plays.

#include "engine/tween/tween.h"

#include <functional>
#include <memory>
#include <vector>

namespace quorvane {

class Sequence : public TweenOf<Sequence> {
  public:
    explicit Sequence(TweenRunner& runner);
    ~Sequence() override;

    // At the end of the timeline.
    Sequence& Append(Tween& tween);
    // At the start of the item added last.
    Sequence& Join(Tween& tween);
    // At a time from the start; the timeline grows to hold it.
    Sequence& Insert(float at, Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float at, std::function<void()> callback);

    std::size_t ItemCount() const { return _items.size(); }

  protected:
    void Begin() override;
    void Render(int loop, double position) override;

  private:
    struct Item {
        double at = 0;
        std::unique_ptr<Tween> tween;  // or else
        std::function<void()> callback;
        bool entered = false;  // the playhead has reached the tween since the timeline was last at its start
    };

    bool CanAdd(const char* what) const;
    Sequence& Add(double at, Tween& tween);
    bool SeekForward(double time);
    void SeekBack(double time);

    std::vector<Item> _items;
    double _lastAt = 0;
    double _cursor = -1;  // the local time rendered last; below zero before the start
    int _renderedLoop = 0;
};

}  // namespace quorvane
