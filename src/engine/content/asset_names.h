#pragma once
// Names of pictures and sounds in content. They read and write as plain strings; typing a field with them
// lets the content check find the file that each one names.

#include <string>

namespace quorvane {

// A picture under content/art, without ".svg": "icons/coin", or a colour variant "units/body?3d9bff=f0484f".
struct SpriteName {
    std::string name;
    bool IsEmpty() const { return name.empty(); }
    bool operator==(const SpriteName&) const = default;
};

// A sound under content/sound, without its extension: "coin".
struct SoundName {
    std::string name;
    bool IsEmpty() const { return name.empty(); }
    bool operator==(const SoundName&) const = default;
};

}  // namespace quorvane
