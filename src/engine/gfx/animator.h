#pragma once
// An animator's parameters: bools, triggers and floats by name, read by whatever it drives (a unit rig).
//
// Names are few and fixed by the art ("IsMove", "ExecutingAttack", ...), so they are kept in insertion
// order and looked up by comparison. A trigger stays set until its reader consumes it or it is reset.
// Speed scales the driven animation; 0 pauses it.

#include "engine/scene/component.h"

#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

class Animator : public Component {
  public:
    void SetBool(std::string_view name, bool value) { Slot(name).value = value ? 1.0f : 0.0f; }
    bool GetBool(std::string_view name) const { return Value(name) != 0.0f; }
    void SetFloat(std::string_view name, float value) { Slot(name).value = value; }
    float GetFloat(std::string_view name) const { return Value(name); }
    void SetTrigger(std::string_view name) { Slot(name).value = 1.0f; }
    void ResetTrigger(std::string_view name) { Slot(name).value = 0.0f; }
    bool IsTriggerSet(std::string_view name) const { return GetBool(name); }
    // True once per SetTrigger.
    bool ConsumeTrigger(std::string_view name);

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

  private:
    struct Parameter {
        std::string name;
        float value = 0.0f;
    };
    Parameter& Slot(std::string_view name);
    float Value(std::string_view name) const;

    std::vector<Parameter> _parameters;
    float _speed = 1.0f;
};

}  // namespace quorvane
