/*
 * Builds the list of winners and brings it in on a staggered schedule. Construct creates and fills
 * the rows, sizes them together through FitRows and activates the view last; a row's entrance
 * starts from its own OnEnabled. SetItem has to run before FitRows, because it measures the
 * description height that the shared fit is based on. Tweens run in unscaled time and are killed
 * when their owner is disabled.
 */
#include "ui/minigames/fortune_wheel/ui_fortune_wheel_result_view.h"

#include "battle/minigames/fortune_wheel/fortune_wheel_system.h"
#include "core/sound/audio_service.h"
#include "defs/upgrades/base_gameplay_upgrade.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_runner.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/text.h"

#include <algorithm>

namespace quorvane {

void UIFortuneWheelResultElement::SetItem(const FortuneWheelItem& item) {
    if (item.Upgrade == nullptr)
        return;
    _parts.icon.SetSprite(item.Upgrade->Icon().name);
    _parts.title.SetText(item.Upgrade->Name());
    std::string lines;
    int lineCount = 0;
    for (const std::string& line : item.Upgrade->GetDescription()) {
        lines += (lines.empty() ? "" : "\n") + line;
        ++lineCount;
    }
    Text& description = _parts.description;
    description.SetText(lines);
    // A long line wraps: the row is as tall as the wrapped text, which shrinks only when the rows overrun.
    const TextStyle fitted = description.Style();
    // The height is measured under Wrap on a copy of the style, and the original style is put back
    // for drawing. The text must already be set, as the measurement is taken from it.
    TextStyle wrapped = fitted;
    wrapped.overflow = TextOverflow::Wrap;
    description.SetStyle(wrapped);
    const std::optional<glm::vec2> size = description.PreferredSize(DESCRIPTION_WIDTH);
    description.SetStyle(fitted);
    // A measured 110 gives 120 with the padding, and 20 gives 40, the least a description takes.
    // Without a measurement the source lines are counted: three give 120, and none counts as one.
    _descriptionHeight = size ? std::max(size->y + DESCRIPTION_PADDING, LINE_HEIGHT)
                              : static_cast<float>(std::max(lineCount, 1)) * LINE_HEIGHT;
}

void UIFortuneWheelResultElement::SetHeight(float height) {
    RectTransform& rect = RectOf(*this);
    rect.SetSizeDelta({rect.SizeDelta().x, height});
    // The icon's well stays square and inside a squeezed row.
    Node* well = _parts.icon.GetNode().Parent();
    if (auto* wellRect = well != nullptr ? well->GetComponent<RectTransform>() : nullptr) {
        // A row of 116 or more keeps the full 96 well; one squeezed to its bare 76 gets 76 - 20 =
        // 56.
        const float side = std::min(ICON_WELL_SIZE, height - 2 * ICON_WELL_MARGIN);
        wellRect->SetSizeDelta({side, side});
    }
}

// The delay is read here, so SetAppearDelay has to come before the row is enabled. Without a tween
// runner the container is not scaled down and the row simply shows.
void UIFortuneWheelResultElement::OnEnabled() {
    TweenRunner* tweens = GetScene().Service<TweenRunner>();
    if (tweens == nullptr)
        return;
    Node& container = _parts.container;
    container.SetLocalScale(0);
    Sequence& appear = tweens->CreateSequence();
    appear.AppendInterval(_appearDelay);
    appear.AppendCallback([this] { AudioService::PlaySfx(&_parts.appearSound); });
    appear.Append(tweens->Scale(container, 1.0f, APPEAR_DURATION).SetEase(Ease::OutBack));
    appear.SetUnscaled().SetTarget(*this);
    _appear = appear;
}

void UIFortuneWheelResultElement::OnDisabled() {
    _appear.Kill();
    // An entrance cut short would otherwise leave the container at zero or partial scale.
    _parts.container.SetLocalScale(1);
}

void UIFortuneWheelResultView::Construct(const std::vector<FortuneWheelItem>& selectedItems) {
    for (UIFortuneWheelResultElement* row : _rows)
        row->GetNode().Destroy();
    _rows.clear();
    for (std::size_t i = 0; i < selectedItems.size(); ++i) {
        UIFortuneWheelResultElement& row = _uiFortuneWheelResultPrefab(_selectedContainer);
        row.SetItem(selectedItems[i]);
        row.SetAppearDelay(static_cast<float>(i) * ELEMENT_APPEAR_DELAY);
        _rows.push_back(&row);
    }
    FitRows();
    RebuildLayout(_selectedContainer);
    _tapToContinue.SetLocalScale(0);
    // With three winners the rows start at 0, 0.35 and 0.7 seconds, the last settles at 1.2 and
    // the prompt starts at 4 * 0.35 = 1.4.
    if (TweenRunner* tweens = GetScene().Service<TweenRunner>())
        _prompt = tweens->Scale(_tapToContinue, 1.0f, 0.5f)
                      .SetDelay(static_cast<float>(selectedItems.size() + 1) * ELEMENT_APPEAR_DELAY)
                      .SetEase(Ease::OutBack)
                      .SetUnscaled()
                      .SetTarget(*this);
    GetNode().SetActive(true);
}

void UIFortuneWheelResultView::FitRows() {
    const auto* list = _selectedContainer.GetComponent<RectTransform>();
    if (list == nullptr || _rows.empty())
        return;
    const auto* column = _selectedContainer.GetComponent<Column>();
    const float gaps = (column != nullptr ? column->Spacing() : 0) * static_cast<float>(_rows.size() - 1);
    // Titles keep their size; when the rows would overrun the list, the descriptions share what is left.
    float lines = 0;
    for (const UIFortuneWheelResultElement* row : _rows)
        lines += row->DescriptionHeight();
    const float room = list->SizeDelta().y - gaps -
                       static_cast<float>(_rows.size()) * UIFortuneWheelResultElement::BASE_HEIGHT;
    // Two rows in a list 300 high with a spacing of 10 leave 300 - 10 - 152 = 138 for
    // descriptions. If these ask 120 each, the scale is 138 / 240 = 0.575 and both rows become 76
    // + 69 = 145. With no room left the scale is 0 and the rows keep 76.
    const float scale = lines > room && lines > 0 ? std::max(0.0f, room) / lines : 1.0f;
    for (UIFortuneWheelResultElement* row : _rows)
        row->SetHeight(UIFortuneWheelResultElement::BASE_HEIGHT + row->DescriptionHeight() * scale);
}

void UIFortuneWheelResultView::OnDisabled() {
    _prompt.Kill();
}

}  // namespace quorvane
