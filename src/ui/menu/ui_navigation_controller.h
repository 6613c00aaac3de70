#pragma once
// The menu's bottom bar: exactly one tab focused, and only its page shown. The default tab is focused the
// first time the bar is shown in a scene's life; later showings keep the tab that was focused. Other code
// reaches the bar only through the menu navigator.

#include "engine/scene/component.h"

#include <cstddef>
#include <vector>

namespace quorvane {

class RectTransform;
class UINavigationButton;

class UINavigationController : public Component {
  public:
    // Tabs in bar order; index 0 is the shop.
    UINavigationController(RectTransform& rootContainer, std::vector<UINavigationButton*> navigations,
                           UINavigationButton& defaultTab, UINavigationButton* arena = nullptr)
        : _rootContainer(rootContainer),
          _default(defaultTab),
          _arena(arena),
          _navigations(std::move(navigations)) {}

    void FocusPageByIndex(std::size_t page);
    void FocusArenaPage();
    // Returns the previously focused tab to its unlocked look, unless it is this one.
    void ClosePreviousPage(UINavigationButton& navigationButton);

    UINavigationButton* Focused() const { return _previousNavigationButton; }
    const std::vector<UINavigationButton*>& Navigations() const { return _navigations; }

    void OnEnabled() override;
    void OnDisabled() override;

  private:
    RectTransform& _rootContainer;
    UINavigationButton& _default;
    UINavigationButton* _arena;
    std::vector<UINavigationButton*> _navigations;
    UINavigationButton* _previousNavigationButton = nullptr;
};

}  // namespace quorvane
