#pragma once
// On/off controls. A click flips a toggle; in a group, turning one on turns the others off, and unless
// the group allows none, the one that is on stays on when clicked. A toggle may show a node (its
// checkmark) only while on.

#include "engine/base/event.h"
#include "engine/base/handle.h"
#include "engine/widgets/pointer_handler.h"

#include <vector>

namespace quorvane {

class Node;
class ToggleGroup;

class Toggle : public Selectable {
  public:
    Event<bool> onValueChanged;

    bool IsOn() const { return _isOn; }
    // Raises onValueChanged only when the value changes and `notify` holds.
    void SetIsOn(bool on, bool notify = true);
    void SetGroup(ToggleGroup* group);
    ToggleGroup* Group() const { return _group.Get(); }
    void SetCheckmark(Node* checkmark);

    std::uint16_t Accepts() const override { return PointerKind::Down | PointerKind::Click; }
    bool OnPointerDown(const PointerData&) override { return true; }
    bool OnPointerClick(const PointerData&) override;
    void OnDestroyed() override { SetGroup(nullptr); }

  private:
    void ShowCheckmark();

    bool _isOn = false;
    Handle<ToggleGroup> _group;
    Handle<Node> _checkmark;
};

class ToggleGroup : public Component {
  public:
    bool AllowSwitchOff() const { return _allowSwitchOff; }
    void SetAllowSwitchOff(bool allow) { _allowSwitchOff = allow; }
    // The first toggle of the group that is on, in the order they joined.
    Toggle* ActiveToggle() const;
    void SetAllTogglesOff(bool notify = true);

  private:
    friend class Toggle;
    void Add(Toggle& toggle);
    void Remove(Toggle& toggle);
    void TurnedOn(Toggle& toggle, bool notify);

    std::vector<Handle<Toggle>> _toggles;
    bool _allowSwitchOff = false;
};

}  // namespace quorvane
