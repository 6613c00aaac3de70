#pragma once
// The in-game debug options panel, built from the game's widgets over every scene: the registered options
// object's categories as a list of headings in name order; a tapped heading shows its category alone, its
// options by sort order and then in the order they were added, until the heading is tapped again. A button
// runs its action, a number field writes what is typed (clamped to the option's range) and a read-only text
// shows its value. The values are read again when the panel is shown, after every option used and when the
// object says they changed. In a development run F1 shows the panel and hides it again.

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "tools/debug/debug_service.h"

#include <string>
#include <vector>

namespace quorvane {

class DebuggerOptionPanel;
class EventSystem;
class NumberField;
class RectTransform;
class Text;
struct DebugOption;
struct KeyEvent;
struct Theme;

class DebugOptionsPanel : public Component, public IDebugOptionsPanel {
  public:
    DebugOptionsPanel(DebuggerOptionPanel& frame, RectTransform& content, const Theme& theme);

    void AddOptions(DebugOptionsContainer& container) override;
    void RemoveOptions(DebugOptionsContainer& container) override;
    void HidePanel() override;

    void Show();
    void Toggle();
    bool IsShown() const;
    DebugOptionsContainer* Container() const { return _container; }
    // F1 toggles the panel; other keys are left alone.
    void OnKey(const KeyEvent& key);
    // Reads every shown value again.
    void Refresh();
    void SetCategoryOpen(const std::string& category, bool open);

    void OnDestroyed() override;

  private:
    struct Row {
        const DebugOption* option;
        Text* value;
        NumberField* field;
    };
    void Rebuild();
    void Clear();
    void Used();

    DebuggerOptionPanel& _frame;
    RectTransform& _content;
    const Theme& _theme;
    DebugOptionsContainer* _container = nullptr;
    std::vector<Row> _rows;
    std::string _openCategory;
    Connection _propertyChanged;
    Connection _shown;
    Connections _rowConnections;
};

// Builds the panel under `root`, a node of the project scene, on a canvas of its own above every other.
DebugOptionsPanel& BuildDebugOptionsPanel(Node& root, const Theme& theme);

}  // namespace quorvane
