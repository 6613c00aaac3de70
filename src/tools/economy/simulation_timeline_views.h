#pragma once
// The economy simulator's timeline and page tabs. The timeline has one labelled column per recorded
// snapshot, left to right, each as wide as one x step of the charts above it: the stage and attempt (green
// for a win, red for a loss), the attempt's length, its day and session, its index, a marker where a new day
// or session begins, the player's level where it rose and the icons of features unlocked then. The tabs show
// one page at a time. RectTransformDuplicate keeps a rectangle identical to another, which is how every page
// scrolls with the timeline.

#include "engine/base/event.h"
#include "engine/base/handle.h"
#include "engine/gfx/color.h"
#include "engine/scene/component.h"
#include "engine/widgets/rect_transform.h"

#include <glm/vec2.hpp>

#include <functional>
#include <string>
#include <vector>

namespace quorvane {

class FeatureItem;
class GameSimulationSystem;
class Image;
class Node;
class SimulationSnapshot;
class Text;
class UIButtonClick;
class UISimulationFeatureElement;
class UISimulationFeatureView;
class UISimulationGraphElement;
class UISimulationLevelElement;

// A column's maker and the size of the columns it makes; the width is one x step of every chart.
struct UISimulationGraphElementTemplate {
    glm::vec2 size{0.0f};
    std::function<UISimulationGraphElement&(Node& parent)> make;
};
using UISimulationLevelElementTemplate = std::function<UISimulationLevelElement&(Node& parent)>;
using UISimulationFeatureViewTemplate = std::function<UISimulationFeatureView&(Node& parent)>;
using UISimulationFeatureElementTemplate = std::function<UISimulationFeatureElement&(Node& parent)>;

class UISimulationGraphElement : public Component {
  public:
    struct Parts {
        Text& stageText;
        Text& durationText;
        Text& dayText;
        Text& indexText;
        Node& dayShift;
        Node& sessionShift;
        Color victoryColor;
        Color defeatColor;
    };
    explicit UISimulationGraphElement(Parts parts) : _parts(parts) {}

    // "St. 3 (1)", "02:05:09", "D0_S1", "12".
    void Construct(int index, const SimulationSnapshot& simulationSnapshot);
    void DisplayDayShift();
    void DisplaySessionShift();

    const Parts& GetParts() const { return _parts; }

  private:
    Parts _parts;
};

class UISimulationLevelElement : public Component {
  public:
    explicit UISimulationLevelElement(Text& levelText) : _levelText(levelText) {}
    // "Lv. {level}"
    void Construct(int level);
    const Text& LevelText() const { return _levelText; }

  private:
    Text& _levelText;
};

class UISimulationFeatureElement : public Component {
  public:
    explicit UISimulationFeatureElement(Image& icon) : _icon(icon) {}
    void Construct(const std::string& icon);
    const Image& Icon() const { return _icon; }

  private:
    Image& _icon;
};

class UISimulationFeatureView : public Component {
  public:
    explicit UISimulationFeatureView(UISimulationFeatureElementTemplate uiSimulationFeatureTemplate)
        : _uiSimulationFeatureTemplate(std::move(uiSimulationFeatureTemplate)) {}
    // One element per feature, in order, each with the feature's icon.
    void Construct(const std::vector<FeatureItem*>& features);
    const std::vector<UISimulationFeatureElement*>& Elements() const { return _elements; }

  private:
    UISimulationFeatureElementTemplate _uiSimulationFeatureTemplate;
    std::vector<UISimulationFeatureElement*> _elements;
};

// Marks on the columns: the player's level where it rose above every level marked before (the first column
// always), and the features unlocked during that iteration.
class UISimulationGraphHeaderView : public Component {
  public:
    UISimulationGraphHeaderView(UISimulationLevelElementTemplate uiSimulationLevelTemplate,
                                UISimulationFeatureViewTemplate uiSimulationFeatureTemplate)
        : _uiSimulationLevelTemplate(std::move(uiSimulationLevelTemplate)),
          _uiSimulationFeatureTemplate(std::move(uiSimulationFeatureTemplate)) {}

