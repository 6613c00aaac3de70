#pragma once
// The chart view of the developer simulators: one line-and-points renderer per curve, a legend whose entries
// switch their curves on and off, a switch for the point numbers, and the value axis. A chart page derives
// from BaseUISimulationGraphView and redraws whole whenever its graph system announces a new chart.
//
// The widgets are made in code (simulation_graph_widgets.h); the "templates" are the functions that make one
// more renderer, point or legend entry under a given parent. Positions of points are in the units of the
// chart area, from its bottom-left (SimulationCurveDataExtension).

#include "engine/base/event.h"
#include "engine/gfx/color.h"
#include "engine/scene/component.h"

#include <glm/vec3.hpp>

#include <functional>
#include <string>
#include <vector>

namespace quorvane {

class Dropdown;
class Image;
class Node;
class Polyline;
class SimulationCurveData;
class SimulationCurveGraphData;
class Text;
class Toggle;
class UIButtonClick;
class UISimulationCurvePoint;
class UISimulationCurveRenderer;
class UISimulationCurveTitleElement;

using UISimulationCurvePointTemplate = std::function<UISimulationCurvePoint&(Node& parent)>;
using UISimulationCurveRendererTemplate = std::function<UISimulationCurveRenderer&(Node& parent)>;
using UISimulationCurveTitleElementTemplate = std::function<UISimulationCurveTitleElement&(Node& parent)>;

// One point of a curve: a dot that answers the pointer passing over it, with its value above it.
class UISimulationCurvePoint : public Component {
  public:
    UISimulationCurvePoint(Image& image, Node& container, Text& message)
        : _image(image), _container(container), _message(message) {}

    Event<UISimulationCurvePoint&> OnPointerEntered;
    Event<> OnPointerExited;

    // The value's label: thousands separated, no decimals.
    void SetValue(int amount);
    // Stores the position and moves the dot there (x and y).
    void SetPosition(glm::vec3 anchoredPosition);
    void SetColor(Color color);
    void ShowValue(bool isOn);
    void SetOptions(std::string title, int index);

    const std::string& Title() const { return _title; }
    int Index() const { return _index; }
    glm::vec3 AnchoredPosition() const { return _anchoredPosition; }
    int Value() const { return _value; }
    const Text& Message() const { return _message; }
    bool IsValueShown() const;
    // How tall the value's label stands.
    float ValueHeight() const;

    // Raised by the pointer listener on the dot.
    void PointerEntered() { OnPointerEntered.Raise(*this); }
    void PointerExited() { OnPointerExited.Raise(); }

  private:
    Image& _image;
    Node& _container;
    Text& _message;
    std::string _title;
    int _index = 0;
    int _value = 0;
    glm::vec3 _anchoredPosition{0.0f};
};

// One curve: its line and its point widgets, which are kept between draws and only hidden when unused.
class UISimulationCurveRenderer : public Component {
  public:
    static constexpr float OVERLAY_WIDTH_MULTIPLIER = 2.0f;
    // Curves draw above the chart's own furniture, later ones above earlier ones.
    static constexpr int kBaseDrawOrder = 10;

    UISimulationCurveRenderer(Polyline& lineRenderer, UISimulationCurvePointTemplate pointTemplate)
        : _lineRenderer(lineRenderer), _pointTemplate(std::move(pointTemplate)) {}

    Event<UISimulationCurvePoint&> OnPointPointerEntered;
    Event<> OnPointPointerExited;
    // Raised when the curve is shown or hidden (its legend toggle).
    Event<> OnShownChanged;

    void DrawCurve(const SimulationCurveData& curveData, Color color);
    void DrawLines(const SimulationCurveData& curveData, Color color);
    void DrawPoints(const SimulationCurveData& curveData, Color color);
    // Its own draw order; without a raycaster its points ignore the pointer.
    void ApplySorting(int order, bool addRaycaster);
    void ApplyOverlayLineWidth();
    void ShowNumbers(bool isOn);

