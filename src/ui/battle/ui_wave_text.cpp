/*
 * Redraws the wave counter from the wave driver's current values, keeping no copy of the index or
 * state. The driver's events and the enabling of the view lead to Refresh, which goes on to
 * RefreshPopup while the popup is open. A closed popup is not kept current; TogglePopup fills it
 * on opening.
 */
#include "ui/battle/ui_wave_text.h"

#include "battle/waves/wave_system.h"
#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ui/kit/ui_button_click.h"

#include <fmt/format.h>

namespace quorvane {

void UIWavePreviewElement::Setup(const std::string& icon, const std::string& label) {
    // Undoes an earlier Hide, since the same rows are reused by each refresh.
    _root->SetActive(true);
    _icon->SetSprite(icon);
    _label->SetText(label);
}

void UIWavePreviewElement::Hide() {
    _root->SetActive(false);
}

bool UIWavePreviewElement::IsShown() const {
    return _root->IsActiveSelf();
}

const std::string& UIWavePreviewElement::Label() const {
    return _label->GetText();
}

void UIWaveText::OnEnabled() {
    _connections += _waveSystem.OnInitialized.Connect([this] { Refresh(); });
    _connections += _waveSystem.OnWaveStateChanged.Connect([this] { Refresh(); });
    _connections += _parts.toggleButton.OnClick().Connect([this] { TogglePopup(); });
    _parts.wavePreviewPopup.SetActive(false);
    // A driver initialised before this view was enabled has already raised its event, so the first
    // text is drawn here.
    if (_waveSystem.IsInitialized())
        Refresh();
}

void UIWaveText::OnDisabled() {
    _connections.Clear();
}

const std::string& UIWaveText::SpriteOf(WaveDifficulty difficulty) const {
    switch (difficulty) {
        case WaveDifficulty::BOSS:
            return _bossSprite;
        case WaveDifficulty::HARD:
            return _hardSprite;
        default:
            return _regularSprite;
    }
}

void UIWaveText::Refresh() {
    // The index counts from zero: 2 on a ten-wave stage reads "3/10", and 10 in the endless mode
    // reads "Day 11".
    const int index = _waveSystem.WaveIndex();
    _parts.waveText.SetText(_waveSystem.IsEndless()
                                ? fmt::format("Day {}", index + 1)
                                : fmt::format("{}/{}", index + 1, _waveSystem.WavesAmount()));
    _parts.waveTypeIcon.SetSprite(SpriteOf(_waveSystem.GetWaveDifficulty(index)));
    if (IsPopupOpen())
        RefreshPopup();
}

bool UIWaveText::IsPopupOpen() const {
    return _parts.wavePreviewPopup.IsActiveSelf();
}

void UIWaveText::TogglePopup() {
    const bool open = !IsPopupOpen();
    _parts.wavePreviewPopup.SetActive(open);
    if (open)
        RefreshPopup();
}

void UIWaveText::RefreshPopup() {
    const bool endless = _waveSystem.IsEndless();
    for (int i = 0; i < PREVIEW_ELEMENTS_COUNT; ++i) {
        const int wave = _waveSystem.WaveIndex() + i;
        UIWavePreviewElement& element = _parts.wavePreviewElements[i];
        // On a stage of 10 waves with index 8, the rows for waves 8 and 9 show, labelled "Day 9"
        // and "Day 10" if neither is hard or a boss wave, and the rows for 10 and 11 hide. The
        // endless mode skips this test, so its rows all show.
        if (!endless && wave >= _waveSystem.WavesAmount()) {
            element.Hide();
            continue;
        }
        const WaveDifficulty difficulty = _waveSystem.GetWaveDifficulty(wave);
        const std::string label = difficulty == WaveDifficulty::BOSS   ? "Boss"
                                  : difficulty == WaveDifficulty::HARD ? "Hard"
                                                                       : fmt::format("Day {}", wave + 1);
        element.Setup(SpriteOf(difficulty), label);
    }
}

}  // namespace quorvane
