#pragma once
// Pages through the unlocked talents, in collection order: one talent with its description at its
// level, and buttons to the previous and the next unlocked talent where there are such. The chain is
// read again each time a talent is shown, so a talent unlocked meanwhile joins it.

#include "engine/tween/tween_handle.h"
#include "ui/popups/ui_base_popup.h"

#include <vector>

namespace quorvane {

class Node;
class TalentCollectionSystem;
class TalentRuntime;
class UITalentUpgradeElement;

class UITalentInfoPopup : public UIBasePopup {
  public:
    struct Parts {
        UIButtonClick& closeButton;
        Image* background;
        UITalentUpgradeElement& talent;
        Text& description;
        UIButtonClick& previous;
        UIButtonClick& next;
        Text* title = nullptr;  // the frame's title: the talent's name
    };

    UITalentInfoPopup(Parts parts, TalentCollectionSystem& talents)
        : UIBasePopup(parts.closeButton, parts.background), _parts(parts), _talents(talents) {}

    void Configure(const TalentRuntime& talent);
    const TalentRuntime* Current() const;

    void OnCreated() override;
    void OnDestroyed() override;

  private:
    void Show(std::size_t index);
    void ShowTexts(const TalentRuntime& talent);
    void Pop(Node& target, TweenHandle& handle);

    Parts _parts;
    TalentCollectionSystem& _talents;
    std::vector<const TalentRuntime*> _chain;
    std::size_t _current = 0;
    bool _inChain = false;
    TweenHandle _elementPop, _descriptionPop;
    Connections _buttons;
};

}  // namespace quorvane
