/*
 * Builds the arena match's header and end panel as node trees, then keeps them in step with the
 * match through event connections. The builders at the end create nodes and components without
 * data; the Inject and Initialize methods hand over the castles, wave system, state machine and
 * rewards later, and the widgets redraw from those sources. The end panel is a chain of delayed
 * steps: Open resets it and plays the header, then score, rewards, statistics and buttons follow,
 * each step starting the next. UIArenaSceneNavigation passes the match states' requests on to
 * these views and copes with a board that is not set.
 */
#include "ui/arena/arena_match_views.h"

#include "battle/arena/arena_fight_statistics.h"
#include "battle/arena/arena_states.h"
#include "battle/arena/arena_wave_system.h"
#include "battle/buildings/castle.h"
#include "battle/run/gameplay_reward_system.h"
#include "battle/run/gameplay_state_machine.h"
#include "core/formats/number_format.h"
#include "core/saves/save_load_data_service.h"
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
#include "ui/kit/ui_rewarded_video_button.h"
#include "ui/rewards/ui_reward_presenter.h"
#include "ui/rewards/ui_rewards_view.h"
#include "ui/run/end_panel_sequence.h"
#include "ui/run/gameplay_hud_views.h"
#include "ui/run/gameplay_popups_views.h"
#include "ui/run/settings/ui_gameplay_settings_popup.h"
#include "ui/run/upgrades/ui_upgrades_panel.h"

#include <fmt/format.h>

#include <algorithm>

namespace quorvane {

// The castle is stored before the first Refresh, which does nothing without one. That direct call
// draws the starting health, since the event only reports later changes.
void UIArenaCastleHealthBar::Initialize(Castle& castle) {
    _castle = &castle;
    _connection = castle.HealthPoints().OnHealthPointsChanged.Connect([this](float) { Refresh(); });
    Refresh();
}

// The event's float is ignored and both figures are read anew from the castle, so the bar and the
// numbers come from the same moment.
void UIArenaCastleHealthBar::Refresh() {
    if (_castle == nullptr)
        return;
    // Health pushed below zero by a last blow shows as 0 and keeps the share from going negative.
    const float current = std::max(0.0f, _castle->HealthPoints().CurrentHealthPoints());
    const float max = _castle->HealthPoints().MaxHealthPoints();
    // A maximum of 0 gives an empty bar instead of a division by zero, and health above the
    // maximum stops at a full bar. With 150 of 200 the share is 0.75, so the fill's right anchor
    // sits at three quarters of the trough.
    const float share = max > 0 ? std::min(1.0f, current / max) : 0.0f;
    _fill.SetAnchors({0, 0}, {share, 1});
    // The cast cuts the maximum's fraction off rather than rounding it: 199.9 reads 199.
    _hpText.SetText(fmt::format("{}/{}", FormatHealthPoints(current), static_cast<int>(max)));
}

void UIArenaWaveText::Inject(ArenaWaveSystem& arenaWaveSystem) {
    _arenaWaveSystem = &arenaWaveSystem;
    _connection = arenaWaveSystem.OnRoundAdvanced.Connect([this] { Refresh(); });
    Refresh();
}

// OnEnabled can call this before Inject has run, hence the null check; the text then keeps what it
// had.
void UIArenaWaveText::Refresh() {
    if (_arenaWaveSystem == nullptr)
        return;
    // CurrentRound counts from 0 while the player counts from 1: index 0 of 20 reads "Round:
    // 1/20".
    _waveText.SetText(
        fmt::format("Round: {}/{}", _arenaWaveSystem->CurrentRound() + 1, _arenaWaveSystem->MaxRounds()));
}

// Nothing is announced on injection itself; the banner waits for the next state entered, so this
// has to be connected before the first fight begins for that round to be announced.
void UIArenaRoundAnnouncer::Inject(ArenaWaveSystem& arenaWaveSystem,
                                   GameplayStateMachine& arenaStateMachine) {
    _arenaWaveSystem = &arenaWaveSystem;
    _connection = arenaStateMachine.OnStateEntered.Connect([this](BaseGameplayState& state) {
        // The machine reports every state it enters, and the cast lets only the fight through. The
        // round is read at that moment, counted from 0, so index 2 announces round 3.
        if (dynamic_cast<ArenaFightState*>(&state) != nullptr)
            _announcer.ShowRoundAnnouncement(_arenaWaveSystem->CurrentRound() + 1);
    });
}

UIArenaGameplayPanel::UIArenaGameplayPanel(Parts parts)
    : _parts(parts), _headerGradient(parts.headerGradient, HeaderGradientFade::Clock::Real) {}

// Both bars are filled at once by their Initialize, while the gradient waits for the first camera
// transition. The castles are kept by pointer in the bars and must outlive their use there.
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
    _headerGradient.OnCameraStateTransition(GetScene().Service<TweenRunner>(), state, duration);
}

