#pragma once
// The base of every popup. A popup is opened with a callback for its closing, closes itself through one
// virtual operation, and tells when it is shown and hidden. The menu's event queue relies on that: a
// queued popup hands the queue's completion in as its closing callback, so the queue moves on exactly
// when ClosePopup runs. Showing or hiding the popup's node by other means completes nothing.
//
// The callback outlives the closing: a popup closed twice before it is opened again calls it twice.

#include "engine/base/event.h"
#include "engine/widgets/pointer_handler.h"

#include <functional>
#include <string>

namespace quorvane {

class Image;
class Text;
class UIButtonClick;

class UIBasePopup : public PointerHandler {
  public:
    // A click that lands on the background itself, and not on anything above it, closes the popup.
    explicit UIBasePopup(UIButtonClick& closeButton, Image* closeOnBackgroundClick = nullptr)
        : _closeButton(closeButton), _closeOnBackgroundClick(closeOnBackgroundClick) {}

    Event<> OnPopupEnabled;
    Event<> OnPopupDisabled;

    UIButtonClick& CloseButton() const { return _closeButton; }
    bool IsOpen() const;

    // Shows the popup, whose show steps run at once; only then is the callback stored, so the show steps
    // still see the previous one. An empty callback is allowed.
    void OpenPopup(std::function<void()> onClosed = {});
    // Hides the popup, then calls the stored callback. Popups with closing steps of their own (a claim, a
    // disappearing animation) end by calling this base version.
    virtual void ClosePopup();

    std::uint16_t Accepts() const override { return static_cast<std::uint16_t>(PointerKind::Click); }
    bool OnPointerClick(const PointerData& data) override;

    void OnEnabled() override { OnShow(); }
    void OnDisabled() override { OnHide(); }

  protected:
    // Derived popups that add work of their own run these as well.
    virtual void OnShow();
    virtual void OnHide();

  private:
    UIButtonClick& _closeButton;
    Image* _closeOnBackgroundClick;
    std::function<void()> _onClosed;
    Connection _closeClicked;
};

// A popup with a title and a description, and nothing to call when it closes.
class UIInfoPopup : public UIBasePopup {
  public:
    UIInfoPopup(UIButtonClick& closeButton, Image* background, Text& titleValue, Text& descriptionValue)
        : UIBasePopup(closeButton, background),
          _titleValue(titleValue),
          _descriptionValue(descriptionValue) {}
    void Show(std::string title, std::string description);

  private:
    Text& _titleValue;
    Text& _descriptionValue;
};

// Information on the active card, shown through the menu's event queue like any plain popup.
class UIActiveCardInfoPopup : public UIBasePopup {
  public:
    using UIBasePopup::UIBasePopup;
};

}  // namespace quorvane