    void SetupElement(const SimulationSnapshot& simulationSnapshot, Node& parent);
    void AddPlayerLevelElement(const SimulationSnapshot& simulationSnapshot, Node& parent);
    void AddFeatureUnlockElement(const SimulationSnapshot& simulationSnapshot, Node& parent);

  private:
    UISimulationLevelElementTemplate _uiSimulationLevelTemplate;
    UISimulationFeatureViewTemplate _uiSimulationFeatureTemplate;
    int _previousPlayerLevel = -1;
};

// The timeline, built once the simulation has finished.
class UISimulationGraphView : public Component {
  public:
    UISimulationGraphView(Node& graphContainer, RectTransform& curveContainer,
                          UISimulationGraphHeaderView& uiSimulationGraphHeaderView,
                          const GameSimulationSystem& gameSimulationSystem,
                          const UISimulationGraphElementTemplate& graphElementTemplate)
        : _graphContainer(graphContainer),
          _curveContainer(curveContainer),
          _uiSimulationGraphHeaderView(uiSimulationGraphHeaderView),
          _gameSimulationSystem(gameSimulationSystem),
          _graphElementTemplate(graphElementTemplate) {}

    void Start() override;
    void SetupSnapshotElements();
    void SetupGraphElement(const SimulationSnapshot& simulationSnapshot, int index);
    void DisplayTimeShift(const SimulationSnapshot& simulationSnapshot,
                          UISimulationGraphElement& uiElementInstance);

    // The height of the chart area every chart is laid out for.
    float GraphHeight() const;
    const std::vector<UISimulationGraphElement*>& Elements() const { return _elements; }

  private:
    Node& _graphContainer;
    RectTransform& _curveContainer;
    UISimulationGraphHeaderView& _uiSimulationGraphHeaderView;
    const GameSimulationSystem& _gameSimulationSystem;
    const UISimulationGraphElementTemplate& _graphElementTemplate;
    std::vector<UISimulationGraphElement*> _elements;
    int _currentDay = 0;
    int _currentSession = 0;
    Connection _finished;
};

class UISimulationTabButton : public Component {
  public:
    UISimulationTabButton(Node& contentContainer, UIButtonClick& buttonClick, Image& background,
                          Color focusColor, Color closedColor)
        : _contentContainer(contentContainer),
          _buttonClick(buttonClick),
          _background(background),
          _focusColor(focusColor),
          _closedColor(closedColor) {}

    Event<UISimulationTabButton&> OnActivated;

    void Start() override;
    void Activate();
    void Deactivate();
    Node& Content() const { return _contentContainer; }

  private:
    Node& _contentContainer;
    UIButtonClick& _buttonClick;
    Image& _background;
    Color _focusColor, _closedColor;
    Connection _click;
};

class UISimulationTabController : public Component {
  public:
    explicit UISimulationTabController(std::vector<UISimulationTabButton*> tabButtons)
        : _tabButtons(std::move(tabButtons)) {}

    void Start() override;
    void OnTabActivated(UISimulationTabButton& tabButton);
    UISimulationTabButton* Current() const { return _previousTabButton; }

  private:
    std::vector<UISimulationTabButton*> _tabButtons;
    UISimulationTabButton* _previousTabButton = nullptr;
    Connections _connections;
};

// Copies the target's anchors, anchored position and size to its own rectangle every frame.
class RectTransformDuplicate : public Component {
  public:
    explicit RectTransformDuplicate(RectTransform& target) : _target(&target) {}

    void Start() override;
    void Update(float) override { Copy(); }
    void Copy();

  private:
    Handle<RectTransform> _target;
    RectTransform* _rectTransform = nullptr;
};

}  // namespace quorvane