// The fade is stopped and the camera event disconnected because the handler captures this panel
// and would otherwise reach it after its end.
void UIArenaGameplayPanel::OnDestroyed() {
    _headerGradient.Stop();
    _connection.Disconnect();
}

namespace {

// The results' rhythm after the header is up, in real seconds.
constexpr float kScoreDelay = 0.1f;
// Counted from the score's reveal, not from the header. With no rewards to animate, the waits add
// up to 0.1 + 0.3 + 0.3 + 0.5 = 1.2 seconds before the buttons.
constexpr float kRewardsDelay = 0.3f;
// Counted from the end of the rewards' own animation, or from the rewards step itself when there
// are none.
constexpr float kStatsDelay = 0.3f;
constexpr float kButtonsDelay = 0.5f;

void Reveal(TweenRunner* tweens, Node& node) {
    node.SetActive(true);
    PopIn(tweens, node);
}

}  // namespace

UIArenaEndPanel::UIArenaEndPanel(Parts parts) : _parts(parts) {}

// Open reads the bonus and the figures through these pointers, so this comes first; a panel opened
// without it shows only the score and Continue.
void UIArenaEndPanel::Inject(GameplayRewardSystem& gameplayRewardSystem,
                             ISaveLoadDataService* saveLoadDataService,
                             const ArenaFightStatistics* fightStatistics) {
    _rewards = &gameplayRewardSystem;
    _saves = saveLoadDataService;
    _fightStatistics = fightStatistics;
}

// Only the plus is added here, as the formatted number brings its own minus.
std::string UIArenaEndPanel::RatingDeltaText(int delta) {
    return fmt::format("{}{}", delta >= 0 ? "+" : "", delta);
}

// The empty string doubles as the signal to hide the line: PrepareTexts derives
// _isWinStreakVisible from it. The multiplier is named only when it is above 1.
std::string UIArenaEndPanel::WinStreakText(int winStreak, float streakMultiplier) {
    if (winStreak <= 0)
        return {};
    if (streakMultiplier > 1) {
        std::string multiplier = fmt::format("{:.2f}", streakMultiplier);
        // Trims the two decimals to the shortest form: "1.50" becomes "1.5", and "2.00" becomes
        // "2." and then, below, "2". The point written by the format ends the loop, so zeros
        // before it survive, as in "10.00" giving "10".
        while (multiplier.back() == '0')
            multiplier.pop_back();
        if (multiplier.back() == '.')
            multiplier.pop_back();
        return fmt::format("Win Streak: {}  (Rating x{})", winStreak, multiplier);
    }
    return fmt::format("Win Streak: {}", winStreak);
}

TweenRunner* UIArenaEndPanel::Tweens() const {
    return GetScene().Service<TweenRunner>();
}

