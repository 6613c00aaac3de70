/*
 * Draws a chart as curves of lines and points with a legend, and keeps labels and hover text in
 * step with what is shown. RefreshGraph clears the old widgets, then takes each curve through
 * GetColor, AddCurve and AddTitle, so that a legend entry holds the renderer just made for it.
 * Pointer events climb from point to renderer to curve view to the hover text. A legend toggle
 * switches the curve's node, and the renderer's OnShownChanged then makes the curve view settle
 * the labels again.
 */
#include "tools/economy/simulation_graph_views.h"

#include "engine/scene/node.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/image.h"
#include "engine/widgets/polyline.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "tools/economy/simulation_curve_data.h"
#include "tools/economy/simulation_graph_format.h"
#include "ui/kit/ui_button_click.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace quorvane {

// Point.

void UISimulationCurvePoint::SetValue(int amount) {
    _value = amount;
    _message.SetText(SimulationGraphFormat::Grouped(amount));
}

void UISimulationCurvePoint::SetPosition(glm::vec3 anchoredPosition) {
    _anchoredPosition = anchoredPosition;
    RectOf(*this).SetAnchoredPosition({anchoredPosition.x, anchoredPosition.y});
}

void UISimulationCurvePoint::SetColor(Color color) {
    _image.SetColor(color);
}

void UISimulationCurvePoint::ShowValue(bool isOn) {
    _container.SetActive(isOn);
}

bool UISimulationCurvePoint::IsValueShown() const {
    return _container.IsActiveSelf();
}

// HideCoveredNumbers uses this as the vertical distance from which two labels no longer overlap.
float UISimulationCurvePoint::ValueHeight() const {
    return _container.GetComponent<RectTransform>()->SizeDelta().y;
}

void UISimulationCurvePoint::SetOptions(std::string title, int index) {
    _title = std::move(title);
    _index = index;
}

// Renderer.

void UISimulationCurveRenderer::DrawCurve(const SimulationCurveData& curveData, Color color) {
    DrawLines(curveData, color);
    DrawPoints(curveData, color);
}

void UISimulationCurveRenderer::DrawLines(const SimulationCurveData& curveData, Color color) {
    std::vector<glm::vec2> points;
    points.reserve(curveData.Points.size());
    for (const glm::vec3& position : curveData.GetPositions())
        points.emplace_back(position.x, position.y);
    _lineRenderer.SetPoints(std::move(points));
    _lineRenderer.SetColor(color);
}

void UISimulationCurveRenderer::DrawPoints(const SimulationCurveData& curveData, Color color) {
    for (std::size_t i = 0; i < curveData.Points.size(); ++i) {
        // A widget is made only when the curve has more points than any drawn before. After a draw
        // of 5 points, a draw of 3 reuses the first three and hides the other two; a draw of 6
        // then makes one more. The events are connected here, once per widget, because connecting
        // on reuse would report one pointer move several times.
        if (_points.size() < i + 1) {
            UISimulationCurvePoint& made = _pointTemplate(GetNode());
            _points.push_back(&made);
            Connections connections;
            connections +=
                made.OnPointerEntered.Connect([this](UISimulationCurvePoint& p) { PointEntered(p); });
            connections += made.OnPointerExited.Connect([this] { PointExited(); });
            _pointConnections.push_back(std::move(connections));
        }
        UISimulationCurvePoint& point = *_points[i];
        const SimulationCurvePointData& data = curveData.Points[i];
        point.SetPosition(data.Position);
        // The label drops the fraction towards zero, so 12.9 reads 12, while the dot's height
        // comes from the untouched Position.
        point.SetValue(static_cast<int>(std::trunc(data.Value)));
        point.SetColor(color);
        point.SetOptions(curveData.Title, static_cast<int>(i));
        point.GetNode().SetActive(true);
    }
    for (std::size_t i = curveData.Points.size(); i < _points.size(); ++i)
        _points[i]->GetNode().SetActive(false);
}

// Order 1 gives draw order 11. Turning raycasts off lets the pointer through to the curves
// underneath. The CanvasGroup is added on the first call and reused afterwards.
void UISimulationCurveRenderer::ApplySorting(int order, bool addRaycaster) {
    _sortingOrder = order;
    RectOf(*this).SetDrawOrder(kBaseDrawOrder + order);
    _hasRaycaster = addRaycaster;
    CanvasGroup* group = GetNode().GetComponent<CanvasGroup>();
    if (group == nullptr)
        group = &GetNode().AddComponent<CanvasGroup>();
    group->SetBlocksRaycasts(addRaycaster);
}

// Each call doubles the multiplier again: a line of thickness 3 becomes 6, then 12. The base
// thickness is read once, with -1 meaning not read yet, so the multiplier applies to the original
// thickness and not to one already widened.
void UISimulationCurveRenderer::ApplyOverlayLineWidth() {
    _widthMultiplier *= OVERLAY_WIDTH_MULTIPLIER;
    if (_baseThickness < 0)
        _baseThickness = _lineRenderer.Thickness();
    _lineRenderer.SetThickness(_baseThickness * _widthMultiplier);
}

