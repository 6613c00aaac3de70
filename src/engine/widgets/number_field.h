#pragma once
// A whole number typed with digit keys while the field has the focus (a press on it gives it). Backspace
// removes the last digit; Return, or losing the focus, ends the edit: the number is clamped to the range,
// an empty field becomes the minimum, and onValueChanged reports a changed value. Typed text that is not
// a digit is dropped.

#include "engine/base/event.h"
#include "engine/base/handle.h"
#include "engine/widgets/pointer_handler.h"

#include <string>
#include <string_view>

namespace quorvane {

class Text;

class NumberField : public Selectable {
  public:
    Event<int> onValueChanged;

    int Value() const { return _value; }
    void SetValue(int value, bool notify = true);
    void SetRange(int min, int max);
    // The text that shows the digits.
    void SetText(Text* text);
    // Replaces the digits being edited, keeping only digits.
    void SetEditText(std::string_view text);
    const std::string& EditText() const { return _edit; }
    bool IsEditing() const { return _editing; }
    void EndEdit();

    std::uint16_t Accepts() const override { return PointerKind::Down | PointerKind::Click; }
    bool OnPointerDown(const PointerData&) override { return true; }
    bool OnPointerClick(const PointerData&) override { return true; }
    bool TakesFocus() const override { return true; }
    bool OnKey(const KeyEvent& event) override;
    void OnFocusChanged(bool focused) override;

  private:
    void Show();

    int _min = 0, _max = 999999, _value = 0;
    std::string _edit = "0";
    bool _editing = false;
    Handle<Text> _text;
};

}  // namespace quorvane
