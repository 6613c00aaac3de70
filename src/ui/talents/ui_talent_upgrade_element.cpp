/*
 * Paints one talent's cell and passes on its taps. Setup stores the talent and paints what stays
 * fixed, the icon and rarity glow, then calls Refresh for the lock, button and level, which change
 * with draws. Refresh can therefore be called alone after a draw. The talent is held by pointer
 * and must outlive its use here.
 */
#include "ui/talents/ui_talent_upgrade_element.h"

#include "defs/items/rarity.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_runner.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "meta/talents/talent_data.h"
#include "meta/talents/talent_runtime.h"
#include "ui/kit/ui_button_click.h"

#include <fmt/format.h>

namespace quorvane {

void UITalentUpgradeElement::OnCreated() {
    if (_parts.button != nullptr)
        _clicked = _parts.button->OnClick().Connect([this] {
            // A tap before the first Setup has no talent to report.
            if (_talent != nullptr)
                OnTalentButtonClicked(*_talent);
        });
}

void UITalentUpgradeElement::Setup(const TalentRuntime& talent) {
    _talent = &talent;
    const BaseTalentData& data = talent.Data();
    _parts.icon.SetSprite(data.Icon().name);
    const RarityData* rarity = _rarities.GetRarityData(data.GetRarityType());
    // A rarity without data gets no glow, which also keeps the colour lookup below from reading
    // through null.
    const bool glow = data.GetRarityType() != RarityType::COMMON && rarity != nullptr;
    _parts.rarityShadow.GetNode().SetActive(glow);
    if (glow)
        _parts.rarityShadow.SetColor(rarity->GetColor());
    Refresh();
}

void UITalentUpgradeElement::Refresh() {
    if (_talent == nullptr)
        return;
    const bool unlocked = _talent->IsUnlocked();
    _parts.locked.SetActive(!unlocked);
    _parts.unlocked.SetActive(unlocked);
    if (_parts.button != nullptr) {
        _parts.button->SetActionable(unlocked);
        // A tap on a locked talent says which it is and how it comes, rather than nothing.
        if (!unlocked)
            _parts.button->SetMessage(fmt::format("{}: draw it to unlock", _talent->Data().Title()));
    }
    // Level indices count from zero, so index 0 reads "Lv. 1".
    _parts.level.SetText(fmt::format("Lv. {}", _talent->LevelIndex() + 1));
}

// A pop that interrupts another starts from the scale reached so far; the last step still brings
// it back to 1.
void UITalentUpgradeElement::PlayPop() {
    _pop.Kill();
    auto* tweens = GetScene().Service<TweenRunner>();
    if (tweens == nullptr)
        return;
    Node& target = _parts.root != nullptr ? *_parts.root : GetNode();
    Sequence& pop = tweens->CreateSequence();
    pop.Append(tweens->Scale(target, 1.1f, 0.15f).SetEase(Ease::OutBack));
    pop.Append(tweens->Scale(target, 1.0f, 0.1f).SetEase(Ease::OutBack));
    _pop = pop.SetUnscaled().SetOwner(*this);
}

}  // namespace quorvane
