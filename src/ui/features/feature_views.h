#pragma once
// The feature unlock popup, built in code from the kit: a dark backdrop, a frame that names the moment,
// and over it the feature's icon and title, which fly off on their own once the feature unlocks.

namespace quorvane {

class Node;
class UIFeaturesUnlockPopup;
struct Theme;

UIFeaturesUnlockPopup& BuildFeaturesUnlockPopup(Node& parent, const Theme& theme);

}  // namespace quorvane
