/*
 * Keeps one options container at a time on screen as rows of widgets and passes each use of a row
 * back to it. A change of container or of open category goes through Rebuild, which throws the
 * rows away and makes new ones, while Refresh leaves the widgets in place and only reads the
 * values again. The rows and their handlers hold pointers into the container's option list, so
 * they must be dropped before the container goes, and the list must not grow while it is on show.
 * BuildDebugOptionsPanel makes the node tree and returns the panel hidden.
 */
#include "tools/options/debug_options_panel.h"

#include "engine/base/input.h"
#include "engine/scene/node.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/number_field.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "tools/options/debug_options.h"
#include "tools/options/debugger_option_panel.h"
#include "ui/kit/kit.h"
#include "ui/kit/theme.h"
#include "ui/kit/ui_button_click.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace quorvane {
namespace {

constexpr float kRowHeight = 110;
constexpr float kTextRowHeight = 150;
constexpr float kHeadingHeight = 80;

// A node name a script can tap: the category's letters and digits ("02Keys" of "02. Keys").
std::string CategoryNodeName(const std::string& category) {
    std::string name;
    // The cast is needed because isalnum is undefined for a negative char. Categories that differ
    // in punctuation alone get the same node name: "1. Keys" and "1 Keys" both give
    // Category_1Keys.
    for (char c : category)
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += c;
    return "Category_" + name;
}

void SetHeight(Node& node, float height) {
    node.AddComponent<LayoutElement>().preferredHeight = height;
}

Text& AddLeftText(Node& parent, const std::string& name, const Theme& theme, std::string text,
                  TextRole role) {
    Text& added = kit::AddText(parent, name, theme, std::move(text), role);
    // Starts from the style the role gave, so only the alignment and the overflow differ from
    // other texts of that role.
    TextStyle style = added.Style();
    style.align = TextAlign::Left;
    style.overflow = TextOverflow::ShrinkToFit;
    added.SetStyle(style);
    return added;
}

}  // namespace

DebugOptionsPanel::DebugOptionsPanel(DebuggerOptionPanel& frame, RectTransform& content, const Theme& theme)
    : _frame(frame), _content(content), _theme(theme) {
    _shown = _frame.OnShown.Connect([this] { Refresh(); });
}

// Lets go of the container's, the frame's and the rows' events. Their handlers capture this, so a
// later raise would call into a destroyed panel.
void DebugOptionsPanel::OnDestroyed() {
    _propertyChanged = {};
    _shown = {};
    _rowConnections.Clear();
}

void DebugOptionsPanel::AddOptions(DebugOptionsContainer& container) {
    // The current container is let go first, which drops its rows and its connection before the
    // new one takes their place.
    if (_container != nullptr)
        RemoveOptions(*_container);
    _container = &container;
    _propertyChanged = container.PropertyChanged.Connect([this](const std::string&) { Refresh(); });
    _openCategory.clear();
    Rebuild();
}

void DebugOptionsPanel::RemoveOptions(DebugOptionsContainer& container) {
    // A container that has already been replaced is ignored: with A added and then B, removing A
    // leaves B's rows alone.
    if (_container != &container)
        return;
    _propertyChanged = {};
    _container = nullptr;
    Rebuild();
}

void DebugOptionsPanel::HidePanel() {
    _frame.Hide();
}

void DebugOptionsPanel::Show() {
    _frame.Show();
}

void DebugOptionsPanel::Toggle() {
    if (_frame.IsShown())
        _frame.Hide();
    else
        _frame.Show();
}

bool DebugOptionsPanel::IsShown() const {
    return _frame.IsShown();
}

void DebugOptionsPanel::OnKey(const KeyEvent& key) {
    if (key.down && key.name == "F1")
        Toggle();
}

void DebugOptionsPanel::SetCategoryOpen(const std::string& category, bool open) {
    if (open)
        _openCategory = category;
    else if (_openCategory == category)
        _openCategory.clear();
    Rebuild();
}

