/*
 * Pauses time and stops the music before the variant's ApplySurrender takes over.
 */
#include "battle/run/states/surrender_state.h"

#include "core/sound/audio_service.h"
#include "core/time/time_service.h"

namespace quorvane {

void SurrenderState::Enter() {
    TimeService::Pause();
    AudioService::StopMusic();
    ApplySurrender();
}

}  // namespace quorvane
