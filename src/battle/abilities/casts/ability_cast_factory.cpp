/*
 * Maps a cast type to a newly made module. Modules keep the progress of their own cast, so one
 * instance cannot serve two abilities.
 */
#include "battle/abilities/casts/ability_cast_factory.h"

#include "battle/abilities/casts/single_release_casts.h"
#include "battle/abilities/casts/timed_casts.h"

namespace quorvane {

std::unique_ptr<IAbilityCast> AbilityCastFactory::Get(AbilityCastType type) const {
    switch (type) {
        case AbilityCastType::MULTIPLE_RELEASE:
            return std::make_unique<MultipleReleaseCast>();
        case AbilityCastType::DURATION:
            return std::make_unique<DurationCast>();
        case AbilityCastType::TRIGGER:
            return std::make_unique<TriggerCast>();
        case AbilityCastType::LIMITED_DURATION:
            return std::make_unique<LimitedDurationCast>();
        case AbilityCastType::ALLY_DEATH:
            return std::make_unique<AllyDeathCast>();
        case AbilityCastType::NONE:
            break;
    }
    // NONE and unlisted values both end here; AbilityFactory logs the null only when the type is
    // not NONE.
    return nullptr;
}

}  // namespace quorvane
