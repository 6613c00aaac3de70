#pragma once
// The loading bar of the splash and loading screens: a slider and a percentage that follow the start-up
// progress, and show it full once it completes.

#include "engine/base/event.h"
#include "engine/scene/component.h"

#include <string>

namespace quorvane {

class LoadingProgressController;
class Slider;
class Text;

class UILoadingProgressSlider : public Component {
  public:
    UILoadingProgressSlider(Slider& slider, Text& progressText)
        : _slider(slider), _progressText(progressText) {}

    void Inject(LoadingProgressController& progressController);
    void Start() override;
    void OnDestroyed() override;

    // "{0}%" of the progress in whole percent, halves to the even neighbour.
    static std::string ProgressText(float progress);

  private:
    void Show(float progress);

    Slider& _slider;
    Text& _progressText;
    LoadingProgressController* _progressController = nullptr;
    Connections _subscriptions;
};

}  // namespace quorvane
