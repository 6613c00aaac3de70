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

namespace quorvane {

void UIFortuneWheelResultElement::SetItem(const FortuneWheelItem& item) {
    if (item.Upgrade == nullptr)
        return;
    _parts.icon.SetSprite(item.Upgrade->Icon().name);
    _parts.title.SetText(item.Upgrade->Name());
    std::string lines;
    for (const std::string& line : item.Upgrade->GetDescription())
        lines += (lines.empty() ? "" : "\n") + line;
    _parts.description.SetText(lines);
}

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
    _parts.container.SetLocalScale(1);
}

void UIFortuneWheelResultView::Construct(const std::vector<FortuneWheelItem>& selectedItems) {
    for (UIFortuneWheelResultElement* row : _rows)
        row->GetNode().Destroy();
    _rows.clear();
    for (std::size_t i = 0; i < selectedItems.size(); ++i) {
        UIFortuneWheelResultElement& row = _rowPrefab(_selectedContainer);
        row.SetItem(selectedItems[i]);
        row.SetAppearDelay(static_cast<float>(i) * ELEMENT_APPEAR_DELAY);
        _rows.push_back(&row);
    }
    RebuildLayout(_selectedContainer);
    _tapToContinue.SetLocalScale(0);
    if (TweenRunner* tweens = GetScene().Service<TweenRunner>())
        _prompt = tweens->Scale(_tapToContinue, 1.0f, 0.5f)
                      .SetDelay(static_cast<float>(selectedItems.size() + 1) * ELEMENT_APPEAR_DELAY)
                      .SetEase(Ease::OutBack)
                      .SetUnscaled()
                      .SetTarget(*this);
    GetNode().SetActive(true);
}

void UIFortuneWheelResultView::OnDisabled() {
    _prompt.Kill();
}

}  // namespace quorvane
