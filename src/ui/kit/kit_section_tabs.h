#pragma once
// A row of buttons over one page that switches between its sections, one shown at a time: the shown
// section's button is blue, the others grey. The first section shows at start.

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "ui/kit/theme.h"

#include <string>
#include <vector>

namespace quorvane {

class Image;
class Node;
class UIButtonClick;

class UISectionTabs : public Component {
  public:
    struct Tab {
        UIButtonClick& button;
        Image& face;
        Node& section;
    };

    UISectionTabs(std::vector<Tab> tabs, std::string activeSprite, std::string idleSprite)
        : _tabs(std::move(tabs)),
          _activeSprite(std::move(activeSprite)),
          _idleSprite(std::move(idleSprite)) {}

    void Select(std::size_t index);
    std::size_t Selected() const { return _selected; }

    void OnCreated() override;

  private:
    std::vector<Tab> _tabs;
    std::string _activeSprite, _idleSprite;
    std::size_t _selected = 0;
    Connections _clicks;
};

namespace kit {

struct SectionTab {
    std::string name, label;
    Node& section;
};

// The row is placed by its top edge `top` below the parent's top.
UISectionTabs& AddSectionTabs(Node& parent, const Theme& theme, const std::vector<SectionTab>& tabs,
                              float top);

}  // namespace kit
}  // namespace quorvane
