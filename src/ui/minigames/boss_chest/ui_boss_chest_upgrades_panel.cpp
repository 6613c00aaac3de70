/*
 * Runs the rune offer as a chain of timed steps: Open stores the offer and its callbacks, the
 * dissolve leads to DealCards, and from there Later schedules the reveal, the full cards and,
 * after a pick, the hand-back and the close. The cards report through their events, which move the
 * chain on. The handles of the waits are kept in members, so that OnDisabled can end the chain at
 * whatever step it stands. A reroll enters the chain again at DealCards and keeps the callbacks
 * and the pause.
 */
#include "ui/minigames/boss_chest/ui_boss_chest_upgrades_panel.h"

#include "battle/minigames/boss_chest/boss_chest_manager.h"
#include "battle/minigames/boss_chest/boss_chest_upgrade_system.h"
#include "battle/run/gameplay_debug_settings.h"
#include "battle/run/upgrades/gameplay_upgrade_selection.h"
#include "core/sound/audio_service.h"
#include "core/time/time_service.h"
#include "defs/upgrades/base_gameplay_upgrade.h"
#include "defs/upgrades/boss_chest_upgrade_collection.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/rect_transform.h"
#include "ui/minigames/boss_chest/ui_boss_chest_upgrade_item.h"
#include "ui/run/upgrades/pick_emphasis.h"
#include "ui/run/upgrades/ui_peek_button.h"

#include <algorithm>