// Drops the row records and the handlers before the nodes, so no refresh or click reaches a row on
// its way out.
void DebugOptionsPanel::Clear() {
    _rows.clear();
    _rowConnections.Clear();
    Node& content = _content.GetNode();
    for (std::size_t i = 0; i < content.ChildCount(); ++i) {
        Node& child = content.Child(i);
        // A destroyed child can stay in the list for a while, marked as pending; one left by an
        // earlier rebuild is not destroyed twice.
        if (child.IsDestroyPending())
            continue;
        // Hidden at once, so that an old row does not show beside the new ones until it is really
        // gone.
        child.SetActive(false);
        child.Destroy();
    }
}

void DebugOptionsPanel::Rebuild() {
    Clear();
    if (_container == nullptr) {
        Text& empty =
            kit::AddText(_content.GetNode(), "NoOptions", _theme, "No options here", TextRole::Label);
        SetHeight(empty.GetNode(), kRowHeight);
        return;
    }
    // The map sorts by plain string order, so numbers in category names need leading zeros: "10.
    // Units" comes before "2. Keys" but after "02. Keys".
    std::map<std::string, std::vector<const DebugOption*>> categories;
    for (const DebugOption& option : _container->Options())
        categories[option.category].push_back(&option);
    for (auto& [category, options] : categories) {
        // The sort is stable to keep the order of adding among equals: A, B and C with sort orders
        // 1, 0 and 1 come out as B, A, C.
        std::stable_sort(options.begin(), options.end(), [](const DebugOption* a, const DebugOption* b) {
            return a->sortOrder < b->sortOrder;
        });
        const bool open = _openCategory == category;
        // An open category is shown alone, under its heading, which leads back to the list.
        if (!_openCategory.empty() && !open)
            continue;
        kit::ButtonParts heading = kit::AddButton(_content.GetNode(), CategoryNodeName(category), _theme,
                                                  open ? Ramp::Gold : Ramp::Purple, {900, kHeadingHeight},
                                                  (open ? "< " : "") + category, TextRole::Label);
        SetHeight(heading.rect.GetNode(), kHeadingHeight);
        UIButtonClick& headingClick = heading.rect.GetNode().AddComponent<UIButtonClick>(heading.button);
        // The handler copies the name, as the map is gone once Rebuild returns, and keeps the
        // state the heading was made in, so a tap asks for the opposite.
        _rowConnections += headingClick.OnClick().Connect(
            [this, category = category, open] { SetCategoryOpen(category, !open); });
        if (!open)
            continue;
        for (const DebugOption* option : options) {
            const std::string name = "Option_" + option->name;
            switch (option->kind) {
                case DebugOptionKind::Button: {
                    kit::ButtonParts button = kit::AddButton(_content.GetNode(), name, _theme, Ramp::Blue,
                                                             {900, kRowHeight}, option->DisplayLabel());
                    SetHeight(button.rect.GetNode(), kRowHeight);
                    UIButtonClick& click = button.rect.GetNode().AddComponent<UIButtonClick>(button.button);
                    _rowConnections += click.OnClick().Connect([this, option] {
                        option->action();
                        Used();
                    });
                    _rows.push_back({option, nullptr, nullptr});
                    break;
                }
                case DebugOptionKind::Number: {
                    RectTransform& row = AddRectChild(_content.GetNode(), name);
                    SetHeight(row.GetNode(), kRowHeight);
                    Text& label =
                        AddLeftText(row.GetNode(), "Label", _theme, option->DisplayLabel(), TextRole::Label);
                    RectOf(label)
                        .SetAnchors({0, 0}, {0.5f, 1})
                        .SetSizeDelta({0, 0})
                        .SetAnchoredPosition({0, 0});
                    Image& well = kit::AddPanel(row.GetNode(), "Field", "ui/panel");
                    RectOf(well).SetAnchors({0.5f, 0.08f}, {1, 0.92f}).SetSizeDelta({0, 0});
                    NumberField& field = well.GetNode().AddComponent<NumberField>();
                    Text& digits = kit::AddText(well.GetNode(), "Value", _theme, "", TextRole::Number);
                    RectOf(digits).Stretch(16, 0, 16, 0);
                    field.SetRange(option->min, option->max);
                    field.SetText(&digits);
                    // Used reads all the rows again after the setter, since a setter may keep
                    // another value than the typed one or change what other options show.
                    _rowConnections += field.onValueChanged.Connect([this, option](int value) {
                        option->set(value);
                        Used();
                    });
                    _rows.push_back({option, nullptr, &field});
                    break;
                }
                case DebugOptionKind::Text: {
                    RectTransform& row = AddRectChild(_content.GetNode(), name);
                    SetHeight(row.GetNode(), kTextRowHeight);
                    Text& label =
                        AddLeftText(row.GetNode(), "Label", _theme, option->DisplayLabel(), TextRole::Label);
                    // The label takes the top 45% of the 150 high row, which is 67.5, and the
                    // value the 82.5 below it.
                    RectOf(label).SetAnchors({0, 0.55f}, {1, 1}).SetSizeDelta({0, 0});
                    Text& value = AddLeftText(row.GetNode(), "Value", _theme, "", TextRole::Sentence);
                    RectOf(value).SetAnchors({0, 0}, {1, 0.55f}).SetSizeDelta({0, 0});
                    _rows.push_back({option, &value, nullptr});
                    break;
                }
            }
        }
    }
    // The number and text rows were made with empty texts; their first values come from here.
    Refresh();
}