// Passing this panel as the call's owner lets OnDisabled cancel a waiting step. Without a tween
// runner the step runs at once, so the rest of the chain follows without pauses instead of
// stalling.
void UIArenaEndPanel::After(float seconds, std::function<void()> next) {
    if (TweenRunner* tweens = Tweens())
        tweens->DelayedCall(seconds, std::move(next), true, this);
    else
        next();
}

// Everything left from an earlier opening is reset before the header starts: the offer, the texts,
// the hidden parts and the connections. The rewards must be granted by now, since the bonus is
// worked out here and the list is read when its step comes.
void UIArenaEndPanel::Open(ArenaMatchOutcome outcome, const ArenaMatchResult& result,
                           std::function<void()> onContinue) {
    _outcome = outcome;
    _onContinue = std::move(onContinue);
    const bool victory = outcome == ArenaMatchOutcome::Victory;
    const bool defeat = outcome == ArenaMatchOutcome::Defeat;
    _parts.headerIcon.SetSprite(victory  ? _parts.victorySprite
                                : defeat ? _parts.defeatSprite
                                         : _parts.drawSprite);
    _parts.header.SetText(victory ? "Victory!" : defeat ? "Defeat" : "Draw");
    // The bonus is named now, off until the panel has shown everything.
    const Rewards bonus = _rewards != nullptr ? _rewards->GetDoubleRewardBonus() : Rewards{};
    // Remembered for ShowButtons, which runs much later and offers the doubling only if there is
    // something to add.
    _hasBonus = !bonus.empty();
    // Until ShowButtons sets this again, OnDoubleReward ignores any completed video.
    _doubleOffered = false;
    _parts.doubleRewardButton.SetReward(ToShownRewards(bonus));
    _parts.doubleRewardButton.Hide();
    PrepareTexts(result);
    // Hidden before the panel is switched on, so that no part is seen ahead of its own step in the
    // chain.
    for (Node* hidden :
         {&_parts.scoreTitle.GetNode(), &_parts.yourRankContainer, &_parts.rankScoreContainer,
          &_parts.winStreakText.GetNode(), &_parts.rewardTitle.GetNode(), &_parts.rewardContainer,
          &_parts.fightStatsContainer, &_parts.continueButton.GetNode(), &_parts.doubleRewardContainer})
        hidden->SetActive(false);
    GetNode().SetActive(true);

    // Without this, a second opening would leave two handlers on each event, and the steps after
    // the rewards would run twice.
    _connections.Clear();
    _connections += _parts.continueButton.OnClick().Connect([this] { OnContinue(); });
    _connections += _parts.doubleRewardButton.OnRewardedVideoCompleted.Connect(
        [this](bool success) { OnDoubleReward(success); });
    _connections += _parts.totalRewardsView.OnAnimationComplete.Connect([this] { OnRewardsShown(); });

    AudioService::PlaySfx(victory  ? &_parts.victoryAppearSound
                          : defeat ? &_parts.defeatAppearSound
                                   : &_parts.drawAppearSound);
    // The sound is passed by address, which holds because it is a member of _parts and lives as
    // long as the panel.
    PlayEndPanelHeader(*this, {_parts.headerContainer, _parts.backgroundCanvasGroup, &_parts.headerMoveSound},
                       [this] { ShowResults(); });
}

