#pragma once
// A choice among named options. A click opens a list of them below the control, drawn above the rest of
// the interface with a catcher behind it, so a press anywhere else closes it; picking an option closes it
// too. Options look as the owner builds them: it is handed each row's rectangle to dress.

#include "engine/base/event.h"
#include "engine/base/handle.h"
#include "engine/gfx/text.h"
#include "engine/widgets/pointer_handler.h"

#include <functional>
#include <string>
#include <vector>

namespace quorvane {

class Node;
class RectTransform;
class Text;

class Dropdown : public Selectable {
  public:
    static constexpr int kListDrawOrder = 1000;
    using RowBuilder = std::function<void(RectTransform& row, const std::string& option, bool selected)>;

    Event<int> onValueChanged;

    void SetOptions(std::vector<std::string> options);
    const std::vector<std::string>& Options() const { return _options; }
    int Value() const { return _value; }
    void SetValue(int index, bool notify = true);
    // The text that shows the chosen option.
    void SetCaption(Text* caption);
    void SetRowHeight(float height) { _rowHeight = height; }
    // Dresses each row; without one, a row is a plain panel with the option in `_rowStyle`.
    void SetRowBuilder(RowBuilder builder) { _rowBuilder = std::move(builder); }
    void SetRowStyle(TextStyle style) { _rowStyle = std::move(style); }
    void SetListColor(Color color) { _listColor = color; }

    bool IsOpen() const { return static_cast<bool>(_list); }
    void Open();
    void Close();

    std::uint16_t Accepts() const override { return PointerKind::Down | PointerKind::Click; }
    bool OnPointerDown(const PointerData&) override { return true; }
    bool OnPointerClick(const PointerData&) override;
    void OnDisabled() override { Close(); }

  private:
    void ShowCaption();

    std::vector<std::string> _options;
    int _value = 0;
    float _rowHeight = 110;
    Handle<Text> _caption;
    RowBuilder _rowBuilder;
    TextStyle _rowStyle;
    Color _listColor = Color::Hex("#241d4d");
    Handle<Node> _list, _catcher;
    Connections _connections;
};

}  // namespace quorvane
