#include "ui/cards/card_sounds.h"

#include "engine/audio/sound.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace quorvane {

void PlayCardSound(const Component& component, const std::string& clip) {
    if (Sound* sound = component.GetNode().GetScene().Service<Sound>())
        sound->PlayEffect(clip);
}

}  // namespace quorvane
