#pragma once
// Rows that show one stat: its icon, its title and a value that counts to each new value, popping when
// asked. The plain row can show free text in place of a value; the delta row shows a base value and a
// signed difference beside it, hidden while the difference is nothing. The screens that use them decide
// what to show; the rows read nothing themselves.

#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"

#include <string>

namespace quorvane {

class Image;
class Node;
class Text;
struct StatInfo;

// |a - b| below a millionth of the larger magnitude, or below eight of the smallest float near zero.
bool ApproximatelyEqual(float a, float b);

// The pop both rows play: up to 1.1 and back, once.
void PlayStatScalePop(Node& target, TweenHandle& handle, const Component& owner);

class UIStatElement : public Component {
  public:
    static constexpr float kCountSeconds = 0.6f;

    struct Parts {
        Image& icon;
        Text& title;
        Text& value;
        Node* divider = nullptr;
        Node* scaleTarget = nullptr;  // the row itself when null
    };

    explicit UIStatElement(Parts parts) : _parts(parts) {}

    void SetInfo(const StatInfo& info);
    void SetDividerVisible(bool visible);
    void SetValue(float value);
    // `format` is a composite format whose {0} receives the value in the stat format.
    void SetValueFormatted(float value, std::string format);
    void SetText(std::string text);
    void SetValueAnimated(float value, bool scale);
    void SetValueFormattedAnimated(float value, std::string format, bool scale);

    float CurrentValue() const { return _currentValue; }
    bool IsTextMode() const { return _isTextMode; }

    void OnDestroyed() override;

  private:
    void Show(float value);

    Parts _parts;
    float _currentValue = 0;
    std::string _format = "{0}";
    bool _isTextMode = false;
    TweenHandle _count, _scale;
};

class UIStatDeltaElement : public Component {
  public:
    static constexpr float kCountSeconds = 0.6f;

    struct Parts {
        Image& icon;
        Text& title;
        Text& value;
        Text& delta;
        Node* deltaContainer = nullptr;  // the delta text when null
        Node* divider = nullptr;
        Node* scaleTarget = nullptr;
    };

    explicit UIStatDeltaElement(Parts parts) : _parts(parts) {}

    void SetInfo(const StatInfo& info);
    void SetDividerVisible(bool visible);
    void SetValue(float baseValue, float finalValue);
    void SetValueAnimated(float baseValue, float finalValue, bool scale);

    // "+" above zero, else "-", then the magnitude in the stat format.
    static std::string DeltaText(float delta);

    void OnDestroyed() override;

  private:
    Node& DeltaObject() const;
    void ShowBase(float value);
    void ShowDelta(float delta);

    Parts _parts;
    float _baseValue = 0, _delta = 0;
    TweenHandle _count, _deltaCount, _scale;
};

}  // namespace quorvane
