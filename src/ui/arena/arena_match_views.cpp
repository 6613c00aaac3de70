#include "ui/arena/arena_match_views.h"

#include "battle/arena/arena_states.h"
#include "battle/arena/arena_wave_system.h"
#include "battle/buildings/castle.h"
#include "battle/run/gameplay_reward_system.h"
#include "battle/run/gameplay_state_machine.h"
#include "core/sound/audio_service.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "ui/battle/battle_views.h"
#include "ui/battle/ui_round_announcer.h"
#include "ui/kit/kit.h"
#include "ui/kit/theme.h"
#include "ui/kit/ui_button_click.h"
#include "ui/rewards/ui_reward_presenter.h"
#include "ui/rewards/ui_rewards_view.h"
#include "ui/run/gameplay_hud_views.h"
#include "ui/run/settings/ui_gameplay_settings_popup.h"
#include "ui/run/upgrades/ui_upgrades_panel.h"

#include <fmt/format.h>

#include <cmath>

namespace quorvane {

void UIArenaCastleHealthBar::Initialize(Castle& castle) {
    _castle = &castle;
    _connection = castle.HealthPoints().OnHealthPointsChanged.Connect([this](float) { Refresh(); });
    Refresh();
}

void UIArenaCastleHealthBar::Refresh() {
    if (_castle == nullptr)
        return;
    const float current = std::max(0.0f, _castle->HealthPoints().CurrentHealthPoints());
    const float max = _castle->HealthPoints().MaxHealthPoints();
    const float share = max > 0 ? std::min(1.0f, current / max) : 0.0f;
    _fill.SetAnchors({0, 0}, {share, 1});
    _hpText.SetText(fmt::format("{}/{}", static_cast<int>(std::ceil(current)), static_cast<int>(max)));
}

void UIArenaWaveText::Inject(ArenaWaveSystem& arenaWaveSystem) {
    _arenaWaveSystem = &arenaWaveSystem;
    _connection = arenaWaveSystem.OnRoundAdvanced.Connect([this] { Refresh(); });
    Refresh();
}

void UIArenaWaveText::Refresh() {
    if (_arenaWaveSystem == nullptr)
        return;
    _waveText.SetText(
        fmt::format("Round: {}/{}", _arenaWaveSystem->CurrentRound() + 1, _arenaWaveSystem->MaxRounds()));
}

void UIArenaRoundAnnouncer::Inject(ArenaWaveSystem& arenaWaveSystem,
                                   GameplayStateMachine& arenaStateMachine) {
    _arenaWaveSystem = &arenaWaveSystem;
    _connection = arenaStateMachine.OnStateEntered.Connect([this](BaseGameplayState& state) {
        if (dynamic_cast<ArenaFightState*>(&state) != nullptr)
            _announcer.ShowRoundAnnouncement(_arenaWaveSystem->CurrentRound() + 1);
    });
}

UIArenaGameplayPanel::UIArenaGameplayPanel(Parts parts)
    : _parts(parts), _headerGradientInitialColor(parts.headerGradient.GetColor()) {}

void UIArenaGameplayPanel::Inject(Event<CameraStateType, float>& cameraStateTransitions, Castle& playerCastle,
                                  Castle& enemyCastle) {
    _parts.playerCastleHealthBar.Initialize(playerCastle);
    _parts.enemyCastleHealthBar.Initialize(enemyCastle);
    _connection = cameraStateTransitions.Connect(
        [this](CameraStateType state, float duration) { OnCameraStateTransition(state, duration); });
}

void UIArenaGameplayPanel::ShowConfettiOverlay() {
    _parts.confettiOverlay.SetActive(true);
}

void UIArenaGameplayPanel::OnCameraStateTransition(CameraStateType state, float duration) {
    _headerGradientTween.Kill();
    Image& gradient = _parts.headerGradient;
    CanvasGroup* bands = gradient.GetNode().GetComponent<CanvasGroup>();
    if (state == CameraStateType::BUILDING) {
        gradient.SetColor(_headerGradientInitialColor);
        if (bands != nullptr)
            bands->SetAlpha(1);
        gradient.GetNode().SetActive(true);
        return;
    }
    TweenRunner* tweens = GetScene().Service<TweenRunner>();
    if (duration <= 0 || tweens == nullptr) {
        gradient.GetNode().SetActive(false);
        return;
    }
    _headerGradientTween = tweens
                               ->Value(1.0f, 0.0f, duration,
                                       [bands](const float& share) {
                                           if (bands != nullptr)
                                               bands->SetAlpha(share);
                                       })
                               .SetUnscaled(true)
                               .OnComplete([&gradient] { gradient.GetNode().SetActive(false); });
}

UIArenaEndPanel::UIArenaEndPanel(Parts parts) : _parts(parts) {
    _connection = _parts.continueButton.OnClick().Connect([this] {
        // Once: the callback leaves the scene.
        std::function<void()> onContinue = std::move(_onContinue);
        _onContinue = nullptr;
        if (onContinue)
            onContinue();
    });
}

std::string UIArenaEndPanel::RatingDeltaText(int delta) {
    return fmt::format("{}{}", delta >= 0 ? "+" : "", delta);
}

std::string UIArenaEndPanel::WinStreakText(int winStreak, float streakMultiplier) {
    if (winStreak <= 0)
        return {};
    if (streakMultiplier > 1) {
        std::string multiplier = fmt::format("{:.2f}", streakMultiplier);
        while (multiplier.back() == '0')
            multiplier.pop_back();
        if (multiplier.back() == '.')
            multiplier.pop_back();
        return fmt::format("Win Streak: {}  (Rating x{})", winStreak, multiplier);
    }
    return fmt::format("Win Streak: {}", winStreak);
}

void UIArenaEndPanel::Open(ArenaMatchOutcome outcome, const ArenaMatchResult& result,
                           std::function<void()> onContinue) {
    _outcome = outcome;
    _onContinue = std::move(onContinue);
    const bool victory = outcome == ArenaMatchOutcome::Victory;
    const bool defeat = outcome == ArenaMatchOutcome::Defeat;
    _parts.header.SetText(victory ? "Victory!" : defeat ? "Defeat" : "Draw");
    _parts.headerIcon.SetSprite(victory  ? _parts.victorySprite
                                : defeat ? _parts.defeatSprite
                                         : _parts.drawSprite);
    AudioService::PlaySfx(victory  ? &_parts.victoryAppearSound
                          : defeat ? &_parts.defeatAppearSound
                                   : &_parts.drawAppearSound);
    _parts.scoreTitle.SetText("Score Results:");
    _parts.totalRankText.SetText(fmt::format("Rating: {}", result.TotalRating));
    _parts.rankDeltaText.SetText(RatingDeltaText(result.RatingDelta));
    const std::string streak = WinStreakText(result.WinStreak, result.StreakMultiplier);
    _isWinStreakVisible = !streak.empty();
    _parts.winStreakText.SetText(streak);
    _parts.winStreakText.GetNode().SetActive(_isWinStreakVisible);
    _parts.rewardTitle.SetText("Rewards");
    const bool hasRewards = _rewards != nullptr && !_rewards->FinalRewards().empty();
    _parts.rewardTitle.GetNode().SetActive(hasRewards);
    _parts.totalRewardsView.GetNode().SetActive(hasRewards);
    GetNode().SetActive(true);
    if (hasRewards)
        _parts.totalRewardsView.Construct(ToShownRewards(_rewards->FinalRewards()));
}

void ArenaSurrenderHandler::Surrender() {
    _stateMachine.Enter<ArenaSurrenderState>();
}

void UIArenaSceneNavigation::SetBoardViews(Node* handNode, ICardHandHolder* hand, Node* placementNode,
                                           IBuildingPlacementPanel* placementPanel) {
    _handNode = handNode;
    _hand = hand;
    _placementNode = placementNode;
    _placementPanel = placementPanel;
}

void UIArenaSceneNavigation::ShowCardHandHolder(bool visible) {
    if (_handNode != nullptr)
        _handNode->SetActive(visible);
}

void UIArenaSceneNavigation::ShowBuildingPlacementPanel(bool visible) {
    if (_placementNode != nullptr)
        _placementNode->SetActive(visible);
}

ICardHandHolder& UIArenaSceneNavigation::CardHandHolder() {
    return _hand != nullptr ? *_hand : static_cast<ICardHandHolder&>(_noBoard);
}

IBuildingPlacementPanel& UIArenaSceneNavigation::PlacementPanel() {
    return _placementPanel != nullptr ? *_placementPanel : static_cast<IBuildingPlacementPanel&>(_noBoard);
}

void UIArenaSceneNavigation::ShowConfettiOverlay() {
    _parts.uiArenaGameplayPanel.ShowConfettiOverlay();
}

void UIArenaSceneNavigation::OpenArenaEndPanel(ArenaMatchOutcome outcome, const ArenaMatchResult& matchResult,
                                               std::function<void()> onContinue) {
    _parts.uiArenaEndPanel.Open(outcome, matchResult, std::move(onContinue));
}

void UIArenaSceneNavigation::OpenUpgradesPanel(std::function<void()> onClosed) {
    _parts.uiArenaUpgradesPanel.Open(std::move(onClosed));
}

void UIArenaSceneNavigation::RerollUpgrades() {
    _parts.uiArenaUpgradesPanel.RerollUpgrades();
}

Event<>& UIArenaSceneNavigation::OnUpgradesSpawned() {
    return _parts.uiArenaUpgradesPanel.OnUpgradesSpawned;
}

void UIArenaSceneNavigation::OpenSettingsPopup() {
    _parts.uiGameplaySettingsPopup.Open();
}

namespace {

// A health bar across half the header: a dark trough, the side's colour over its share, the numbers on it.
UIArenaCastleHealthBar& AddCastleBar(Node& safe, const Theme& theme, const char* name, const char* who,
                                     Color color, float left, float right) {
    RectTransform& rect = AddRectChild(safe, name).SetAnchors({left, 1}, {right, 1}).SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta({0, 64}).SetAnchoredPosition({0, -250});
    Image& trough = rect.GetNode().AddComponent<Image>();
    trough.SetColor(theme.ink.WithAlpha(0.75f));
    RectTransform& fill = AddRectChild(rect.GetNode(), "Fill").Stretch(4);
    Image& fillImage = fill.GetNode().AddComponent<Image>();
    fillImage.SetColor(color);
    fillImage.SetRaycastTarget(false);
    Text& hp = kit::AddText(rect.GetNode(), "HpText", theme, "", TextRole::Number);
    RectOf(hp).Stretch();
    Text& label = kit::AddText(rect.GetNode(), "Side", theme, who, TextRole::Label);
    RectOf(label)
        .SetAnchors({0, 1}, {1, 1})
        .SetPivot({0.5f, 0})
        .SetSizeDelta({0, 48})
        .SetAnchoredPosition({0, 4});
    return rect.GetNode().AddComponent<UIArenaCastleHealthBar>(fill, hp);
}

Node& AddConfetti(Node& safe) {
    RectTransform& root = AddRectChild(safe, "ConfettiOverlay").Stretch();
    root.SetDrawOrder(2900);
    const char* colors[] = {"#f7c531", "#e0473f", "#3fa9f5", "#5fcf4a", "#b05ce0"};
    for (int i = 0; i < 36; ++i) {
        const float x = static_cast<float>((i * 151) % 1000) / 1000.0f;
        const float y = 0.45f + static_cast<float>((i * 97) % 500) / 1000.0f;
        RectTransform& piece =
            AddRectChild(root.GetNode(), "Piece" + std::to_string(i)).Place({x, y}, {0, 0}, {22, 40});
        Image& image = piece.GetNode().AddComponent<Image>();
        image.SetColor(Color::Hex(colors[i % 5]));
        image.SetRaycastTarget(false);
    }
    root.GetNode().SetActive(false);
    return root.GetNode();
}

}  // namespace

ArenaMatchViews BuildArenaMatchViews(Node& safe, const Theme& theme,
                                     ArenaRewardElementFactory rewardElement) {
    Image& gradient = BuildHeaderGradient(safe, theme);
    Text& round = kit::AddText(safe, "UIArenaWaveText", theme, "Round: 1/20", TextRole::Heading);
    RectOf(round).Place({0.5f, 1}, {0, -110}, {520, 80});
    UIArenaWaveText& waveText = round.GetNode().AddComponent<UIArenaWaveText>(round);
    UIArenaCastleHealthBar& player =
        AddCastleBar(safe, theme, "PlayerCastleHealthBar", "You", Color::Hex("#3fa9f5"), 0.05f, 0.48f);
    UIArenaCastleHealthBar& enemy =
        AddCastleBar(safe, theme, "EnemyCastleHealthBar", "Opponent", Color::Hex("#e0473f"), 0.52f, 0.95f);

    kit::ButtonParts settings = kit::AddButton(safe, "UIArenaSettingsButton", theme, Ramp::Blue, {120, 120});
    settings.rect.SetAnchor({0, 1}).SetPivot({0.5f, 0.5f}).SetAnchoredPosition({90, -90});
    for (float x : {-18.0f, 18.0f}) {
        Image& bar = AddRectChild(settings.face.GetNode(), "Bar")
                         .Place({0.5f, 0.55f}, {x, 0}, {20, 56})
                         .GetNode()
                         .AddComponent<Image>();
        bar.SetColor(theme.cream);
        bar.SetRaycastTarget(false);
    }
    UIButtonClick& settingsClick = settings.rect.GetNode().AddComponent<UIButtonClick>(settings.button);

    Node& confetti = AddConfetti(safe);
    UIRoundAnnouncer& banner = BuildRoundAnnouncer(safe, theme);
    banner.SetLabel("Round");
    RectOf(banner).SetAnchor({0.5f, 0.5f}).SetPivot({0.5f, 0.5f}).SetAnchoredPosition({0, 120});
    UIArenaRoundAnnouncer& announcer = banner.GetNode().AddComponent<UIArenaRoundAnnouncer>(banner);

    RectTransform& endRoot = AddRectChild(safe, "UIArenaEndPanel").Stretch();
    endRoot.SetDrawOrder(3000);
    Image& dim = endRoot.GetNode().AddComponent<Image>();
    dim.SetColor(theme.ink.WithAlpha(0.7f));
    Image& card = kit::AddPanel(endRoot.GetNode(), "Card");
    RectOf(card).Place({0.5f, 0.5f}, {0, 0}, {860, 1160});
    Image& headerIcon = kit::AddPicture(card.GetNode(), "HeaderIcon", "icons/trophy");
    RectOf(headerIcon).Place({0.5f, 1}, {0, 120}, {200, 200});
    Text& header = kit::AddText(card.GetNode(), "Header", theme, "", TextRole::Title);
    RectOf(header).Place({0.5f, 1}, {0, -110}, {780, 120});
    Text& score = kit::AddText(card.GetNode(), "ScoreTitle", theme, "Score Results:", TextRole::Heading);
    RectOf(score).Place({0.5f, 1}, {0, -260}, {780, 80});
    Text& total = kit::AddText(card.GetNode(), "TotalRankText", theme, "", TextRole::Number);
    RectOf(total).Place({0.5f, 1}, {0, -360}, {780, 70});
    Text& delta = kit::AddText(card.GetNode(), "RankDeltaText", theme, "", TextRole::Number);
    RectOf(delta).Place({0.5f, 1}, {0, -440}, {780, 70});
    Text& streak = kit::AddText(card.GetNode(), "WinStreakText", theme, "", TextRole::Label);
    RectOf(streak).Place({0.5f, 1}, {0, -530}, {780, 70});
    Text& rewardTitle = kit::AddText(card.GetNode(), "RewardTitle", theme, "Rewards", TextRole::Heading);
    RectOf(rewardTitle).Place({0.5f, 1}, {0, -615}, {780, 70});
    RectTransform& list = AddRectChild(card.GetNode(), "Rewards").Place({0.5f, 1}, {0, -695}, {800, 240});
    list.GetNode()
        .AddComponent<Grid>()
        .SetCellSize({180, 220})
        .SetSpacing({16, 16})
        .SetColumns(4)
        .SetAlignment(Align::Center, Align::Center);
    UIRewardsView& rewards =
        list.GetNode().AddComponent<UIRewardsView>(std::move(rewardElement), UIRewardsView::Settings{});
    kit::ButtonParts next = kit::AddButton(card.GetNode(), "ContinueButton", theme, Ramp::Green, {420, 140},
                                           "Continue", TextRole::MainButton);
    next.rect.SetAnchor({0.5f, 0}).SetPivot({0.5f, 0.5f}).SetAnchoredPosition({0, 110});
    UIButtonClick& nextClick = next.rect.GetNode().AddComponent<UIButtonClick>(next.button);
    UIArenaEndPanel& end = endRoot.GetNode().AddComponent<UIArenaEndPanel>(UIArenaEndPanel::Parts{
        header, headerIcon, score, total, delta, streak, rewardTitle, rewards, nextClick});
    endRoot.GetNode().SetActive(false);
    auto& panel = safe.AddComponent<UIArenaGameplayPanel>(
        UIArenaGameplayPanel::Parts{waveText, announcer, gradient, confetti, player, enemy});
    return {panel, settingsClick, end};
}

}  // namespace quorvane
