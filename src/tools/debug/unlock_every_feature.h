#pragma once
// What the developer tools do when everything is to be open: the scripted unlock actions and the economy
// simulator unlock every feature at once.

namespace quorvane {

class FeatureUnlockSystem;

// Unlocks each feature still locked, as a player's progress would, listed first because an unlock may
// change the list.
void UnlockEveryFeature(FeatureUnlockSystem& features);

}  // namespace quorvane