    const Polyline& Line() const { return _lineRenderer; }
    float LineWidthMultiplier() const { return _widthMultiplier; }
    int SortingOrder() const { return _sortingOrder; }
    bool HasRaycaster() const { return _hasRaycaster; }
    // Every point widget made so far, the unused ones hidden.
    const std::vector<UISimulationCurvePoint*>& Points() const { return _points; }

    void OnEnabled() override { OnShownChanged.Raise(); }
    void OnDisabled() override { OnShownChanged.Raise(); }
    void OnDestroyed() override;

  private:
    void PointEntered(UISimulationCurvePoint& point) { OnPointPointerEntered.Raise(point); }
    void PointExited() { OnPointPointerExited.Raise(); }

    Polyline& _lineRenderer;
    UISimulationCurvePointTemplate _pointTemplate;
    std::vector<UISimulationCurvePoint*> _points;
    std::vector<Connections> _pointConnections;
    float _baseThickness = -1;
    float _widthMultiplier = 1;
    int _sortingOrder = 0;
    bool _hasRaycaster = true;
};

// The curves of one chart, drawn into the chart area that is its node.
class UISimulationCurveView : public Component {
  public:
    explicit UISimulationCurveView(UISimulationCurveRendererTemplate simulationCurveRenderer)
        : _simulationCurveRenderer(std::move(simulationCurveRenderer)) {}

    Event<UISimulationCurvePoint&> OnPointPointerEntered;
    Event<> OnPointPointerExited;

    UISimulationCurveRenderer& AddCurve(const SimulationCurveData& curveData, Color color);
    void Clear();
    // Stored for the curves added later, and applied to those there are.
    void ShowNumbers(bool isOn);
    bool NumbersShown() const { return _showNumbers; }
    const std::vector<UISimulationCurveRenderer*>& CurveRenderers() const { return _curveRenderers; }

    void OnRendererPointEntered(UISimulationCurvePoint& point) { OnPointPointerEntered.Raise(point); }
    void OnRendererPointExited() { OnPointPointerExited.Raise(); }

  private:
    // Curves with the same values would print their labels over each other as a smudge: a shown curve's label
    // gives way to that of a later curve (drawn above it) at the same place.
    void HideCoveredNumbers();

    UISimulationCurveRendererTemplate _simulationCurveRenderer;
    std::vector<UISimulationCurveRenderer*> _curveRenderers;
    std::vector<Connections> _rendererConnections;
    bool _showNumbers = true;
};

// A legend entry: the curve's title and colour, with a toggle that shows or hides it.
class UISimulationCurveTitleElement : public Component {
  public:
    UISimulationCurveTitleElement(Text& title, Image& icon, Toggle& toggle)
        : _title(title), _icon(icon), _toggle(toggle) {}

    void Construct(const std::string& title, Color color, UISimulationCurveRenderer& curve, bool isOverlay);
    void SetVisible(bool visible);
    void OnToggleValueChanged(bool isOn);

    bool IsOverlay() const { return _isOverlay; }
    bool IsOn() const;
    const Text& TitleText() const { return _title; }
    Toggle& GetToggle() { return _toggle; }

  private:
    Text& _title;
    Image& _icon;
    Toggle& _toggle;
    UISimulationCurveRenderer* _curve = nullptr;
    bool _isOverlay = false;
    Connections _connections;
};

// The legend, one entry per curve; its optional button shows or hides every curve that is not an overlay,
// and that choice holds over later charts.
class UISimulationCurveTitleView : public Component {
  public:
    UISimulationCurveTitleView(UISimulationCurveTitleElementTemplate uiSimulationCurveTitleElement,
                               UIButtonClick* toggleStrategiesButton = nullptr)
        : _uiSimulationCurveTitleElement(std::move(uiSimulationCurveTitleElement)),
          _toggleStrategiesButton(toggleStrategiesButton) {}

    void AddTitle(const SimulationCurveData& curveData, Color color, UISimulationCurveRenderer& curve);
    void Clear();
    void ToggleStrategies();

