#pragma once
// One tab of the menu's bottom bar, owning one page. A tab has three looks: locked (the lock mark only),
// unlocked (icon and button, page hidden) and focused (its larger sizes, the focus mark, its page shown).
// A focused tab hides its button, so tapping it again does nothing. Focusing never checks the lock: a
// locked tab focused from code opens its page, and is drawn unlocked once the player leaves it.

#include "engine/base/event.h"
#include "engine/scene/component.h"

#include <glm/vec2.hpp>

namespace quorvane {

class ICardPackCohort;
class Node;
class RectTransform;
class UIButtonClick;
class UINavigationController;

class UINavigationButton : public Component {
  public:
    // The tab's sizes and its icon's place, unfocused and focused.
    struct Look {
        glm::vec2 defaultButtonSize{0.0f}, focusButtonSize{0.0f};
        glm::vec2 defaultIconSize{0.0f}, focusIconSize{0.0f};
        glm::vec2 defaultIconPosition{0.0f}, focusIconPosition{0.0f};
    };
    struct Parts {
        Node& pageContainer;
        UIButtonClick& buttonClick;
        Node& buttonFocus;
        Node& buttonLock;
        RectTransform& buttonContainer;
        RectTransform& iconContainer;
        Node* cohortBPageContainer = nullptr;  // shown instead of the page to cohort B
    };

    UINavigationButton(Parts parts, Look look) : _parts(parts), _look(look) {}

    void Inject(ICardPackCohort* cardPackVariantProvider) {
        _cardPackVariantProvider = cardPackVariantProvider;
    }
    void Initialize(UINavigationController& navigationController);
    void Unsubscribe();

    void Focus();
    // Draws the tab unfocused with its page hidden, locked or not.
    void SetUnlocked(bool status);
    void SetPagesActive(bool isActive);

    Node& ActivePageContainer() const;
    bool IsFocused() const { return _isFocused; }
    UIButtonClick& ButtonClick() const { return _parts.buttonClick; }

  private:
    void DrawUnfocused();
    void OnVariantChanged();

    Parts _parts;
    Look _look;
    UINavigationController* _navigationController = nullptr;
    ICardPackCohort* _cardPackVariantProvider = nullptr;
    bool _isFocused = false;
    Connection _clicked, _variantChanged;
};

}  // namespace quorvane
