/*
 * Works in two handlers: the first places the defaults at the hero system's start and may connect
 * the second, which places later unlocks.
 */
#include "meta/cards/hero_auto_select_system.h"

#include "meta/cards/hero_system.h"

namespace quorvane {

HeroAutoSelectSystem::HeroAutoSelectSystem(HeroSystem& heroSystem, const HeroConfig& heroConfig)
    : _heroSystem(heroSystem), _heroConfig(heroConfig) {
    _initialized = _heroSystem.OnInitialized.Connect([this] { OnHeroSystemInitialized(); });
}

// The defaults are not cut at the number of slots: they are expected to fit and to be unlocked by default.
void HeroAutoSelectSystem::OnHeroSystemInitialized() {
    // A single active hero is enough to keep the defaults out.
    if (_heroSystem.GetActiveItems().empty()) {
        const std::vector<const HeroItemData*> defaults = _heroConfig.DefaultSelected();
        // The slot is the place in the config's list, so a default that is not found leaves its
        // slot unasked for.
        for (std::size_t i = 0; i < defaults.size(); ++i)
            if (HeroItem* hero = _heroSystem.GetItemByData(*defaults[i]))
                _heroSystem.ActivateSelectedHero(*hero, static_cast<int>(i));
    }
    if (_heroConfig.AutoSelect())
        _unlocked =
            _heroSystem.OnCollectibleItemUnlocked.Connect([this](HeroItem& hero) { OnHeroUnlocked(hero); });
}

void HeroAutoSelectSystem::OnHeroUnlocked(HeroItem& hero) {
    const int active = static_cast<int>(_heroSystem.ActiveHeroes().size());
    if (active >= _heroConfig.MaxSelectableHeroes()) {
        _unlocked.Disconnect();
        return;
    }
    // The active count serves as the next slot, with slots numbered from 0: 2 active heroes send
    // this one to slot 2.
    _heroSystem.ActivateSelectedHero(hero, active);
}

}  // namespace quorvane
