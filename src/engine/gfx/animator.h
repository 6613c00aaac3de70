#pragma once
// An animator's parameters: bools, triggers and floats by name, read by whatever it drives (a unit rig).
//
// Names are few and fixed by the art ("IsMove", "ExecutingAttack", ...). Each is folded once into a
// number (`AnimatorParameter`), and the animator keeps only numbers and values side by side, so that a
// rig that reads its parameters every frame compares no text and touches no memory but its own; a reader
// keeps its parameters as constants. Two names that would fold alike on one animator are an error of the
// art, logged when the second is set. A trigger stays set until its reader consumes it or it is reset.
// Speed scales the driven animation; 0 pauses it.

#include "engine/scene/component.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

class AnimatorParameter {
  public:
    // Implicit, so that a name may stand wherever a parameter is asked for.
    constexpr AnimatorParameter(std::string_view name) : _name(name), _id(Fold(name)) {}
    constexpr AnimatorParameter(const char* name) : AnimatorParameter(std::string_view(name)) {}

    constexpr std::string_view Name() const { return _name; }
    constexpr std::uint32_t Id() const { return _id; }

  private:
    static constexpr std::uint32_t Fold(std::string_view name) {
        std::uint32_t hash = 2166136261u;
        for (const char c : name)
            hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
        return hash;
    }

    std::string_view _name;
    std::uint32_t _id;
};

class Animator : public Component {
  public:
    void SetBool(AnimatorParameter parameter, bool value) { Slot(parameter) = value ? 1.0f : 0.0f; }
    bool GetBool(AnimatorParameter parameter) const { return Value(parameter) != 0.0f; }
    void SetFloat(AnimatorParameter parameter, float value) { Slot(parameter) = value; }
    float GetFloat(AnimatorParameter parameter) const { return Value(parameter); }
    void SetTrigger(AnimatorParameter parameter) { Slot(parameter) = 1.0f; }
    void ResetTrigger(AnimatorParameter parameter) { Slot(parameter) = 0.0f; }
    bool IsTriggerSet(AnimatorParameter parameter) const { return GetBool(parameter); }
    // True once per SetTrigger.
    bool ConsumeTrigger(AnimatorParameter parameter);

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

  private:
    struct Entry {
        std::uint32_t id;
        float value;
    };
    float& Slot(AnimatorParameter parameter);
    float Value(AnimatorParameter parameter) const;
    const Entry* Find(std::uint32_t id) const;

    std::vector<Entry> _entries;
    std::vector<std::string> _names;  // of the entries, read only to tell a clash of names
    float _speed = 1.0f;
};

}  // namespace quorvane