void UISimulationCurveRenderer::ShowNumbers(bool isOn) {
    for (UISimulationCurvePoint* point : _points)
        point->ShowValue(isOn);
}

void UISimulationCurveRenderer::OnDestroyed() {
    _pointConnections.clear();
}

// Curve view.

UISimulationCurveRenderer& UISimulationCurveView::AddCurve(const SimulationCurveData& curveData,
                                                           Color color) {
    UISimulationCurveRenderer& renderer = _simulationCurveRenderer(GetNode());
    renderer.DrawCurve(curveData, color);
    // The renderer is not in the list yet, hence the + 1: the first curve gets order 1, the second
    // 2. An overlay takes no pointer events.
    renderer.ApplySorting(static_cast<int>(_curveRenderers.size()) + 1, !curveData.IsOverlay);
    if (curveData.IsOverlay)
        renderer.ApplyOverlayLineWidth();
    // This reaches only existing point widgets, so it has to follow DrawCurve.
    renderer.ShowNumbers(_showNumbers);
    Connections connections;
    connections += renderer.OnPointPointerEntered.Connect(
        [this](UISimulationCurvePoint& p) { OnRendererPointEntered(p); });
    connections += renderer.OnPointPointerExited.Connect([this] { OnRendererPointExited(); });
    connections += renderer.OnShownChanged.Connect([this] { ShowNumbers(_showNumbers); });
    _rendererConnections.push_back(std::move(connections));
    _curveRenderers.push_back(&renderer);
    // Runs after the push_back so that the new curve, now the topmost, can displace labels of
    // earlier ones.
    HideCoveredNumbers();
    return renderer;
}

void UISimulationCurveView::Clear() {
    // Connections go first: hiding a renderer raises OnShownChanged, which would otherwise settle
    // labels on curves that are being removed.
    _rendererConnections.clear();
    for (UISimulationCurveRenderer* renderer : _curveRenderers) {
        renderer->GetNode().SetActive(false);
        renderer->GetNode().Destroy();
    }
    _curveRenderers.clear();
}

void UISimulationCurveView::ShowNumbers(bool isOn) {
    _showNumbers = isOn;
    // Every label is switched back on before the covered ones are hidden. Otherwise a label that
    // gave way to a curve since hidden would stay missing.
    for (UISimulationCurveRenderer* renderer : _curveRenderers)
        renderer->ShowNumbers(isOn);
    HideCoveredNumbers();
}

// Walks from the last curve to the first, so the topmost label wins. With labels 20 high, points
// at (30, 110) on a later curve and (30, 100) on an earlier one are 10 apart, and the earlier
// label is hidden; at (30, 130) and (30, 100) both stay. A hidden label is not added to the list,
// so it covers nothing itself.
void UISimulationCurveView::HideCoveredNumbers() {
    std::vector<const UISimulationCurvePoint*> shown;
    for (auto curve = _curveRenderers.rbegin(); curve != _curveRenderers.rend(); ++curve) {
        if (!(*curve)->GetNode().IsActiveSelf())
            continue;
        for (UISimulationCurvePoint* point : (*curve)->Points()) {
            // Unused widgets keep the position of an earlier draw and must not count as covering
            // anything.
            if (!point->GetNode().IsActiveSelf() || !point->IsValueShown())
                continue;
            const glm::vec3 at = point->AnchoredPosition();
            const bool covered =
                std::any_of(shown.begin(), shown.end(), [&](const UISimulationCurvePoint* above) {
                    const glm::vec3 other = above->AnchoredPosition();
                    return std::abs(other.x - at.x) < 1.0f && std::abs(other.y - at.y) < point->ValueHeight();
                });
            if (covered)
                point->ShowValue(false);
            else
                shown.push_back(point);
        }
    }
}

// Legend.

void UISimulationCurveTitleElement::Construct(const std::string& title, Color color,
                                              UISimulationCurveRenderer& curve, bool isOverlay) {
    _title.SetText(title);
    _title.SetColor(color);
    _icon.SetColor(color);
    _curve = &curve;
    _isOverlay = isOverlay;
    // Dropping the old handler first leaves a single one if Construct is called again.
    _connections.Clear();
    _connections += _toggle.onValueChanged.Connect([this](bool isOn) { OnToggleValueChanged(isOn); });
}

// Sets only the toggle; the curve's node is switched by OnToggleValueChanged.
void UISimulationCurveTitleElement::SetVisible(bool visible) {
    _toggle.SetIsOn(visible);
}

bool UISimulationCurveTitleElement::IsOn() const {
    return _toggle.IsOn();
}

void UISimulationCurveTitleElement::OnToggleValueChanged(bool isOn) {
    if (_curve != nullptr)
        _curve->GetNode().SetActive(isOn);
}