namespace quorvane {

UIBossChestUpgradesPanel::UIBossChestUpgradesPanel(Parts parts, Settings settings)
    : _parts(std::move(parts)), _settings(settings) {
    _parts.dissolveImage.SetMaterial(&_dissolveMaterial);
}

void UIBossChestUpgradesPanel::Inject(BossChestUpgradeSystem& bossChest, BossChestManager* chests,
                                      const GameplayDebugSettings* debug) {
    _bossChest = &bossChest;
    _chests = chests;
    _debug = debug;
}

bool UIBossChestUpgradesPanel::IsOpen() const {
    return GetNode().IsActiveSelf();
}

void UIBossChestUpgradesPanel::Open(std::vector<const BaseGameplayUpgrade*> upgrades, Pick onUpgradeSelected,
                                    std::function<void()> onClosed) {
    _upgrades = std::move(upgrades);
    _onUpgradeSelectedCallback = std::move(onUpgradeSelected);
    _onClosedCallback = std::move(onClosed);
    _pendingPick = nullptr;
    _revealedCount = 0;
    DestroyCards();
    _parts.selectRuneSubtitle.SetActive(false);
    _parts.rerollObject.SetActive(false);
    _parts.peekButton.GetNode().SetActive(false);
    _parts.canvasGroup.SetAlpha(1);
    _parts.canvasGroup.SetInteractable(true);
    GetNode().SetActive(true);
    // Only the dissolve is skipped: the reveal delay, the reels and the later waits run as usual.
    if (_debug != nullptr && _debug->SkipAnimations) {
        DealCards();
        return;
    }
    PlayDissolve();
}

void UIBossChestUpgradesPanel::OnEnabled() {
    // The flag pairs one Pause with one Resume, even if the panel is enabled twice in a row.
    if (!_isPaused) {
        TimeService::Pause();
        _isPaused = true;
    }
    _parts.horizontalLayoutGroup.UseChildScale(false);
    ConnectPeek(_parts.peekButton, _parts.canvasGroup, _peekConnections);
}

void UIBossChestUpgradesPanel::OnDisabled() {
    // Ended before the cards are destroyed, so that no wait fires later on a hidden panel without
    // cards.
    for (TweenHandle* tween : {&_dissolve, &_revealWait, &_fullCardsWait, &_selectWait, &_selectAnimation})
        tween->Kill();
    DestroyCards();
    // The dissolve ends at 0, so a panel hidden halfway through it does not keep a half-finished
    // veil.
    _dissolveMaterial.SetFloat(DissolveProgress, 0);
    _peekConnections.Clear();
    if (_isPaused) {
        _isPaused = false;
        TimeService::Resume();
    }
}

void UIBossChestUpgradesPanel::PlayDissolve() {
    AudioService::PlaySfx(&_parts.dissolveSound);
    const glm::vec2 center = _chests != nullptr ? _chests->GetChestViewportPosition() : glm::vec2{0.5f, 0.5f};
    // Set by hand because the tween waits 0.05 s before it starts: the veil holds its starting
    // value through that gap instead of showing the 0 left from the last run.
    _dissolveMaterial.SetFloat(DissolveProgress, 1);
    _dissolveMaterial.SetVector(DissolveCenter, {center.x, center.y, 0, 0});
    TweenRunner* tweens = GetScene().Service<TweenRunner>();
    auto done = [this] { DealCards(); };
    if (tweens == nullptr) {
        _dissolveMaterial.SetFloat(DissolveProgress, 0);
        done();
        return;
    }
    _dissolve =
        tweens
            ->Value(1.0f, 0.0f, _settings.dissolveDuration,
                    [this](const float& progress) { _dissolveMaterial.SetFloat(DissolveProgress, progress); })
            .SetDelay(0.05f)
            .SetUnscaled()
            .SetTarget(*this)
            .OnComplete(done);
}

void UIBossChestUpgradesPanel::DealCards() {
    CreateCards();
    if (_uiUpgradeItems.empty()) {
        // An offer without a rune has nothing to reveal or pick: the panel closes on the next frame, once
        // those who wait for the cards have had them, and the step ends without a rune.
        _revealWait = Later(0, [this] { Close(); });
        return;
    }
    _revealWait = Later(_settings.revealDelay, [this] { StartRevealSequence(); });
}

void UIBossChestUpgradesPanel::CreateCards() {
    AudioService::PlaySfx(&_parts.upgradeAppearSound);
    AudioService::PlaySfx(&_parts.wheelSpinSound);
    // A pick sets this lock and only a new deal clears it, so without this line a panel opened
    // again after a pick would refuse every choice.
    _isSelectionLocked = false;
    std::vector<std::string> rollerIcons;
    // The reels spin through the icons of the whole active collection, not just the runes on
    // offer, and the cards share one list. Without a collection the list stays empty, and the
    // reels keep the sprites their images already have.
    if (_bossChest != nullptr)
        if (const BossChestUpgradeCollection* collection = _bossChest->ActiveCollection())
            for (const Ref<BaseGameplayUpgrade>& rune : collection->Upgrades())
                if (rune.Get() != nullptr && !rune->Icon().name.empty())
                    rollerIcons.push_back(rune->Icon().name);
    for (std::size_t i = 0; i < _upgrades.size(); ++i) {
        const BaseGameplayUpgrade& rune = *_upgrades[i];
        UIBossChestUpgradeItem& item = _parts.itemPrefab(_parts.container.GetNode());
        const bool isNew = _bossChest != nullptr && _bossChest->IsNewRune(rune);
        // The index is the card's place in the row. It also sets how late its reel stops and tells
        // the pick emphasis which card to grow.
        item.Construct(GameplayUpgradeSelection(rune), static_cast<std::int32_t>(i), rollerIcons, isNew);
        _itemConnections += item.OnUpgradeSelected.Connect(
            [this](UIBossChestUpgradeItem& chosen) { OnItemSelected(chosen); });
        _itemConnections += item.OnRevealComplete.Connect([this] { OnIconRevealed(); });
        _uiUpgradeItems.push_back(&item);
    }
    // On a reroll the button is still up from the previous cards, so it is hidden until the new
    // ones are shown in full.
    _parts.rerollObject.SetActive(false);
    // Raised after the loop, so listeners find the full set of cards in UIUpgradeItems.
    _upgradesSpawned();
}

void UIBossChestUpgradesPanel::DestroyCards() {
    // The connections go first, so a card being destroyed cannot call back into the panel; the
    // list is cleared last, as its pointers are no longer valid.
    _itemConnections.Clear();
    for (UIBossChestUpgradeItem* item : _uiUpgradeItems)
        item->GetNode().Destroy();
    _uiUpgradeItems.clear();
}

void UIBossChestUpgradesPanel::StartRevealSequence() {
    // With the default settings, cards 0, 1 and 2 get 2, 2.5 and 3 s, counted from this moment and
    // not from when their reels began to spin.
    for (UIBossChestUpgradeItem* item : _uiUpgradeItems)
        item->StartReveal(_settings.rollerDuration +
                          _settings.revealStaggerDelay * static_cast<float>(item->Index()));
}

void UIBossChestUpgradesPanel::OnIconRevealed() {
    if (!_parts.upgradeRevealSounds.empty()) {
        // The sound follows the order of reveal and stays on the last entry when the list runs
        // out: two sounds and three cards play entries 0, 1 and 1.
        const std::size_t last = _parts.upgradeRevealSounds.size() - 1;
        AudioService::PlaySfx(
            &_parts.upgradeRevealSounds[std::min(static_cast<std::size_t>(_revealedCount), last)]);
    }
    ++_revealedCount;
    // Only the last icon of the offer makes the counts equal, so the full cards are scheduled once
    // per deal.
    if (_revealedCount == static_cast<int>(_uiUpgradeItems.size()))
        _fullCardsWait = Later(_settings.cardRevealDelay, [this] { ShowFullCards(); });
}

void UIBossChestUpgradesPanel::ShowFullCards() {
    _parts.selectRuneSubtitle.SetActive(true);
    for (UIBossChestUpgradeItem* item : _uiUpgradeItems)
        item->ShowFullCard();
    // Taps are accepted from the start of the cards' fade and growth, not after it.
    for (UIBossChestUpgradeItem* item : _uiUpgradeItems)
        item->EnableInteraction();
    _parts.rerollObject.SetActive(true);
    _parts.peekButton.GetNode().SetActive(true);
    _upgradesRevealed();
}

// Finds the card by the rune's address, so an equal copy of a rune matches nothing, and a rune not
// on offer is ignored. A match takes the same path as a tap.
void UIBossChestUpgradesPanel::SelectUpgrade(const BaseGameplayUpgrade& rune) {
    const auto found =
        std::find_if(_uiUpgradeItems.begin(), _uiUpgradeItems.end(),
                     [&rune](const UIBossChestUpgradeItem* item) { return item->Upgrade() == &rune; });
    if (found != _uiUpgradeItems.end())
        OnItemSelected(**found);
}

void UIBossChestUpgradesPanel::OnItemSelected(UIBossChestUpgradeItem& item) {
    if (_isSelectionLocked)
        return;
    // Locked before anything else happens, so only the first pick counts and a reroll is refused
    // from here on.
    _isSelectionLocked = true;
    _parts.peekButton.GetNode().SetActive(false);
    for (UIBossChestUpgradeItem* card : _uiUpgradeItems)
        card->Deactivate();
    _upgradeSelected();
    _pendingPick = item.Upgrade();
    StartSelectAnimation(item.Index());
    // The hand-back waits for the emphasis: 0.5 + 0.25 = 0.75 s by default. Close tries the
    // hand-back again, but by then the pending pick is null and nothing is called.
    _selectWait = Later(_settings.selectAnimationDuration + _settings.selectDelayAfterAnimation, [this] {
        HandBackPick();
        Close();
    });
}

void UIBossChestUpgradesPanel::StartSelectAnimation(int selectedIndex) {
    _selectAnimation.Kill();
    _selectAnimation = PlayPickEmphasis(
        *this, _uiUpgradeItems, selectedIndex, _parts.container, _parts.horizontalLayoutGroup,
        {_settings.selectAnimationDuration, _settings.selectMaxScale, _settings.selectMinScale});
}

void UIBossChestUpgradesPanel::HandBackPick() {
    // The pick and the callback are moved to locals and cleared before the call, so a callback
    // that closes the panel cannot receive the pick twice. Without a pick the callback is dropped
    // uncalled.
    const BaseGameplayUpgrade* pick = _pendingPick;
    _pendingPick = nullptr;
    Pick callback = std::move(_onUpgradeSelectedCallback);
    _onUpgradeSelectedCallback = nullptr;
    if (pick != nullptr && callback)
        callback(*pick);
}

void UIBossChestUpgradesPanel::RerollUpgrades() {
    if (_isSelectionLocked || _bossChest == nullptr)
        return;
    DestroyCards();
    _parts.selectRuneSubtitle.SetActive(false);
    // Without this reset the count would go on from the old offer: after three icons it would run
    // 4, 5, 6, never meet the three new cards, and the full cards would not appear.
    _revealedCount = 0;
    // A wait left from the old offer would show the new cards in full while their reels still
    // spin.
    _fullCardsWait.Kill();
    _upgrades = _bossChest->GetRandomUpgrades(BossChestUpgradeSystem::OFFER_SIZE);
    DealCards();
}

// The order matters to the caller: the pick arrives first, then the panel hides, and the closed
// callback comes last. Closing without a pick runs only the closed callback.
void UIBossChestUpgradesPanel::Close() {
    // A pick made during the emphasis is not lost to an early close.
    HandBackPick();
    GetNode().SetActive(false);
    if (_onClosedCallback) {
        // The callback may open the panel again.
        auto callback = std::move(_onClosedCallback);
        _onClosedCallback = nullptr;
        callback();
    }
}

TweenHandle UIBossChestUpgradesPanel::Later(float seconds, std::function<void()> call) {
    TweenRunner* tweens = GetScene().Service<TweenRunner>();
    // Without a tween runner the step runs at once, inside the caller, and the empty handle leaves
    // nothing to kill.
    if (tweens == nullptr) {
        call();
        return {};
    }
    return tweens->DelayedCall(seconds, std::move(call), true, this);
}

}  // namespace quorvane
