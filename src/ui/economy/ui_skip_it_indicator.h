#pragma once
// Marks an action offered for a video: while skip-it tokens are held it shows the token's icon and how many
// there are, otherwise the video icon alone. It follows the count only while it is shown. Views build it
// with their icon; the scene injects the tokens, and until then it shows the video icon.

#include "engine/base/event.h"
#include "engine/scene/component.h"

#include <string>

namespace quorvane {

class Image;
class SkipItSystem;
class Text;

class UISkipItIndicator : public Component {
  public:
    UISkipItIndicator(Image& icon, Text& count, std::string rewardedVideoSprite)
        : _icon(icon), _count(count), _rewardedVideoSprite(std::move(rewardedVideoSprite)) {}

    void Inject(SkipItSystem& skipIt);

    void OnEnabled() override;
    void OnDisabled() override { _amountChanged.Disconnect(); }

  private:
    void Refresh();

    SkipItSystem* _skipIt = nullptr;
    Image& _icon;
    Text& _count;
    std::string _rewardedVideoSprite;
    Connection _amountChanged;
};

}  // namespace quorvane