void DebugOptionsPanel::Used() {
    // An option may have ended the scene and with it the object: nothing more to read then.
    if (_container != nullptr)
        Refresh();
}

void DebugOptionsPanel::Refresh() {
    for (const Row& row : _rows) {
        // A field that is being typed in is left alone, or the reading would replace the digits
        // halfway through. The getters are tested because calling an empty std::function throws.
        if (row.field != nullptr && !row.field->IsEditing() && row.option->get)
            row.field->SetValue(row.option->get(), false);
        if (row.value != nullptr && row.option->text)
            row.value->SetText(row.option->text());
    }
}

DebugOptionsPanel& BuildDebugOptionsPanel(Node& root, const Theme& theme) {
    root.AddComponent<RectTransform>();
    root.AddComponent<Canvas>().SetSortOrder(2000);
    RectTransform& container = AddRectChild(root, "DebugOptionsRoot").Stretch();
    container.GetNode().AddComponent<Image>().SetColor(Color::Hex("#000000").WithAlpha(0.35f));
    Node& safe = AddRectChild(container.GetNode(), "Safe").Stretch().GetNode();
    safe.AddComponent<SafeArea>();
    Image& frame = kit::AddPanel(safe, "Frame", "ui/panel");
    // Over the top of the screen, so the game stays in sight below it.
    RectOf(frame).SetAnchors({0, 0.22f}, {1, 1}).SetSizeDelta({-60, -60}).SetAnchoredPosition({0, 0});
    Text& title = kit::AddText(frame.GetNode(), "Title", theme, "Debug Options", TextRole::Title);
    // The title is 300 narrower than the frame, which leaves 150 free at each side. The close
    // button reaches 24 + 120 = 144 in from the right edge, so the two do not overlap.
    RectOf(title)
        .SetAnchors({0, 1}, {1, 1})
        .SetPivot({0.5f, 1})
        .SetSizeDelta({-300, 120})
        .SetAnchoredPosition({0, -20});
    kit::ButtonParts close = kit::AddButton(frame.GetNode(), "DebugOptionsClose", theme, Ramp::Red,
                                            {120, 120}, "X", TextRole::Title);
    close.rect.SetAnchor({1, 1}).SetPivot({1, 1}).SetAnchoredPosition({-24, -20});
    UIButtonClick& closeClick = close.rect.GetNode().AddComponent<UIButtonClick>(close.button);
    Image& list = kit::AddPanel(frame.GetNode(), "List", "ui/well");
    RectOf(list).Stretch(30, 30, 30, 160);
    kit::ScrollColumnParts column = kit::AddScrollColumn(list.GetNode(), 8, Padding{20, 20, 20, 20});
    // Both components sit on the root and not on the container that gets hidden, so hiding it does
    // not disable them and Show still works. The frame is made first, because the panel's
    // constructor connects to its OnShown.
    DebuggerOptionPanel& panelFrame = root.AddComponent<DebuggerOptionPanel>(closeClick, container.GetNode());
    DebugOptionsPanel& panel = root.AddComponent<DebugOptionsPanel>(panelFrame, column.content, theme);
    container.GetNode().SetActive(false);
    return panel;
}

}  // namespace quorvane
