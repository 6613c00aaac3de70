/*
 * Makes one row per modifier and keeps the rows by the level index that opens them. RefreshLevel
 * then walks every level passed since the last call, so a jump of several levels opens each row on
 * the way. A row fills its locked and unlocked looks alike when built, which leaves unlocking as a
 * matter of switching containers, moving the badge and playing the animation. The badge is placed
 * from measured text, so the layout is rebuilt before each placement.
 */
#include "ui/cards/ui_collectible_modifiers_view.h"

#include "engine/scene/node.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "meta/stats/unlock_modifiers.h"
#include "ui/cards/ui_collectible_modifier_unlock_animation.h"
#include "ui/kit/ui_button_click.h"

#include <fmt/format.h>

#include <algorithm>

namespace quorvane {

void UICollectibleModifierElement::Construct(const std::string& description, const std::string& requirement,
                                             bool isLock) {
    _isLocked = isLock;
    _parts.unlockedContainer.SetActive(!isLock);
    _parts.lockedContainer.SetActive(isLock);
    // Hides the badge again, so SetRune has to come after this call.
    if (_parts.runeContainer != nullptr) {
        _parts.runeContainer->SetActive(false);
        SetDescriptionWrapping(TextOverflow::Overflow);
    }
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
    // Narrowed before the badge is placed, because the placement measures the description's
    // rectangle.
    NarrowDescriptionsForBadge(!icon.empty());
    if (_parts.runeIcon != nullptr && !icon.empty())
        if (Image* image = _parts.runeIcon->GetNode().GetComponent<Image>())
            image->SetSprite(icon);
    // Only the look now showing is measured; Unlock places the badge again for the other one.
    if (!icon.empty())
        PlaceIconAfterDescription(_parts.unlockedContainer.IsActiveSelf() ? _parts.unlockedValue
                                                                          : _parts.lockedValue);
    // A badge after the text leaves it less room, so a long description ends in an ellipsis.
    SetDescriptionWrapping(TextOverflow::Ellipsis);
}

void UICollectibleModifierElement::SetDescriptionWrapping(TextOverflow overflow) {
    for (Text* text : {&_parts.unlockedValue, &_parts.lockedValue}) {
        TextStyle style = text->Style();
        style.overflow = overflow;
        text->SetStyle(style);
    }
}

// The badge's width and the gaps either side of it.
constexpr float kBadgeRoom = 72 + 16 + 8;

void UICollectibleModifierElement::NarrowDescriptionsForBadge(bool narrow) {
    // The change is relative, so repeating it would take the room away twice.
    if (narrow == _isNarrowedForBadge)
        return;
    _isNarrowedForBadge = narrow;
    const float change = narrow ? -kBadgeRoom : kBadgeRoom;
    for (Text* text : {&_parts.unlockedValue, &_parts.lockedValue}) {
        auto* rect = text->GetNode().GetComponent<RectTransform>();
        if (rect == nullptr)
            continue;
        // The right edge moves; the left one stays where the row's look put it.
        rect->SetSizeDelta(rect->SizeDelta() + glm::vec2(change, 0));
        // A resize spreads about the pivot: with pivot 0.5, a change of -96 would draw the left
        // edge in by 48, and moving the position by -48 puts it back.
        rect->SetAnchoredPosition(rect->AnchoredPosition() + glm::vec2(change * rect->Pivot().x, 0));
    }
}

// The badge stands just after the description's last word, however long the description is.
void UICollectibleModifierElement::PlaceIconAfterDescription(Text& description) {
    if (_parts.runeContainer == nullptr)
        return;
    RebuildLayout(GetNode());
    auto* badge = _parts.runeContainer->GetComponent<RectTransform>();
    const auto* row = GetNode().GetComponent<RectTransform>();
    const auto* text = description.GetNode().GetComponent<RectTransform>();
    if (badge == nullptr || row == nullptr || text == nullptr)
        return;
    // Goes through canvas space because the text may be nested deeper than the row itself.
    const glm::vec2 left = row->CanvasToLocal(text->LocalToCanvas(text->LocalRect().min));
    // A description cut short with an ellipsis ends at its rectangle's edge, whatever its full length; a
    // row not laid out yet has no edge to go by.
    float width = description.PreferredSize(text->Size().x).value_or(glm::vec2(0.0f)).x;
    if (text->Size().x > 0)
        width = std::min(width, text->Size().x);
    // Anchor and pivot are both at the left middle, so x counts from the row's left edge to the
    // badge's. Text starting at 40, 200 wide and wanting 350 puts the badge at 40 + 200 + 16 =
    // 256; it ends at 328, 8 short of where the text reached before it was narrowed.
    badge->SetAnchor({0, 0.5f}).SetPivot({0, 0.5f}).SetSizeDelta({72, 72});
    badge->SetAnchoredPosition({left.x - row->LocalRect().min.x + width + 16, 0});
    if (_parts.runeIcon != nullptr)
        if (Image* image = _parts.runeIcon->GetNode().GetComponent<Image>())
            image->SetAlpha(1);
}

void UICollectibleModifierElement::SetDividerVisible(bool isVisible) {
    if (_parts.divider != nullptr)
        _parts.divider->SetActive(isVisible);
}

bool UICollectibleModifierElement::IsLocked() const {
    return _isLocked;
}

// IsLocked answers false at once, even while the animation still shows the lock. The containers
// switch before the badge is placed, so the unlocked description is measured while active, and the
// animation comes last because it may bring the locked look back for its crossfade.
void UICollectibleModifierElement::Unlock() {
    _isLocked = false;
    _parts.unlockedContainer.SetActive(true);
    _parts.lockedContainer.SetActive(false);
    if (_parts.runeContainer != nullptr && _parts.runeContainer->IsActiveSelf())
        PlaceIconAfterDescription(_parts.unlockedValue);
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

// Rebuilds the list from nothing. The maps and click connections refer to the old rows, so they
// are emptied before those rows are destroyed. The modifiers are kept by pointer and must outlive
// this list.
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
        // Uses the position in the full list, null entries included, so requirements stay matched
        // to their modifiers. Levels count from zero: an index of 4 reads "Lv.5" and the row is
        // locked at levels 0 to 3.
        const int required = levelRequirements.GetRequiredLevelIndex(static_cast<int>(i));
        UICollectibleModifierElement& row = _modifierElementPrefab(_rootLayout.GetNode());
        row.Construct(getDescription(*modifier), fmt::format("Lv.{}", required + 1),
                      collectibleLevel < required);
        // Asks whether a row exists already rather than whether i is 0, since leading null entries
        // make no row.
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
    // Rows open from the outset are never replayed or announced; only levels above this one are.
    _previousLevel = collectibleLevel;
}

void UICollectibleModifiersView::RefreshLevel(int currentLevel) {
    // The same or a lower level changes nothing, so rows are never locked again here.
    if (_previousLevel >= currentLevel)
        return;
    // Going from 2 to 5 looks up levels 3, 4 and 5, skipping those without a row.
    for (int level = _previousLevel + 1; level <= currentLevel; ++level) {
        auto row = _modifierElementPerLevel.find(level);
        if (row == _modifierElementPerLevel.end())
            continue;
        // Unlocked before the announcement, so the badge handed to listeners already stands in its
        // new place.
        row->second->Unlock();
        if (auto rune = _runeModifierPerLevel.find(level); rune != _runeModifierPerLevel.end())
            OnRuneUnlocked(*rune->second, level, row->second->RuneIconTransform());
    }
    _previousLevel = currentLevel;
}

}  // namespace quorvane
