/*
 * Plays the held sound through AudioService, whose repeat guard goes by its address, so each
 * component is held back on its own.
 */
#include "core/sound/play_sound.h"

#include "core/sound/audio_service.h"

namespace quorvane {

void PlaySound::Play() {
    if (_soundData)
        AudioService::PlaySfx(&*_soundData);
}

}  // namespace quorvane
