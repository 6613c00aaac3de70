/*
 * Picks a random clip out of a bundle and registers the sounds' content kind together with its
 * folder.
 */
#include "core/sound/sound_data.h"

#include "engine/content/record_binding.h"
#include "engine/platform/uniform_random.h"

namespace quorvane {

std::optional<SoundName> SoundBundleData::GetRandomClip() const {
    if (clips.empty())
        return std::nullopt;
    // The upper bound is the size itself, so Range must leave it out: three clips give index 0, 1
    // or 2.
    return clips[static_cast<std::size_t>(UniformRandom::Current().Range(0, static_cast<int>(clips.size())))];
}

void RegisterSoundKinds(KindRegistry& kinds) {
    kinds.Register<SoundsConfig>();
    kinds.AddFolder<SoundsConfig>("sounds");
}

}  // namespace quorvane

QUORVANE_BIND_RECORD(quorvane::SoundsConfig);