// Fills the texts while their nodes are still hidden, so each step later has only to reveal them.
// Without statistics the figures are left alone, and OnRewardsShown keeps their container hidden.
void UIArenaEndPanel::PrepareTexts(const ArenaMatchResult& result) {
    _parts.scoreTitle.SetText("Score Results:");
    _parts.totalRankText.SetText(fmt::format("Rating: {}", result.TotalRating));
    _parts.rankDeltaText.SetText(RatingDeltaText(result.RatingDelta));
    // The style is taken, changed and set again so that only the colour differs; font and size
    // stay as built.
    TextStyle deltaStyle = _parts.rankDeltaText.Style();
    // A change of 0 counts as a gain here, matching the plus sign it gets in RatingDeltaText.
    deltaStyle.color = Color::Hex(result.RatingDelta >= 0 ? "#35a03a" : "#b82a4a");
    _parts.rankDeltaText.SetStyle(deltaStyle);
    const std::string streak = WinStreakText(result.WinStreak, result.StreakMultiplier);
    // Open hides the streak line along with the rest, so ShowResults needs this flag to know
    // whether to bring it back.
    _isWinStreakVisible = !streak.empty();
    _parts.winStreakText.SetText(streak);
    _parts.rewardTitle.SetText("Rewards");
    const FightStatsParts& stats = _parts.fightStats;
    if (_fightStatistics == nullptr)
        return;
    stats.rounds.SetText(fmt::format("Rounds fought: {}", _fightStatistics->RoundsFought()));
    const ArenaFightStatistics::SideFigures player = _fightStatistics->Of(UnitType::PLAYER);
    const ArenaFightStatistics::SideFigures enemy = _fightStatistics->Of(UnitType::ENEMY);
    stats.playerUnits.SetText(std::to_string(player.unitsFielded));
    stats.enemyUnits.SetText(std::to_string(enemy.unitsFielded));
    stats.playerBuildings.SetText(std::to_string(player.buildings));
    stats.enemyBuildings.SetText(std::to_string(enemy.buildings));
    stats.playerCastleDamage.SetText(std::to_string(player.castleDamage));
    stats.enemyCastleDamage.SetText(std::to_string(enemy.castleDamage));
}

// The next wait is started inside the first one's callback, so the rewards follow the score by
// their own delay, whatever the first wait was.
void UIArenaEndPanel::ShowResults() {
    After(kScoreDelay, [this] {
        TweenRunner* tweens = Tweens();
        Reveal(tweens, _parts.scoreTitle.GetNode());
        Reveal(tweens, _parts.yourRankContainer);
        Reveal(tweens, _parts.rankScoreContainer);
        if (_isWinStreakVisible)
            Reveal(tweens, _parts.winStreakText.GetNode());
        After(kRewardsDelay, [this] { ShowRewards(); });
    });
}

void UIArenaEndPanel::ShowRewards() {
    const bool hasRewards = _rewards != nullptr && !_rewards->FinalRewards().empty();
    // With no list to animate, the view's completion event would not come, so the chain is carried
    // on by hand; otherwise Continue would stay hidden.
    if (!hasRewards) {
        OnRewardsShown();
        return;
    }
    TweenRunner* tweens = Tweens();
    Reveal(tweens, _parts.rewardTitle.GetNode());
    Reveal(tweens, _parts.rewardContainer);
    // Its own animation's end goes on to the statistics.
    _parts.totalRewardsView.Construct(ToShownRewards(_rewards->FinalRewards()));
}

// Reached either from the rewards view's completion event or straight from ShowRewards when there
// is nothing to show. Missing statistics skip only their reveal; both waits still run and lead to
// the buttons.
void UIArenaEndPanel::OnRewardsShown() {
    After(kStatsDelay, [this] {
        if (_fightStatistics != nullptr)
            Reveal(Tweens(), _parts.fightStatsContainer);
        After(kButtonsDelay, [this] { ShowButtons(); });
    });
}

// Continue is revealed without any condition, since it is the panel's way out; the doubling
// depends on the bonus found in Open.
void UIArenaEndPanel::ShowButtons() {
    TweenRunner* tweens = Tweens();
    Reveal(tweens, _parts.continueButton.GetNode());
    // Nothing to double (no rewards, or only experience): no button.
    if (!_hasBonus)
        return;
    Reveal(tweens, _parts.doubleRewardContainer);
    _parts.doubleRewardButton.Show();
    // From here a completed video counts. OnDoubleReward clears the flag again, which limits the
    // panel to one doubling for each opening.
    _doubleOffered = true;
}

