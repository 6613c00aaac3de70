/*
 * Clicks and direct calls both go through SetIsOn, which stores the state, updates the checkmark
 * and, when turning on, has the group turn the others off before this toggle's own event is
 * raised. Toggles and groups refer to each other through handles, so each use checks that the
 * other still exists. The ban on switching off binds only clicks; SetIsOn(false) from code passes
 * it by.
 */
#include "engine/widgets/toggle.h"

#include "engine/scene/node.h"

#include <algorithm>

namespace quorvane {

void Toggle::SetIsOn(bool on, bool notify) {
    if (on == _isOn)
        return;
    _isOn = on;
    ShowCheckmark();
    if (on)
        if (ToggleGroup* group = _group.Get())
            group->TurnedOn(*this, notify);
    if (notify)
        onValueChanged(on);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = _group.Get())
        old->Remove(*this);
    _group = group;
    if (group == nullptr)
        return;
    group->Add(*this);
    // A toggle that joins while on wins: those already on in the group go off, with their events.
    if (_isOn)
        group->TurnedOn(*this, true);
}

void Toggle::SetCheckmark(Node* checkmark) {
    _checkmark = checkmark;
    ShowCheckmark();
}

void Toggle::ShowCheckmark() {
    if (Node* checkmark = _checkmark.Get())
        checkmark->SetActive(_isOn);
}

bool Toggle::OnPointerClick(const PointerData&) {
    if (!IsInteractable())
        return true;
    const ToggleGroup* group = _group.Get();
    if (_isOn && group != nullptr && !group->AllowSwitchOff())
        return true;
    SetIsOn(!_isOn);
    return true;
}

Toggle* ToggleGroup::ActiveToggle() const {
    for (const auto& toggle : _toggles)
        if (toggle && toggle->IsOn())
            return toggle.Get();
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    const auto toggles = _toggles;  // a handler may leave the group
    for (const auto& toggle : toggles)
        if (Toggle* t = toggle.Get())
            t->SetIsOn(false, notify);
}

void ToggleGroup::Add(Toggle& toggle) {
    _toggles.emplace_back(&toggle);
}

void ToggleGroup::Remove(Toggle& toggle) {
    // Handles whose toggle is gone are swept out too.
    std::erase_if(_toggles, [&](const Handle<Toggle>& t) { return !t || t.Is(&toggle); });
}

void ToggleGroup::TurnedOn(Toggle& toggle, bool notify) {
    // Handlers run by SetIsOn may join or leave the group, which would invalidate iterators into
    // _toggles.
    const auto toggles = _toggles;
    for (const auto& other : toggles)
        if (Toggle* t = other.Get(); t && t != &toggle)
            t->SetIsOn(false, notify);
}

}  // namespace quorvane
