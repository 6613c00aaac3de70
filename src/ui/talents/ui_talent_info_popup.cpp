/*
 * Shows one talent and pages through a list of the unlocked ones. Configure rebuilds that list and
 * finds the talent's place in it, then Show paints the page, sets the arrows and plays the pops;
 * the arrow buttons call Show with a neighbouring index. _current means something only while
 * _inChain is true, since a locked talent is shown outside the list.
 */
#include "ui/talents/ui_talent_info_popup.h"

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_runner.h"
#include "engine/widgets/text.h"
#include "meta/talents/talent_collection_system.h"
#include "meta/talents/talent_data.h"
#include "meta/talents/talent_runtime.h"
#include "ui/kit/ui_button_click.h"
#include "ui/talents/ui_talent_upgrade_element.h"

namespace quorvane {

void UITalentInfoPopup::OnCreated() {
    // Both handlers test the bounds themselves, and _inChain too, because _current may be left
    // over from an earlier talent.
    _buttons += _parts.previous.OnClick().Connect([this] {
        if (_inChain && _current > 0)
            Show(_current - 1);
    });
    _buttons += _parts.next.OnClick().Connect([this] {
        if (_inChain && _current + 1 < _chain.size())
            Show(_current + 1);
    });
}

void UITalentInfoPopup::OnDestroyed() {
    _elementPop.Kill();
    _descriptionPop.Kill();
}

// Null while a locked talent is shown, or before the first Configure.
const TalentRuntime* UITalentInfoPopup::Current() const {
    return _inChain ? _chain[_current] : nullptr;
}

void UITalentInfoPopup::Configure(const TalentRuntime& talent) {
    _chain.clear();
    _inChain = false;
    for (const TalentRuntime& each : _talents.Talents())
        if (each.IsUnlocked()) {
            // Matched by address, and the index is taken before the push: with A, C and E
            // unlocked, asking for C finds one entry and gives 1.
            if (&each == &talent) {
                _current = _chain.size();
                _inChain = true;
            }
            _chain.push_back(&each);
        }
    if (!_inChain) {
        // Not unlocked: shown alone, with nowhere to page to.
        _parts.previous.GetNode().SetActive(false);
        _parts.next.GetNode().SetActive(false);
        _parts.talent.Setup(talent);
        ShowTexts(talent);
        return;
    }
    Show(_current);
}

// The index must be below _chain.size(). Comparing index + 1 with the size avoids subtracting from
// an unsigned value.
void UITalentInfoPopup::Show(std::size_t index) {
    _current = index;
    _parts.previous.GetNode().SetActive(index > 0);
    _parts.next.GetNode().SetActive(index + 1 < _chain.size());
    const TalentRuntime& talent = *_chain[index];
    _parts.talent.Setup(talent);
    ShowTexts(talent);
    Pop(_parts.talent.GetNode(), _elementPop);
    Pop(_parts.description.GetNode(), _descriptionPop);
}

void UITalentInfoPopup::ShowTexts(const TalentRuntime& talent) {
    if (_parts.title != nullptr)
        _parts.title->SetText(talent.Data().Title());
    _parts.description.SetText(talent.Data().GetDescription(talent.LevelIndex()));
}

void UITalentInfoPopup::Pop(Node& target, TweenHandle& handle) {
    // Quick paging can interrupt a pop halfway, so the scale goes back to 1 before the next one
    // starts.
    handle.Kill();
    target.SetLocalScale(1.0f);
    auto* tweens = GetScene().Service<TweenRunner>();
    if (tweens == nullptr)
        return;
    Sequence& pop = tweens->CreateSequence();
    pop.Append(tweens->Scale(target, 1.15f, 0.15f).SetEase(Ease::OutBack));
    pop.Append(tweens->Scale(target, 1.0f, 0.1f).SetEase(Ease::OutBack));
    handle = pop.SetUnscaled().SetOwner(*this);
}

}  // namespace quorvane
