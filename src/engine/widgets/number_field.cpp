/*
 * Edits a whole number as a string of digits kept apart from the stored value. Key presses and
 * SetEditText change only the digits; EndEdit parses them and goes through SetValue, which clamps,
 * stores, rewrites the digits and raises the event.
 */
#include "engine/widgets/number_field.h"

#include "engine/base/input.h"
#include "engine/widgets/text.h"

#include <algorithm>
#include <optional>
#include <string>

namespace quorvane {
namespace {

// The digit a key name stands for: "7", or "Keypad 7".
std::optional<char> DigitOf(std::string_view key) {
    if (key.starts_with("Keypad "))
        key.remove_prefix(7);
    if (key.size() == 1 && key[0] >= '0' && key[0] <= '9')
        return key[0];
    return std::nullopt;
}

}  // namespace

void NumberField::SetValue(int value, bool notify) {
    value = std::clamp(value, _min, _max);
    const bool changed = value != _value;
    _value = value;
    // Rewritten even when the value is unchanged, so typed digits such as "007" turn into "7".
    _edit = std::to_string(value);
    Show();
    if (changed && notify)
        onValueChanged(value);
}

// The bounds may come in either order, and a value pulled into the new range raises no event.
void NumberField::SetRange(int min, int max) {
    _min = std::min(min, max);
    _max = std::max(min, max);
    SetValue(_value, false);
}

void NumberField::SetText(Text* text) {
    _text = text;
    Show();
}

void NumberField::SetEditText(std::string_view text) {
    _edit.clear();
    for (char c : text)
        if (c >= '0' && c <= '9')
            _edit += c;
    _editing = true;
    Show();
}

void NumberField::EndEdit() {
    if (!_editing)
        return;
    _editing = false;
    // Digits beyond what an int holds are clamped like any other value too large.
    long long typed = _min;
    if (!_edit.empty()) {
        // Twelve digits can't overflow a long long.
        const std::string trimmed = _edit.substr(0, 12);
        typed = std::stoll(trimmed);
    }
    SetValue(static_cast<int>(std::clamp<long long>(typed, _min, _max)));
}

bool NumberField::OnKey(const KeyEvent& event) {
    if (!event.down)
        return false;
    if (const auto digit = DigitOf(event.name)) {
        // The first digit of an edit replaces the old number: 7 typed over 42 gives 7, while
        // Backspace below would leave 4.
        if (!_editing) {
            _editing = true;
            _edit.clear();
        }
        if (_edit == "0")
            _edit.clear();
        // Only the length is limited here: with a maximum of 500, 999 can be typed and becomes 500
        // when the edit ends. A digit that doesn't fit still counts as handled.
        if (_edit.size() < std::to_string(_max).size())
            _edit += *digit;
        Show();
        return true;
    }
    if (event.name == "Backspace") {
        _editing = true;
        if (!_edit.empty())
            _edit.pop_back();
        Show();
        return true;
    }
    if (event.name == "Return" || event.name == "Keypad Enter") {
        EndEdit();
        return true;
    }
    return false;
}

void NumberField::OnFocusChanged(bool focused) {
    if (!focused)
        EndEdit();
}

void NumberField::Show() {
    if (Text* text = _text.Get())
        text->SetText(_edit);
}

}  // namespace quorvane
