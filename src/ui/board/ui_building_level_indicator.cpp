/*
 * Shows a building's level as a centred row of stars pinned to its node. OnCreated builds the full
 * row once, hidden, and Initialize ties it to a building; from then on each level change runs
 * UpdateLevelIndicators, which switches stars on or off, recentres them and pops in the newly
 * reached ones. The row shows only while a building is set, _isVisible is true and the component
 * is active, and the methods that can change one of these set the root accordingly. Without the
 * overlay service no row is built, and the null root turns the show and hide steps into no-ops.
 */
#include "ui/board/ui_building_level_indicator.h"

#include "battle/buildings/base_building.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_runner.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "ui/board/building_overlay_canvas.h"

#include <string>

namespace quorvane {
namespace {

constexpr float kPipSize = 50;
// The step is smaller than the size, so neighbouring stars overlap by 6 units.
constexpr float kPipStep = 44;

}  // namespace

void UIBuildingLevelIndicator::OnCreated() {
    const auto* overlay = GetScene().Service<BuildingOverlayCanvas>();
    if (overlay == nullptr)
        return;
    _root = &overlay->AddPinned("UIBuildingLevelIndicator", GetNode(), _offset);
    _root->GetComponent<RectTransform>()->SetSizeDelta({kPipStep * PIP_COUNT, kPipSize});
    for (int i = 0; i < PIP_COUNT; ++i) {
        RectTransform& pip = AddRectChild(*_root, "Level" + std::to_string(i + 1));
        pip.SetAnchor({0.5f, 0.5f}).SetPivot({0.5f, 0.5f}).SetSizeDelta({kPipSize, kPipSize});
        pip.GetNode().AddComponent<Image>("icons/star").SetRaycastTarget(false);
        pip.GetNode().SetActive(false);
        _levelIndicators.push_back(&pip.GetNode());
    }
    // One tween handle per star, since UpdateLevelIndicators uses the same index for both vectors.
    _pops.resize(_levelIndicators.size());
    _root->SetActive(false);
}

void UIBuildingLevelIndicator::OnEnabled() {
    if (_root != nullptr)
        _root->SetActive(_building != nullptr && _isVisible);
}

void UIBuildingLevelIndicator::OnDisabled() {
    if (_root != nullptr)
        _root->SetActive(false);
}

// The level event and the pops go first, because both work on the stars that hang under the root
// destroyed next.
void UIBuildingLevelIndicator::OnDestroyed() {
    _levelChanged.Disconnect();
    for (TweenHandle& pop : _pops)
        pop.Kill();
    if (_root != nullptr)
        _root->Destroy();
    _root = nullptr;
}

void UIBuildingLevelIndicator::Initialize(BaseBuilding& building) {
    _building = &building;
    // With -1 as the previous level, the update below treats every star already reached as new and
    // pops it in.
    _previousLevelIndex = -1;
    _levelChanged = building.Runtime().OnLevelChanged.Connect([this] { UpdateLevelIndicators(); });
    if (_root != nullptr)
        _root->SetActive(_isVisible && IsActiveAndEnabled());
    UpdateLevelIndicators();
}

// The wish is stored even when the row can't show yet, so that OnEnabled and Initialize can honour
// it later.
void UIBuildingLevelIndicator::SetVisible(bool visible) {
    _isVisible = visible;
    if (_root != nullptr)
        _root->SetActive(visible && _building != nullptr && IsActiveAndEnabled());
}

void UIBuildingLevelIndicator::UpdateLevelIndicators() {
    if (_building == nullptr)
        return;
    const int level = _building->Runtime().LevelIndex();
    auto* tweens = GetScene().Service<TweenRunner>();
    // The shown pips stay centred under the building.
    const float shown = static_cast<float>(std::min(level + 1, static_cast<int>(_levelIndicators.size())));
    for (std::size_t i = 0; i < _levelIndicators.size(); ++i) {
        Node& pip = *_levelIndicators[i];
        const int index = static_cast<int>(i);
        pip.SetActive(index <= level);
        // At level index 1 two stars show, so shown is 2 and they stand at (0 - 0.5) * 44 = -22
        // and (1 - 0.5) * 44 = 22. At index 2 the three stand at -44, 0 and 44.
        pip.GetComponent<RectTransform>()->SetAnchoredPosition(
            {(static_cast<float>(i) - (shown - 1) / 2) * kPipStep, 0});
        // Only stars between the previous and the new level pop: going from index 0 to 2 animates
        // stars 1 and 2 and leaves star 0 alone.
        if (index <= _previousLevelIndex || index > level || tweens == nullptr)
            continue;
        // A pop still running would fight the new one over the star's scale, so it is killed
        // before the scale restarts from 0.
        _pops[i].Kill();
        pip.SetLocalScale(0);
        Sequence& pop = tweens->CreateSequence();
        pop.Append(tweens->Scale(pip, POP_OVERSHOOT_SCALE, POP_UP_DURATION).SetEase(Ease::OutQuad));
        pop.Append(tweens->Scale(pip, 1.0f, POP_DOWN_DURATION).SetEase(Ease::InOutQuad));
        pop.SetUnscaled(true).SetTarget(pip);
        _pops[i] = pop;
    }
    // Stored after a drop as well, so a star that was lost and regained pops again.
    _previousLevelIndex = level;
}

}  // namespace quorvane
