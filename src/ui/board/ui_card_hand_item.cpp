/*
 * Shows one card and animates its selection. Construct binds the view to a card and its holder;
 * before that, and again after Uninitialize, the behaviours return early. Select and Deselect
 * change the look, start a sequence on the inner card and then report to the holder, which keeps a
 * single card selected across the hand. _cardSequence is the one handle for these animations, so
 * each new one first ends the last.
 */
#include "ui/board/ui_card_hand_item.h"

#include "battle/board/building_upgrade_runtime.h"
#include "defs/upgrades/building_upgrades.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_runner.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/shadow.h"
#include "engine/widgets/text.h"
#include "ui/board/card_level_multipliers.h"
#include "ui/board/ui_card_hand_holder.h"

#include <glm/gtc/quaternion.hpp>

namespace quorvane {

void UICardHandItem::Construct(std::shared_ptr<BuildingUpgradeRuntime> card, UICardHandHolder& holder,
                               const UnitCardSystem* unitCardSystem) {
    _upgrade = std::move(card);
    _uiCardHandHolder = &holder;
    _unitCardSystem = unitCardSystem;
    _isConstructed = true;
    const AddBuildingUpgrade& data = _upgrade->UpgradeData();
    _parts.iconImage.SetSprite(data.Icon().name);
    _parts.titleText.SetText(data.Name());
    // Scripts and tutorials find a card by its title.
    std::string name = data.Name();
    // Only spaces are dropped: a title "Stone Tower" names the node "StoneTowerCard".
    std::erase(name, ' ');
    _parts.rootTransform.GetNode().SetName(name + "Card");
    // Without both the image and the function, the template's own frame stays.
    if (_parts.frameImage != nullptr && _parts.frameSprite)
        _parts.frameImage->SetSprite(_parts.frameSprite(data));
    FillDescription();
}

void UICardHandItem::FillDescription() {
    const AddBuildingUpgrade& data = _upgrade->UpgradeData();
    // Without multipliers the card shows its plain description.
    const std::optional<UnitStatMultipliers> multipliers = CardLevelMultipliers(_unitCardSystem, data);
    const std::vector<std::string> lines =
        multipliers ? data.GetDescription(&*multipliers) : data.GetDescription();
    // Lines and slots are paired by index. With three slots and two lines the third slot is
    // switched off; lines beyond the last slot are not shown, and a null slot still uses up its
    // line.
    for (std::size_t k = 0; k < _parts.descriptionTexts.size(); ++k) {
        Text* slot = _parts.descriptionTexts[k];
        if (slot == nullptr)
            continue;
        const bool shown = k < lines.size();
        slot->GetNode().SetActive(shown);
        if (shown)
            slot->SetText(lines[k]);
    }
}

void UICardHandItem::Select() {
    if (!_isConstructed)
        return;
    _cardSequence.Kill();
    // The card may be hidden from a drag over a slot.
    Show();
    Node& card = _parts.cardTransform.GetNode();
    _parts.cardTransform.SetDrawOrder(SELECTED_DRAW_ORDER);
    _parts.cardShadow.SetColor(_settings.activeShadowColor);
    if (auto* tweens = GetScene().Service<TweenRunner>()) {
        // Upright whatever the fan's tilt: the card undoes its root's turn.
        const float uprightDegrees = -_parts.rootTransform.Rotation();
        const float duration = _settings.activationDuration;
        Sequence& sequence = tweens->CreateSequence();
        sequence.Append(tweens->Scale(card, _settings.activationScale, duration).SetEase(Ease::OutBack));
        sequence.Join(
            tweens->Move(card, {0, _settings.activationOffset, 0}, duration).SetEase(Ease::OutBack));
        // The two turns add up: a root tilted by 6.4 degrees gives -6.4 here.
        sequence.Join(tweens->Rotate(card, {0, 0, uprightDegrees}, duration).SetEase(Ease::OutBack));
        sequence.SetUnscaled(true).SetTarget(card);
        _cardSequence = sequence;
    }
    // Set before the holder is told, so listeners to OnCardSelected already see the card as
    // selected.
    _isSelected = true;
    _uiCardHandHolder->SetCardSelected(*this);
}

void UICardHandItem::Deselect() {
    if (!_isConstructed)
        return;
    _cardSequence.Kill();
    Show();
    Node& card = _parts.cardTransform.GetNode();
    // Runs at the end of the sequence, so the card stays above its neighbours while it shrinks
    // back. It captures this, which is why the sequence must be killed before the view goes away.
    auto settle = [this] {
        _parts.cardTransform.SetDrawOrder(std::nullopt);
        _parts.cardShadow.SetColor(_settings.defaultShadowColor);
    };
    if (auto* tweens = GetScene().Service<TweenRunner>()) {
        const float duration = _settings.deactivationDuration;
        Sequence& sequence = tweens->CreateSequence();
        sequence.Append(tweens->Scale(card, 1.0f, duration).SetEase(Ease::InBack));
        sequence.Join(tweens->Move(card, glm::vec3(0.0f), duration).SetEase(Ease::InBack));
        sequence.Join(tweens->Rotate(card, glm::vec3(0.0f), duration).SetEase(Ease::InBack));
        sequence.AppendCallback(settle);
        sequence.SetUnscaled(true).SetTarget(card);
        _cardSequence = sequence;
    } else {
        settle();
    }
    // The selection ends at once, while the card is still moving back.
    _isSelected = false;
    _uiCardHandHolder->SetCardDeselected(*this);
}

// Replays the matching animation, which also takes a dragged card back from the pointer. The
// holder sends no second selection notice, because it ignores a select of the card it already has
// and a deselect of any other.
void UICardHandItem::Reset() {
    if (!_isConstructed)
        return;
    if (_isSelected)
        Select();
    else
        Deselect();
}

// The drag flag belongs to the holder and is shared by the whole hand, so it is raised only when
// no drag is running.
void UICardHandItem::Drag() {
    if (_isConstructed && !_uiCardHandHolder->IsDragging())
        _uiCardHandHolder->SetCardDragged(true);
}

void UICardHandItem::Drop() {
    if (_isConstructed && _uiCardHandHolder->IsDragging())
        _uiCardHandHolder->SetCardDragged(false);
}

void UICardHandItem::Show() {
    if (_isConstructed)
        _parts.cardTransform.GetNode().SetActive(true);
}

// Only the inner card is switched off; the root keeps its place in the fan.
void UICardHandItem::Hide() {
    if (_isConstructed)
        _parts.cardTransform.GetNode().SetActive(false);
}

// Clearing the flag turns later calls such as Reset or Show into no-ops.
void UICardHandItem::Uninitialize() {
    _cardSequence.Kill();
    _isConstructed = false;
}

}  // namespace quorvane
