/*
 * Runs one shared health display and the boss music for a group of bosses, from the first one set
 * to the death of the last. Health and death events of each boss lead back into Refresh and
 * OnBossDied. The sounds and the view may each be null, and their part is then skipped.
 */
#include "battle/boss/boss_fight_controller.h"

#include "battle/boss/boss_health_view.h"
#include "battle/units/base_unit.h"
#include "core/sound/audio_service.h"
#include "core/sound/sound_data.h"

namespace quorvane {

BossFightController::BossFightController(const SoundsConfig* soundsConfig, IBossHealthView* healthView)
    : _soundsConfig(soundsConfig), _uiGameplaySceneNavigation(healthView) {}

BossFightController::~BossFightController() = default;

void BossFightController::SetBosses(std::span<BaseUnit* const> bossUnits) {
    if (bossUnits.empty())
        return;
    // Bosses that join a running fight skip this; otherwise the boss music would be saved as the
    // track to return to.
    if (_bossUnits.empty()) {
        _previousSoundData = AudioService::GetCurrentMusicSoundData();
        if (_soundsConfig != nullptr)
            AudioService::PlayMusic(&_soundsConfig->bossFightMusic);
        if (_uiGameplaySceneNavigation != nullptr)
            _uiGameplaySceneNavigation->ShowBossHealth();
    }
    for (BaseUnit* boss : bossUnits) {
        TrackedBoss& tracked = _bossUnits.emplace_back();
        tracked.unit = Handle<BaseUnit>(boss);
        // Not lowered when a boss dies: with two bosses of 100, one dead and the other unhurt, the
        // view gets 100 of 200.
        _maxHealthPoints += boss->HealthPoints().MaxHealthPoints();
        tracked.healthChanged =
            boss->HealthPoints().OnHealthPointsChanged.Connect([this](float) { Refresh(); });
        tracked.died = boss->OnDied().Connect([this] { OnBossDied(); });
    }
    Refresh();
}

float BossFightController::CurrentHealthPoints() const {
    float sum = 0;
    for (const TrackedBoss& boss : _bossUnits)
        if (BaseUnit* unit = boss.unit.Get())
            sum += unit->HealthPoints().CurrentHealthPoints();
    return sum;
}

void BossFightController::Refresh() const {
    if (_uiGameplaySceneNavigation != nullptr)
        _uiGameplaySceneNavigation->SetBossHealth(CurrentHealthPoints(), _maxHealthPoints);
}

void BossFightController::OnBossDied() {
    // Raised from inside the dying boss's own death; its connection may end here, the event allows it.
    for (std::size_t i = _bossUnits.size(); i-- > 0;) {
        // The event does not say who died, so each entry is checked, from the back so that erasing
        // shifts none still to come.
        BaseUnit* unit = _bossUnits[i].unit.Get();
        if (unit == nullptr || unit->HealthPoints().CurrentHealthPoints() <= 0)
            _bossUnits.erase(_bossUnits.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (!_bossUnits.empty()) {
        Refresh();
        return;
    }
    if (_soundsConfig != nullptr)
        AudioService::PlayMusic(_previousSoundData);
    if (_uiGameplaySceneNavigation != nullptr)
        _uiGameplaySceneNavigation->HideBossHealth();
    _previousSoundData = nullptr;
    _maxHealthPoints = 0;
    // Raised last, with the list and total already cleared, so a listener can start a new fight
    // through SetBosses.
    OnBossDefeated();
}

}  // namespace quorvane