void UIArenaEndPanel::OnContinue() {
    // Once: the callback leaves the scene.
    std::function<void()> onContinue = std::move(_onContinue);
    // A moved-from std::function is left in an unspecified state, so it is emptied explicitly. A
    // second click then finds nothing to call, and the local copy stays alive while the callback
    // runs, even if that tears the panel down.
    _onContinue = nullptr;
    if (onContinue)
        onContinue();
}

// A video that did not complete changes nothing: the offer and its button remain for another try.
void UIArenaEndPanel::OnDoubleReward(bool success) {
    if (!success || !_doubleOffered || _rewards == nullptr)
        return;
    // Cleared before anything is granted, so a second completion arriving during or after the
    // claim is turned away above.
    _doubleOffered = false;
    _parts.doubleRewardButton.Hide();
    _parts.doubleRewardContainer.SetActive(false);
    // Claimed before SaveAll so that the save includes the bonus. With no save service the bonus
    // is still granted, only not written here.
    _rewards->ClaimDoubleRewards();
    if (_saves != nullptr)
        _saves->SaveAll();
    _parts.totalRewardsView.ApplyDoubleReward();
}

// The waiting steps capture this panel, so they are cancelled when it goes off. They do not resume
// when it is enabled again; only Open starts the chain anew.
void UIArenaEndPanel::OnDisabled() {
    if (TweenRunner* tweens = Tweens())
        tweens->KillTweensOf(*this);
}

void ArenaSurrenderHandler::Surrender() {
    _stateMachine.Enter<ArenaSurrenderState>();
}

// Each pointer may be null on its own, and the methods below check the one they use. Set these
// before anyone connects to the hand's or the placement panel's events: a connection made earlier
// belongs to _noBoard and does not move over to the real view.
void UIArenaSceneNavigation::SetBoardViews(Node* handNode, ICardHandHolder* hand, Node* placementNode,
                                           IBuildingPlacementPanel* placementPanel) {
    _handNode = handNode;
    _hand = hand;
    _placementNode = placementNode;
    _placementPanel = placementPanel;
}

// Only the node's visibility changes; the interface returned by CardHandHolder stays usable while
// the hand is hidden.
void UIArenaSceneNavigation::ShowCardHandHolder(bool visible) {
    if (_handNode != nullptr)
        _handNode->SetActive(visible);
}

void UIArenaSceneNavigation::ShowBuildingPlacementPanel(bool visible) {
    if (_placementNode != nullptr)
        _placementNode->SetActive(visible);
}

// Callers get a usable reference even without a hand: _noBoard accepts SetInteractable and offers
// an event that it does not raise, so they need no null check.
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

// This is the panel's own event by reference, so connections made through it last independently of
// this navigation.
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
    // The width comes from the anchors alone, as the size delta's x is 0: from 0.05 to 0.48 the
    // bar takes 43% of the parent's width on any screen. Only the height, 64, is fixed.
    RectTransform& rect = AddRectChild(safe, name).SetAnchors({left, 1}, {right, 1}).SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta({0, 64}).SetAnchoredPosition({0, -250});
    Image& trough = rect.GetNode().AddComponent<Image>();
    trough.SetColor(theme.ink.WithAlpha(0.75f));
    // Refresh later moves this rectangle's right anchor to the health share, so it must be a child
    // of the trough, against whose width the share is measured.
    RectTransform& fill = AddRectChild(rect.GetNode(), "Fill").Stretch(4);
    Image& fillImage = fill.GetNode().AddComponent<Image>();
    fillImage.SetColor(color);
    fillImage.SetRaycastTarget(false);
    Text& hp = kit::AddText(rect.GetNode(), "HpText", theme, "", TextRole::Number);
    RectOf(hp).Stretch();
    Text& label = kit::AddText(rect.GetNode(), "Side", theme, who, TextRole::Label);
    // Anchored to the bar's top edge with its pivot at the bottom, so the name stands 4 units
    // above the bar instead of over the numbers.
    RectOf(label)
        .SetAnchors({0, 1}, {1, 1})
        .SetPivot({0.5f, 0})
        .SetSizeDelta({0, 48})
        .SetAnchoredPosition({0, 4});
    return rect.GetNode().AddComponent<UIArenaCastleHealthBar>(fill, hp);
}

