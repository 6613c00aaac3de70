/*
 * Puts the engine-independent list of visual and sound behaviours into a component registry, one
 * type at a time.
 */
#include "core/visuals/visual_components.h"

#include "core/sound/play_sound.h"
#include "core/visuals/glance_behaviours.h"
#include "core/visuals/line_shapes.h"
#include "core/visuals/particle_seed_randomizer.h"
#include "core/visuals/particle_slot_emitter.h"
#include "core/visuals/small_followers.h"
#include "core/visuals/spin_behaviours.h"
#include "engine/content/component_binding.h"

namespace quorvane {

void RegisterVisualComponents(ComponentRegistry& components) {
    // Each call returns an object that takes the next Register, so the list is one statement. A
    // new behaviour joins it as another link before the semicolon.
    components.Register<EyeMovement>()
        .Register<RotationMovement>()
        .Register<LocalRotation>()
        .Register<Rotation>()
        .Register<PropellerFlutter>()
        .Register<RandomRotationShake>()
        .Register<SnakeLineRenderer>()
        .Register<ParticleSlotEmitter>()
        .Register<ParticleSeedRandomizer>()
        .Register<TrailRendererResetter>()
        .Register<PlaySoundOnEnable>();
}

}  // namespace quorvane
