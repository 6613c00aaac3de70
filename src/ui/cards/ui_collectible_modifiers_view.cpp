#include "ui/cards/ui_collectible_modifiers_view.h"

#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "meta/stats/unlock_modifiers.h"
#include "ui/cards/ui_collectible_modifier_unlock_animation.h"
#include "ui/kit/ui_button_click.h"

#include <fmt/format.h>

namespace quorvane {

void UICollectibleModifierElement::Construct(const std::string& description, const std::string& requirement,
                                             bool isLock) {
    _isLocked = isLock;
    _parts.unlockedContainer.SetActive(!isLock);
    _parts.lockedContainer.SetActive(isLock);
    if (_parts.runeContainer != nullptr)
        _parts.runeContainer->SetActive(false);
    _parts.unlockedValue.SetText(description);
    _parts.lockedValue.SetText(description);
    _parts.requiredValue.SetText(requirement);
    if (_parts.unlockedRequiredValue != nullptr)
        _parts.unlockedRequiredValue->SetText(requirement);
}

void UICollectibleModifierElement::SetRune(const std::string& icon) {
    if (_parts.runeContainer == nullptr)
        return;
    _parts.runeContainer->SetActive(!icon.empty());
    if (_parts.runeIcon != nullptr && !icon.empty())
        if (Image* image = _parts.runeIcon->GetNode().GetComponent<Image>())
            image->SetSprite(icon);
}

void UICollectibleModifierElement::SetDividerVisible(bool isVisible) {
    if (_parts.divider != nullptr)
        _parts.divider->SetActive(isVisible);
}

bool UICollectibleModifierElement::IsLocked() const {
    return _isLocked;
}

void UICollectibleModifierElement::Unlock() {
    _isLocked = false;
    _parts.unlockedContainer.SetActive(true);
    _parts.lockedContainer.SetActive(false);
    if (_parts.unlockAnimation != nullptr)
        _parts.unlockAnimation->Play();
}

void UICollectibleModifierElement::OnEnabled() {
    if (_parts.runeButton != nullptr)
        _runeClicked = _parts.runeButton->OnClick().Connect([this] { OnRuneClicked(); });
}

void UICollectibleModifierElement::OnDisabled() {
    _runeClicked.Disconnect();
}

void UICollectibleModifiersView::Construct(const ModifierList& modifiers,
                                           const CollectibleModifierLevelRequirements& levelRequirements,
                                           int collectibleLevel, const Describe& getDescription) {
    _modifierElementPerLevel.clear();
    _runeModifierPerLevel.clear();
    _runeClicks.Clear();
    for (UICollectibleModifierElement* row : _rows) {
        row->GetNode().SetActive(false);
        row->GetNode().Destroy();
    }
    _rows.clear();
    for (std::size_t i = 0; i < modifiers.size(); ++i) {
        const BaseModifier* modifier = modifiers[i];
        if (modifier == nullptr)
            continue;
        const int required = levelRequirements.GetRequiredLevelIndex(static_cast<int>(i));
        UICollectibleModifierElement& row = _modifierElementPrefab(_rootLayout.GetNode());
        row.Construct(getDescription(*modifier), fmt::format("Lv.{}", required + 1),
                      collectibleLevel < required);
        row.SetDividerVisible(!_rows.empty());
        if (const auto* rune = dynamic_cast<const UnlockBossChestRuneModifier*>(modifier)) {
            row.SetRune(rune->IsRuneAssigned() ? rune->Icon().name : std::string());
            if (rune->IsRuneAssigned()) {
                _runeModifierPerLevel.insert_or_assign(required, rune);
                _runeClicks +=
                    row.OnRuneClicked.Connect([this, rune, required] { OnRuneClicked(*rune, required); });
            }
        }
        _modifierElementPerLevel.insert_or_assign(required, &row);
        _rows.push_back(&row);
    }
    _previousLevel = collectibleLevel;
}

void UICollectibleModifiersView::RefreshLevel(int currentLevel) {
    if (_previousLevel >= currentLevel)
        return;
    for (int level = _previousLevel + 1; level <= currentLevel; ++level) {
        auto row = _modifierElementPerLevel.find(level);
        if (row == _modifierElementPerLevel.end())
            continue;
        row->second->Unlock();
        if (auto rune = _runeModifierPerLevel.find(level); rune != _runeModifierPerLevel.end())
            OnRuneUnlocked(*rune->second, level, row->second->RuneIconTransform());
    }
    _previousLevel = currentLevel;
}

}  // namespace quorvane