void UISimulationCurveTitleView::AddTitle(const SimulationCurveData& curveData, Color color,
                                          UISimulationCurveRenderer& curve) {
    UISimulationCurveTitleElement& element = _uiSimulationCurveTitleElement(GetNode());
    element.GetNode().SetName("Entry" + std::to_string(_titleElements.size()));
    element.Construct(curveData.Title, color, curve, curveData.IsOverlay);
    _titleElements.push_back(&element);
    // Applies the choice kept from earlier charts. It must follow Construct, which connects the
    // handler that hides the curve.
    if (!curveData.IsOverlay && !_strategiesVisible)
        element.SetVisible(false);
}

void UISimulationCurveTitleView::Clear() {
    for (UISimulationCurveTitleElement* element : _titleElements) {
        element->GetNode().SetActive(false);
        element->GetNode().Destroy();
    }
    _titleElements.clear();
}

// Overrides choices made on single entries: a curve switched off by hand comes back when the
// button shows all of them again.
void UISimulationCurveTitleView::ToggleStrategies() {
    _strategiesVisible = !_strategiesVisible;
    for (UISimulationCurveTitleElement* element : _titleElements)
        if (!element->IsOverlay())
            element->SetVisible(_strategiesVisible);
}

void UISimulationCurveTitleView::OnEnabled() {
    if (_toggleStrategiesButton != nullptr)
        _buttonConnection = _toggleStrategiesButton->OnClick().Connect([this] { ToggleStrategies(); });
}

// Numbers switch.

void UISimulationDisplayNumbersToggle::Start() {
    _connection =
        _toggle.onValueChanged.Connect([this](bool isOn) { _uiSimulationCurveView.ShowNumbers(isOn); });
}

// Chart view.

BaseUISimulationGraphView::BaseUISimulationGraphView(SimulationChartParts parts)
    : _curveView(parts.curveView),
      _titleView(parts.titleView),
      _maxValue(parts.maxValue),
      _middleValue(parts.middleValue),
      _colors(std::move(parts.colors)),
      _hoverValue(parts.hoverValue) {}

// A page view that overrides OnCreated must call this one, or the hover text stays empty.
void BaseUISimulationGraphView::OnCreated() {
    _hoverConnections +=
        _curveView.OnPointPointerEntered.Connect([this](UISimulationCurvePoint& p) { ShowHover(p); });
    _hoverConnections += _curveView.OnPointPointerExited.Connect([this] { HideHover(); });
}

void BaseUISimulationGraphView::RefreshGraph(const SimulationCurveGraphData& graphData) {
    ClearGraph();
    DrawGraphData(graphData);
    RefreshMaxValue(graphData.MaxValue);
}

void BaseUISimulationGraphView::ClearGraph() {
    _curveView.Clear();
    _titleView.Clear();
    // Starting the palette over gives the same curves the same colours on every redraw.
    _colorIndex = 0;
    // The curve view has just dropped its connections, so no exit event would clear the text of a
    // removed point.
    HideHover();
}

void BaseUISimulationGraphView::DrawGraphData(const SimulationCurveGraphData& graphData) {
    for (const SimulationCurveData& curve : graphData.CurveList) {
        // Asked once per curve and shared with the legend, because a second call would advance the
        // palette.
        const Color color = GetColor(curve);
        UISimulationCurveRenderer& renderer = _curveView.AddCurve(curve, color);
        _titleView.AddTitle(curve, color, renderer);
    }
}

void BaseUISimulationGraphView::RefreshMaxValue(float maxValue) {
    _maxValue.SetText(SimulationGraphFormat::General(maxValue));
    // Half the maximum marks the middle, which takes the axis to start at zero.
    _middleValue.SetText(SimulationGraphFormat::General(maxValue * 0.5f));
}

Color BaseUISimulationGraphView::GetColor(const SimulationCurveData& curveData) {
    if (curveData.HasColor())
        return curveData.Color;
    if (_colors.empty())
        return {0, 1, 0, 1};
    // The palette wraps: with 3 colours, the fourth curve without its own colour gets the first
    // again. Curves that bring a colour use up no palette entry.
    const Color color = _colors[static_cast<std::size_t>(_colorIndex) % _colors.size()];
    ++_colorIndex;
    return color;
}

// Reuses the label's text, so the value appears as formatted there even when the label is hidden.
// The index counts from zero: the third point of "Energy" with value 7 reads "Energy: 7 (#2)".
void BaseUISimulationGraphView::ShowHover(const UISimulationCurvePoint& point) {
    if (_hoverValue == nullptr)
        return;
    _hoverValue->SetText(
        fmt::format("{}: {} (#{})", point.Title(), point.Message().GetText(), point.Index()));
}

void BaseUISimulationGraphView::HideHover() {
    if (_hoverValue != nullptr)
        _hoverValue->SetText("");
}

// A subclass that overrides OnEnabled must call this one, or the dropdown's choices do not reach
// OnChosen.
void UISimulationDropdown::OnEnabled() {
    _changed = _dropdown.onValueChanged.Connect([this](int index) { OnChosen(index); });
}

}  // namespace quorvane
