/*
 * Plays several pack openings side by side in an endless loop so that configurations can be
 * compared. Start prepares the variations, makes one button per configuration and selects the
 * first, and SelectConfig applies a configuration everywhere and calls PlayAll. Each variation
 * chains pack, card and idle pause through callbacks and reports back; the last report schedules
 * the next PlayAll.
 */
#include "ui/shop/ui_card_pack_animation_preview.h"

#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "ui/kit/ui_button_click.h"
#include "ui/shop/card_pack_animation_config.h"
#include "ui/shop/ui_card_pack_open_animation.h"
#include "ui/shop/ui_card_reveal_animation.h"

namespace quorvane {
namespace {

// A pause of game time owned by the view, so that it ends with it.
TweenHandle Delay(Component& owner, float seconds, std::function<void()> callback) {
    // Without a TweenRunner the callback is dropped and an empty handle returned, so the loop
    // stops at that pause.
    TweenRunner* tweens = owner.GetScene().Service<TweenRunner>();
    if (tweens == nullptr)
        return {};
    return tweens->DelayedCall(seconds, std::move(callback), false, &owner);
}

}  // namespace

void UICardPackPreviewVariation::Initialize(SfxPlayer playSfx) {
    _playSfx = std::move(playSfx);
    if (Toggle* toggle = _parts.soundToggle) {
        _toggleChanged = toggle->onValueChanged.Connect([this](bool on) { ApplySound(on); });
        // The signal reports changes only, so the toggle's present state has to be applied by
        // hand.
        ApplySound(toggle->IsOn());
    } else {
        ApplySound(true);
    }
}

// Muting installs a player that does nothing, so the animation can call its player without a
// check.
void UICardPackPreviewVariation::ApplySound(bool on) {
    if (on && _playSfx)
        _parts.packOpenAnimation.SetSfxPlayer(_playSfx);
    else
        _parts.packOpenAnimation.SetSfxPlayer([](const SoundData&) {});
}

void UICardPackPreviewVariation::SetConfig(const CardPackAnimationConfig& config) {
    _parts.packOpenAnimation.SetConfig(config);
    _parts.cardRevealAnimation.SetConfig(config);
}

void UICardPackPreviewVariation::Play(std::function<void()> onFinished) {
    _onFinished = std::move(onFinished);
    // A pause left from an interrupted run would otherwise make the card disappear in the middle
    // of the new one.
    _idleTween.Kill();
    _parts.cardRevealAnimation.ResetView();
    _parts.packOpenAnimation.Play(_parts.packRarity, [this] {
        _parts.cardRevealAnimation.PlayAppear(_parts.cardRarity, [this] {
            _parts.cardRevealAnimation.PlayIdle();
            _idleTween = Delay(*this, _parts.idleDuration, [this] {
                _parts.cardRevealAnimation.PlayDisappear([this] {
                    if (_onFinished)
                        _onFinished();
                });
            });
        });
    });
}

void UICardPackPreviewVariation::OnDestroyed() {
    _toggleChanged.Disconnect();
    _idleTween.Kill();
}

std::string UICardPackAnimationPreview::Label(const CardPackAnimationConfig& config) {
    const std::string& name = config.Name();
    const std::string prefix = CONFIG_NAME_PREFIX;
    // Matches the prefix at the start only: "Config_CardPackAnimation_Fast" gives "Fast".
    return name.rfind(prefix, 0) == 0 ? name.substr(prefix.size()) : name;
}

void UICardPackAnimationPreview::Start() {
    for (UICardPackPreviewVariation* variation : _parts.variations)
        variation->Initialize(_parts.playSfx);
    for (std::size_t i = 0; i < _parts.configs.size(); ++i) {
        ConfigButton button = _parts.makeConfigButton();
        button.label.SetText(Label(*_parts.configs[i]));
        _buttonClicks += button.click.OnClick().Connect([this, i] { SelectConfig(i); });
        _configButtons.push_back(button);
    }
    if (!_parts.configs.empty())
        SelectConfig(0);
}

void UICardPackAnimationPreview::OnDestroyed() {
    _restartTween.Kill();
    _buttonClicks.Clear();
}

void UICardPackAnimationPreview::SelectConfig(std::size_t index) {
    if (index >= _parts.configs.size())
        return;
    _selected = index;
    const CardPackAnimationConfig& config = *_parts.configs[index];
    for (UICardPackPreviewVariation* variation : _parts.variations)
        variation->SetConfig(config);
    for (std::size_t i = 0; i < _configButtons.size(); ++i)
        _configButtons[i].face.SetColor(i == index ? _parts.selectedButtonColor : _parts.idleButtonColor);
    _parts.configTitle.SetText(Label(config));
    _parts.configNotes.SetText(config.Notes());
    // A restart still pending from the last cycle would cut into the one started here.
    _restartTween.Kill();
    PlayAll();
}

void UICardPackAnimationPreview::PlayAll() {
    // Reset before any variation starts, so that a finish during the loop below is counted.
    _finishedCount = 0;
    const int cycle = ++_cycle;
    for (UICardPackPreviewVariation* variation : _parts.variations)
        variation->Play([this, cycle] {
            if (cycle == _cycle)
                OnVariationFinished();
        });
}

void UICardPackAnimationPreview::OnVariationFinished() {
    // With three variations the first two finishes return here and the third schedules the
    // restart.
    if (++_finishedCount < static_cast<int>(_parts.variations.size()))
        return;
    _restartTween = Delay(*this, _parts.restartDelay, [this] { PlayAll(); });
}

}  // namespace quorvane
