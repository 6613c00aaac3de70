#pragma once
// A value picked by pressing or dragging along a track. The slider drives two optional nodes: a fill
// stretched from the start of the track to the value, and a handle placed at the value.

#include "engine/base/event.h"
#include "engine/base/handle.h"
#include "engine/widgets/pointer_handler.h"

namespace quorvane {

class RectTransform;

class Slider : public Selectable {
  public:
    enum class Direction { LeftToRight, BottomToTop };

    Event<float> onValueChanged;

    float Value() const { return _value; }
    void SetValue(float value, bool notify = true);
    float NormalizedValue() const;
    void SetRange(float min, float max);
    void SetWholeNumbers(bool whole);
    void SetDirection(Direction direction) { _direction = direction; }
    void SetFill(RectTransform* fill);
    void SetHandle(RectTransform* handle);

    std::uint16_t Accepts() const override {
        return PointerKind::Down | PointerKind::BeginDrag | PointerKind::Drag;
    }
    bool OnPointerDown(const PointerData& data) override;
    bool OnBeginDrag(const PointerData& data) override;
    bool OnDrag(const PointerData& data) override;

  private:
    void SetFromPointer(const PointerData& data);
    void UpdateVisuals();

    float _min = 0, _max = 1, _value = 0;
    bool _wholeNumbers = false;
    Direction _direction = Direction::LeftToRight;
    Handle<RectTransform> _fill, _handle;
};

}  // namespace quorvane
