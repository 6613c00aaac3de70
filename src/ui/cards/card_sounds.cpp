/*
 * Sends clip names to the scene's sound service, and stays silent in a scene that has none.
 */
#include "ui/cards/card_sounds.h"

#include "engine/audio/sound.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

#include <string_view>

namespace quorvane {

void PlayCardSound(const Component& component, const std::string& clip) {
    if (Sound* sound = component.GetNode().GetScene().Service<Sound>())
        sound->PlayEffect(clip);
}

void PlayCardUnlockStageSound(const Component& component, const char* stage) {
    // A view compares the text itself, where == on two raw pointers would compare addresses. The
    // stage must not be null.
    const std::string_view name = stage;
    PlayCardSound(component, name == "appear" ? kCardAppearSound
                             : name == "move" ? kCardMoveSound
                                              : kCardClickSound);
}

}  // namespace quorvane
