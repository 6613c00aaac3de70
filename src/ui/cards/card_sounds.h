#pragma once
// The card screens' sound effects, played through the scene's sound like every button's.

#include <string>

namespace quorvane {

class Component;

inline constexpr const char* kCardUpgradeSound = "coin";
inline constexpr const char* kCardClickSound = "tap";
inline constexpr const char* kCardAppearSound = "warhorn";
inline constexpr const char* kCardMoveSound = "whoosh";

void PlayCardSound(const Component& component, const std::string& clip);
// The sound of a stage of an unlock screen's appearance: "appear", "move", and a click for the rest.
void PlayCardUnlockStageSound(const Component& component, const char* stage);

}  // namespace quorvane
