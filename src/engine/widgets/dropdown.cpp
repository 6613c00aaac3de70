/*
 * Keeps a selected index into a list of options and shows the choice in a caption. A click opens a
 * list built from scratch as child nodes, with a catcher behind it; choosing a row sets the value
 * and closes, while pressing the catcher only closes. Close destroys both nodes and drops their
 * click connections, so nothing of the list is kept between openings.
 */
#include "engine/widgets/dropdown.h"

#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"

#include <algorithm>

namespace quorvane {

void Dropdown::SetOptions(std::vector<std::string> options) {
    _options = std::move(options);
    // Keeps the index valid for the new options without raising onValueChanged: index 4 becomes 2
    // when three options remain, and 0 when there are none.
    _value = std::clamp(_value, 0, std::max(0, static_cast<int>(_options.size()) - 1));
    ShowCaption();
}

void Dropdown::SetValue(int index, bool notify) {
    if (_options.empty())
        return;
    index = std::clamp(index, 0, static_cast<int>(_options.size()) - 1);
    const bool changed = index != _value;
    // Stored and shown before the event, so a handler that reads the dropdown finds the new value.
    _value = index;
    ShowCaption();
    if (changed && notify)
        onValueChanged(index);
}

void Dropdown::SetCaption(Text* caption) {
    _caption = caption;
    ShowCaption();
}

void Dropdown::ShowCaption() {
    // With no options the caption keeps its last text, and index 0 is not looked up in an empty
    // list.
    if (Text* caption = _caption.Get(); caption && !_options.empty())
        caption->SetText(_options[_value]);
}

bool Dropdown::OnPointerClick(const PointerData&) {
    if (!IsInteractable())
        return true;
    if (IsOpen())
        Close();
    else
        Open();
    return true;
}

void Dropdown::Open() {
    if (IsOpen() || _options.empty())
        return;
    Node& node = GetNode();

    // Catches presses anywhere else; it reaches far beyond the screen on every side.
    RectTransform& catcher = AddRectChild(node, "Catcher");
    catcher.Stretch(-100000.0f);
    catcher.SetDrawOrder(kListDrawOrder);
    // Hit tests look for a graphic and ignore its colour, so a clear image still gives the button
    // something to be hit on.
    catcher.GetNode().AddComponent<Image>().SetColor(Color::Clear());
    _connections += catcher.GetNode().AddComponent<Button>().onClick.Connect([this] { Close(); });

    RectTransform& list = AddRectChild(node, "List");
    // Anchored along the control's bottom edge with the pivot at the list's top, so it hangs below
    // at the control's width.
    list.SetAnchors({0, 0}, {1, 0}).SetPivot({0.5f, 1.0f}).SetAnchoredPosition({0, 0});
    list.SetSizeDelta({0, _rowHeight * static_cast<float>(_options.size())});
    // Same order as the catcher, so tree order decides between them and the list must be added
    // second to lie on top.
    list.SetDrawOrder(kListDrawOrder);
    list.GetNode().AddComponent<Image>().SetColor(_listColor);
    list.GetNode().AddComponent<Column>().ControlChildSize(true, true).ExpandChildren(true, false);

    for (std::size_t i = 0; i < _options.size(); ++i) {
        RectTransform& row = AddRectChild(list.GetNode(), "Item" + std::to_string(i));
        row.GetNode().AddComponent<LayoutElement>().preferredHeight = _rowHeight;
        row.GetNode().AddComponent<Image>().SetColor(Color::Clear());
        const int index = static_cast<int>(i);
        _connections += row.GetNode().AddComponent<Button>().onClick.Connect([this, index] {
            SetValue(index);
            Close();
        });
        if (_rowBuilder) {
            _rowBuilder(row, _options[i], index == _value);
        } else {
            RectTransform& label = AddRectChild(row.GetNode(), "Label");
            label.Stretch();
            label.GetNode().AddComponent<Text>(_options[i], _rowStyle);
        }
    }
    _list = &list.GetNode();
    _catcher = &catcher.GetNode();
}

void Dropdown::Close() {
    if (Node* list = _list.Get())
        list->Destroy();
    if (Node* catcher = _catcher.Get())
        catcher->Destroy();
    _list.Reset();
    _catcher.Reset();
    _connections.Clear();
}

}  // namespace quorvane