// The pieces are still and laid out once; the overlay is returned hidden, and ShowConfettiOverlay
// only switches it on.
Node& AddConfetti(Node& safe) {
    RectTransform& root = AddRectChild(safe, "ConfettiOverlay").Stretch();
    root.SetDrawOrder(2900);
    const char* colors[] = {"#f7c531", "#e0473f", "#3fa9f5", "#5fcf4a", "#b05ce0"};
    for (int i = 0; i < 36; ++i) {
        // Multiplying and wrapping scatters the pieces without a random source, so the pattern is
        // the same each time: piece 1 lands at x 0.151 and piece 7 at 1057 % 1000, or 0.057.
        const float x = static_cast<float>((i * 151) % 1000) / 1000.0f;
        // Stays between 0.45 and 0.949 of the height, keeping the pieces to the upper part: piece
        // 6 gives 582 % 500 = 82, so 0.532.
        const float y = 0.45f + static_cast<float>((i * 97) % 500) / 1000.0f;
        RectTransform& piece =
            AddRectChild(root.GetNode(), "Piece" + std::to_string(i)).Place({x, y}, {0, 0}, {22, 40});
        Image& image = piece.GetNode().AddComponent<Image>();
        image.SetColor(Color::Hex(colors[i % 5]));
        // The overlay covers the whole area, so its pieces must not catch presses meant for the
        // controls below.
        image.SetRaycastTarget(false);
    }
    root.GetNode().SetActive(false);
    return root.GetNode();
}

// The fight's figures: a line of rounds, then a row a figure with the player's column in blue and the
// opponent's in red.
UIArenaEndPanel::FightStatsParts AddFightStats(Node& container, const Theme& theme) {
    const Color blue = Color::Hex("#2468d6");
    const Color red = Color::Hex("#b82a4a");
    Text& rounds =
        AddBodyText(container, "Rounds", theme, "", TextRole::Label, {0, 0}, {760, 52}, theme.shade);
    AddBodyText(container, "You", theme, "You", TextRole::Label, {110, -56}, {170, 50}, blue);
    AddBodyText(container, "Opponent", theme, "Opponent", TextRole::Label, {290, -56}, {200, 50}, red);
    // Builds one line and hands back its two number texts. The x offsets 110 and 290 repeat those
    // of the column titles above, so a column is moved by changing both places; the lines follow
    // each other 56 units apart.
    const auto row = [&](const char* name, const char* label, float y) {
        Node& line = AddRectChild(container, name).Place({0.5f, 1}, {0, y}, {760, 52}).GetNode();
        Text& caption =
            AddBodyText(line, "Label", theme, label, TextRole::Label, {-170, 0}, {380, 52}, theme.ink);
        TextStyle left = caption.Style();
        left.align = TextAlign::Left;
        caption.SetStyle(left);
        Text& you = AddBodyText(line, "You", theme, "0", TextRole::Number, {110, 0}, {170, 52}, blue);
        Text& opponent =
            AddBodyText(line, "Opponent", theme, "0", TextRole::Number, {290, 0}, {200, 52}, red);
        // Pointers let the pair be unpacked into plain variables; they are turned back into the
        // references that FightStatsParts holds.
        return std::pair<Text*, Text*>{&you, &opponent};
    };
    auto [playerUnits, enemyUnits] = row("UnitsFielded", "Units fielded", -108);
    auto [playerBuildings, enemyBuildings] = row("Buildings", "Buildings", -164);
    auto [playerDamage, enemyDamage] = row("CastleDamage", "Castle damage", -220);
    // The order must follow the fields of FightStatsParts. They are all Text references, so a
    // swapped pair would still compile and show one side's figures in the other's column.
    return {rounds,          *playerUnits,  *enemyUnits, *playerBuildings,
            *enemyBuildings, *playerDamage, *enemyDamage};
}

