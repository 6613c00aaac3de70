/*
 * Makes a row of tab buttons, each paired with a section of the screen, and keeps one section
 * active at a time. AddSectionTabs builds the buttons and passes them to the component, which
 * connects their clicks on creation; from then on a tap goes through Select, which switches the
 * sections and the button faces together.
 */
#include "ui/kit/kit_section_tabs.h"

#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/rect_transform.h"
#include "ui/kit/kit.h"
#include "ui/kit/ui_button_click.h"

namespace quorvane {

void UISectionTabs::OnCreated() {
    // Each handler captures its own index by value, so it still names its tab after the loop ends.
    for (std::size_t i = 0; i < _tabs.size(); ++i)
        _clicks += _tabs[i].button.OnClick().Connect([this, i] { Select(i); });
    Select(_selected);
}

// An index past the end leaves the selection as it was, which also covers a row with no tabs.
void UISectionTabs::Select(std::size_t index) {
    if (index >= _tabs.size())
        return;
    _selected = index;
    for (std::size_t i = 0; i < _tabs.size(); ++i) {
        _tabs[i].section.SetActive(i == index);
        _tabs[i].face.SetSprite(i == index ? _activeSprite : _idleSprite);
    }
}

namespace kit {

UISectionTabs& AddSectionTabs(Node& parent, const Theme& theme, const std::vector<SectionTab>& tabs,
                              float top) {
    RectTransform& row = AddRectChild(parent, "UISectionTabs");
    // The row is 48 narrower than its parent, 24 on each side when centred, and starts `top` below
    // the parent's upper edge.
    row.SetAnchors({0, 1}, {1, 1})
        .SetPivot({0.5f, 1})
        .SetSizeDelta({-48, 116})
        .SetAnchoredPosition({0, -top});
    row.GetNode().AddComponent<Row>().SetSpacing(24).SetAlignment(Align::Center, Align::Center);
    std::vector<UISectionTabs::Tab> made;
    for (const SectionTab& tab : tabs) {
        ButtonParts button = AddButton(row.GetNode(), tab.name, theme, Ramp::Blue, {400, 110}, tab.label);
        UIButtonClick& click = button.rect.GetNode().AddComponent<UIButtonClick>(button.button);
        made.push_back({click, button.face, tab.section});
        // Only the first section is ever shown before the row first selects, so that no other one
        // starts its work for nothing.
        tab.section.SetActive(made.size() == 1);
    }
    return row.GetNode().AddComponent<UISectionTabs>(std::move(made), theme.ButtonSprite(Ramp::Blue),
                                                     theme.ButtonSprite(Ramp::Grey));
}

}  // namespace kit
}  // namespace quorvane