    bool StrategiesVisible() const { return _strategiesVisible; }
    const std::vector<UISimulationCurveTitleElement*>& TitleElements() const { return _titleElements; }

    void OnEnabled() override;
    void OnDisabled() override { _buttonConnection.Disconnect(); }

  private:
    UISimulationCurveTitleElementTemplate _uiSimulationCurveTitleElement;
    UIButtonClick* _toggleStrategiesButton;
    std::vector<UISimulationCurveTitleElement*> _titleElements;
    bool _strategiesVisible = true;
    Connection _buttonConnection;
};

// Switches the point numbers of a curve view.
class UISimulationDisplayNumbersToggle : public Component {
  public:
    UISimulationDisplayNumbersToggle(UISimulationCurveView& uiSimulationCurveView, Toggle& toggle)
        : _uiSimulationCurveView(uiSimulationCurveView), _toggle(toggle) {}

    void Start() override;

  private:
    UISimulationCurveView& _uiSimulationCurveView;
    Toggle& _toggle;
    Connection _connection;
};

// What a chart page is built on; simulation_graph_widgets.h makes one.
struct SimulationChartParts {
    UISimulationCurveView& curveView;
    UISimulationCurveTitleView& titleView;
    Text& maxValue;
    Text& middleValue;
    std::vector<Color> colors;
    // Shows the value under the pointer; may be null.
    Text* hoverValue = nullptr;
};

class BaseUISimulationGraphView : public Component {
  public:
    explicit BaseUISimulationGraphView(SimulationChartParts parts);

    void RefreshGraph(const SimulationCurveGraphData& graphData);
    void ClearGraph();
    void DrawGraphData(const SimulationCurveGraphData& graphData);
    // Top and middle of the axis, general format with a point for decimals: 1250 and 625, 1 and 0.5.
    void RefreshMaxValue(float maxValue);
    // The curve's own colour, else the palette's next, else opaque green.
    Color GetColor(const SimulationCurveData& curveData);

    UISimulationCurveView& CurveView() { return _curveView; }
    UISimulationCurveTitleView& TitleView() { return _titleView; }
    const Text& MaxValueText() const { return _maxValue; }
    const Text& MiddleValueText() const { return _middleValue; }

    void OnCreated() override;

  private:
    void ShowHover(const UISimulationCurvePoint& point);
    void HideHover();

    UISimulationCurveView& _curveView;
    UISimulationCurveTitleView& _titleView;
    Text& _maxValue;
    Text& _middleValue;
    std::vector<Color> _colors;
    int _colorIndex = 0;
    Text* _hoverValue;
    Connections _hoverConnections;
};

// The page view pattern: a chart page drawn from its graph system's charts. At start it draws the chart the
// system already holds; while enabled it redraws on every new one, and it misses those announced while it
// is disabled.
template <class GraphSystem>
class UISimulationGraphPageView : public BaseUISimulationGraphView {
  public:
    UISimulationGraphPageView(SimulationChartParts parts, GraphSystem& graphSystem)
        : BaseUISimulationGraphView(std::move(parts)), _graphSystem(graphSystem) {}

    void Start() override {
        if (const SimulationCurveGraphData* data = _graphSystem.CurveGraphData())
            RefreshGraph(*data);
    }
    void OnEnabled() override {
        _connection = _graphSystem.OnGraphDataChanged.Connect(
            [this](const SimulationCurveGraphData& data) { RefreshGraph(data); });
    }
    void OnDisabled() override { _connection.Disconnect(); }

  protected:
    GraphSystem& _graphSystem;

  private:
    Connection _connection;
};

// A chart page's dropdown: while it is shown, each choice goes to OnChosen.
class UISimulationDropdown : public Component {
  public:
    void OnEnabled() override;
    void OnDisabled() override { _changed.Disconnect(); }

  protected:
    explicit UISimulationDropdown(Dropdown& dropdown) : _dropdown(dropdown) {}
    virtual void OnChosen(int index) = 0;

    Dropdown& _dropdown;

  private:
    Connection _changed;
};

}  // namespace quorvane