// The end panel: the header (the outcome's picture over its ribbon) pops in at the centre and moves up;
// the paper card below holds the score, the rewards and the fight's figures; Continue and the doubling
// sit under the card.
UIArenaEndPanel& BuildEndPanel(Node& safe, const Theme& theme, RewardElementFactory rewardElement) {
    EndPanelFrame frame = AddEndPanelFrame(safe, "UIArenaEndPanel", theme, "HeaderContainer", "Header");
    Node& root = frame.root;

    Image& card = kit::AddPanel(root, "Card", "ui/panel-paper");
    RectOf(card).Place({0.5f, 0.5f}, {0, -140}, {880, 980});
    Node& body = card.GetNode();
    Text& score = AddBodyText(body, "ScoreTitle", theme, "Score Results:", TextRole::Heading, {0, -44},
                              {760, 64}, theme.ink);
    // The line has a container of its own, which ShowResults reveals, while PrepareTexts writes to
    // the text inside it.
    Node& rank = AddRectChild(body, "YourRankContainer").Place({0.5f, 1}, {0, -118}, {760, 64}).GetNode();
    Text& total =
        AddBodyText(rank, "TotalRankText", theme, "", TextRole::Number, {0, 0}, {760, 64}, theme.ink);
    Node& change = AddRectChild(body, "RankScoreContainer").Place({0.5f, 1}, {0, -186}, {760, 60}).GetNode();
    Text& delta = AddBodyText(change, "RankDeltaText", theme, "", TextRole::Number, {0, 0}, {760, 60},
                              Color::Hex("#35a03a"));
    Text& streak =
        AddBodyText(body, "WinStreakText", theme, "", TextRole::Label, {0, -252}, {760, 56}, theme.shade);
    Text& rewardTitle = AddBodyText(body, "RewardTitle", theme, "Rewards", TextRole::Heading, {0, -318},
                                    {600, 56}, theme.ink);
    RectTransform& list = AddRectChild(body, "RewardContainer").Place({0.5f, 1}, {0, -382}, {800, 240});
    // The factory is moved on to the rewards list, so it must not be used below this line.
    UIRewardsView& rewards = AddEndPanelRewards(list.GetNode(), std::move(rewardElement));
    Node& statsNode =
        AddRectChild(body, "FightStatsContainer").Place({0.5f, 1}, {0, -650}, {800, 280}).GetNode();
    UIArenaEndPanel::FightStatsParts stats = AddFightStats(statsNode, theme);

    kit::ButtonParts next = kit::AddButton(root, "ContinueButton", theme, Ramp::Gold, {400, 150}, "Continue",
                                           TextRole::MainButton);
    // The doubling's container mirrors this at x -215 with the same height and size, so the two
    // are moved together. Continue keeps its place at the right even when no doubling is offered.
    next.rect.SetAnchor({0.5f, 0.5f}).SetPivot({0.5f, 0.5f}).SetAnchoredPosition({215, -740});
    UIButtonClick& nextClick = next.rect.GetNode().AddComponent<UIButtonClick>(next.button);
    Node& doubleContainer =
        AddRectChild(root, "DoubleRewardContainer").Place({0.5f, 0.5f}, {-215, -740}, {400, 150}).GetNode();
    UIRewardedVideoButton& doubleButton = AddRewardedVideoButton(
        doubleContainer, "DoubleRewardButton", theme, "   x2", {400, 150}, {0, 75}, "double_arena_reward");

    // The parts are given by position, and neighbours of the same type can be swapped without an
    // error. The sprites and sounds at the end of Parts are left out here and keep their defaults.
    UIArenaEndPanel& end = root.AddComponent<UIArenaEndPanel>(
        UIArenaEndPanel::Parts{frame.header, frame.background, frame.title, frame.headerIcon, score, rank,
                               total, change, delta, streak, rewardTitle, list.GetNode(), rewards, statsNode,
                               stats, nextClick, doubleContainer, doubleButton});
    // Stays off until Open switches it on.
    root.SetActive(false);
    return end;
}
}  // namespace

