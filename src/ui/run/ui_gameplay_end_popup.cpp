/*
 * Runs the result popup as a chain of steps. Open or OpenEndlessRun stores the outcome, Show
 * resets the parts and connects the events, the end of the header animation calls ShowResults, and
 * the rewards view's completion event calls OnRewardsShown for the statistics and buttons. Inject
 * has to come before either opening call, or Show logs an error and stops. Delays go through the
 * scene's tween runner; without one each step runs at once.
 */
#include "ui/run/ui_gameplay_end_popup.h"

#include "battle/run/gameplay_reward_system.h"
#include "battle/run/run_castle.h"
#include "battle/run/run_exit.h"
#include "core/saves/save_load_data_service.h"
#include "core/sound/audio_service.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "meta/stages/stage_system.h"
#include "ui/kit/ui_button_click.h"
#include "ui/kit/ui_rewarded_video_button.h"
#include "ui/rewards/ui_reward_presenter.h"
#include "ui/rewards/ui_rewards_view.h"
#include "ui/run/end_panel_sequence.h"

#include <fmt/core.h>

#include <cmath>

namespace quorvane {
namespace {

constexpr float kSummaryDelay = 0.1f;
constexpr float kStatsDelay = 0.3f;
constexpr float kButtonsDelay = 0.5f;

}  // namespace

void UIGameplayEndPopup::Inject(Services services) {
    _services.emplace(std::move(services));
}

void UIGameplayEndPopup::Open(int selectedStageIndex, bool isVictory) {
    _selectedStageIndex = selectedStageIndex;
    _isVictory = isVictory;
    _isEndless = false;
    _isNewRecord = false;
    Show();
}

void UIGameplayEndPopup::OpenEndlessRun(int waveReached, bool isNewRecord) {
    _waveReached = waveReached;
    _isNewRecord = isNewRecord;
    // An endless run counts as not won: it has its own picture but takes the defeat sound, and
    // ShowResults claims no rewards for it.
    _isVictory = false;
    _isEndless = true;
    Show();
}

bool UIGameplayEndPopup::IsBestResult() const {
    if (_isEndless)
        return _isNewRecord;
    // A stage's first finish counts as a new best even when the castle fell; only a won stage shows it.
    return _isVictory && _services && _services->stages != nullptr && _services->stages->IsNewBestHP();
}

TweenRunner* UIGameplayEndPopup::Tweens() const {
    return GetScene().Service<TweenRunner>();
}

void UIGameplayEndPopup::Show() {
    if (!_services) {
        log::Error("[UIGameplayEndPopup] Opened before its services were given");
        return;
    }
    _parts.headerIcon.SetSprite(_isEndless   ? _parts.endlessSprite
                                : _isVictory ? _parts.victorySprite
                                             : _parts.defeatSprite);
    _parts.doubleRewardButton.Hide();
    _doubleOffered = false;
    // What the later steps reveal is switched off before the popup itself appears, so a popup
    // opened again does not show the last run's summary during the header.
    for (Node* hidden :
         {&_parts.titleText.GetNode(), &_parts.subtitleText.GetNode(), &_parts.bestResultContainer,
          &_parts.totalRewardContainer, &_parts.fightStatsContainer, &_parts.continueButtonClick.GetNode(),
          &_parts.doubleRewardContainer})
        hidden->SetActive(false);
    GetNode().SetActive(true);

    // Without this a second opening would connect every handler twice, and one press of Continue
    // would enter the menu twice.
    _connections.Clear();
    _connections += _parts.continueButtonClick.OnClick().Connect([this] { OnContinue(); });
    _connections += _parts.doubleRewardButton.OnRewardedVideoCompleted.Connect(
        [this](bool success) { OnDoubleReward(success); });
    _connections += _parts.totalRewardsView.OnAnimationComplete.Connect([this] { OnRewardsShown(); });

    // The stage index counts from zero: index 2 with a victory reads "Stage 3 - Completed".
    _parts.stageCompletedText.SetText(_isEndless ? fmt::format("Endless - Wave {0}", _waveReached)
                                                 : fmt::format("Stage {0} - {1}", _selectedStageIndex + 1,
                                                               _isVictory ? "Completed" : "Defeated"));
    PrepareHeader();
}

void UIGameplayEndPopup::PrepareHeader() {
    AudioService::PlaySfx(_isVictory ? &_parts.victoryAppearSound : &_parts.defeatAppearSound);
    PlayEndPanelHeader(*this, {_parts.headerContainer, _parts.backgroundCanvasGroup, &_parts.headerMoveSound},
                       [this] { ShowResults(); });
}

void UIGameplayEndPopup::ShowResults() {
    PrepareSummary();
    GameplayRewardSystem& rewards = _services->rewards;
    // The claim and the save come before the delayed reveal, so a victory's rewards are already
    // stored while the summary is still to appear.
    if (_isVictory) {
        rewards.ClaimRewards();
        if (_services->saves != nullptr)
            _services->saves->SaveAll();
    }
    _parts.doubleRewardButton.SetReward(ToShownRewards(rewards.GetDoubleRewardBonus()));
    // The nodes are made active before they scale in. Construct gives the view its rewards, and
    // the view's completion event leads on to OnRewardsShown, the one place that shows Continue.
    auto reveal = [this] {
        _parts.titleText.GetNode().SetActive(true);
        _parts.subtitleText.GetNode().SetActive(true);
        _parts.totalRewardContainer.SetActive(true);
        _parts.bestResultContainer.SetActive(IsBestResult());
        _parts.totalRewardsView.Construct(ToShownRewards(_services->rewards.FinalRewards()));
        ScaleIn(_parts.titleText.GetNode());
        ScaleIn(_parts.subtitleText.GetNode());
        if (IsBestResult())
            ScaleIn(_parts.bestResultContainer);
        ScaleIn(_parts.totalRewardContainer);
    };
    // Passing this as the owner lets OnDisabled cancel the step if the popup is hidden during the
    // delay.
    if (TweenRunner* tweens = Tweens())
        tweens->DelayedCall(kSummaryDelay, reveal, true, this);
    else
        reveal();
}

void UIGameplayEndPopup::PrepareSummary() {
    if (_isEndless) {
        _parts.titleText.SetText(fmt::format("Waves: {0}", _waveReached));
        // With no rank source the subtitle reads "Rank: #0".
        const int rank = _services->playerRank ? _services->playerRank() : 0;
        _parts.subtitleText.SetText(fmt::format("Rank: #{0}", rank));
        return;
    }
    _parts.titleText.SetText(fmt::format("Stage {0}", _selectedStageIndex + 1));
    // Without a castle the summary shows 0%.
    const float health = _services->castle != nullptr ? _services->castle->CurrentHealthPercent() : 0.0f;
    // Halves go to the even neighbour.
    const auto percent = static_cast<long>(std::nearbyint(static_cast<double>(health) * 100.0));
    _parts.subtitleText.SetText(fmt::format("Remaining HP: {0}%", percent));
}

void UIGameplayEndPopup::OnRewardsShown() {
    TweenRunner* tweens = Tweens();
    // Runs last: the statistics come 0.3 s after the rewards have appeared and the buttons 0.5 s
    // after those, 0.8 s in all. The double reward can be claimed only from here on, as this is
    // where _doubleOffered is set.
    auto buttons = [this] {
        _parts.continueButtonClick.GetNode().SetActive(true);
        _parts.doubleRewardContainer.SetActive(true);
        _parts.doubleRewardButton.Show();
        _doubleOffered = true;
        ScaleIn(_parts.continueButtonClick.GetNode());
        ScaleIn(_parts.doubleRewardContainer);
    };
    // The buttons step is copied into this one, since OnRewardsShown has returned by the time a
    // delayed call runs.
    auto stats = [this, tweens, buttons] {
        _parts.fightStatsContainer.SetActive(true);
        ScaleIn(_parts.fightStatsContainer);
        if (tweens != nullptr)
            tweens->DelayedCall(kButtonsDelay, buttons, true, this);
        else
            buttons();
    };
    if (tweens != nullptr)
        tweens->DelayedCall(kStatsDelay, stats, true, this);
    else
        stats();
}

// Show connects this handler only after its check of the services, so _services holds a value
// here.
void UIGameplayEndPopup::OnContinue() {
    if (_isEndless && _services->openEndlessPage)
        _services->openEndlessPage();
    _services->exit.EnterMenu();
    GetNode().SetActive(false);
}

void UIGameplayEndPopup::OnDoubleReward(bool success) {
    // A video that was not completed leaves the offer open, so a later one can still earn the
    // bonus.
    if (!success || !_doubleOffered)
        return;
    // Cleared before anything is granted, so a second completion event finds no offer and grants
    // nothing.
    _doubleOffered = false;
    _parts.doubleRewardButton.Hide();
    _parts.doubleRewardContainer.SetActive(false);
    _services->rewards.ClaimDoubleRewards();
    if (_services->saves != nullptr)
        _services->saves->SaveAll();
    _parts.totalRewardsView.ApplyDoubleReward();
}

void UIGameplayEndPopup::ScaleIn(Node& node) {
    PopIn(Tweens(), node);
}

void UIGameplayEndPopup::OnDisabled() {
    // Steps still waiting would otherwise show nodes and buttons on a popup that is already
    // closed.
    if (TweenRunner* tweens = Tweens())
        tweens->KillTweensOf(*this);
}

}  // namespace quorvane