// Only builds: the caller still has to inject the wave text and the announcer, reachable through
// the panel's GetParts, as well as the panel itself and the end panel. The returned references
// point into the tree under safe and are valid only as long as it is.
ArenaMatchViews BuildArenaMatchViews(Node& safe, const Theme& theme, RewardElementFactory rewardElement) {
    Image& gradient = BuildHeaderGradient(safe, theme);
    Text& round = kit::AddText(safe, "UIArenaWaveText", theme, "Round: 1/20", TextRole::Heading);
    RectOf(round).Place({0.5f, 1}, {0, -110}, {520, 80});
    UIArenaWaveText& waveText = round.GetNode().AddComponent<UIArenaWaveText>(round);
    // The two bars mirror each other about the middle: 0.05 to 0.48 and 0.52 to 0.95 leave a
    // margin of 5% at each side and a gap of 4% between them.
    UIArenaCastleHealthBar& player =
        AddCastleBar(safe, theme, "PlayerCastleHealthBar", "You", Color::Hex("#3fa9f5"), 0.05f, 0.48f);
    UIArenaCastleHealthBar& enemy =
        AddCastleBar(safe, theme, "EnemyCastleHealthBar", "Opponent", Color::Hex("#e0473f"), 0.52f, 0.95f);

    kit::ButtonParts settings = kit::AddButton(safe, "UIArenaSettingsButton", theme, Ramp::Blue, {120, 120});
    settings.rect.SetAnchor({0, 1}).SetPivot({0.5f, 0.5f}).SetAnchoredPosition({90, -90});
    // Two upright bars, 20 wide and 36 apart from centre to centre, draw a pause sign with a gap
    // of 16.
    for (float x : {-18.0f, 18.0f}) {
        Image& bar = AddRectChild(settings.face.GetNode(), "Bar")
                         .Place({0.5f, 0.55f}, {x, 0}, {20, 56})
                         .GetNode()
                         .AddComponent<Image>();
        bar.SetColor(theme.cream);
        // Presses have to reach the button under the bars.
        bar.SetRaycastTarget(false);
    }
    // Nothing is connected to the click here; it is returned as settingsButton for the caller to
    // hook up.
    UIButtonClick& settingsClick = settings.rect.GetNode().AddComponent<UIButtonClick>(settings.button);

    Node& confetti = AddConfetti(safe);
    UIRoundAnnouncer& banner = BuildRoundAnnouncer(safe, theme);
    banner.SetLabel("Round");
    RectOf(banner).SetAnchor({0.5f, 0.5f}).SetPivot({0.5f, 0.5f}).SetAnchoredPosition({0, 120});
    // Shares the banner's node, so the two are destroyed together and the reference it keeps stays
    // valid for its lifetime.
    UIArenaRoundAnnouncer& announcer = banner.GetNode().AddComponent<UIArenaRoundAnnouncer>(banner);

    UIArenaEndPanel& end = BuildEndPanel(safe, theme, std::move(rewardElement));
    // Sits on the safe node itself rather than on a child, because the parts it drives are spread
    // directly beneath that node.
    auto& panel = safe.AddComponent<UIArenaGameplayPanel>(
        UIArenaGameplayPanel::Parts{waveText, announcer, gradient, confetti, player, enemy});
    return {panel, settingsClick, end};
}

}  // namespace quorvane
