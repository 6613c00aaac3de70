#pragma once
// The developer scene "MenuTutorialsScene": the real menu on a profile whose features with a guided
// tutorial are unlocked without their announcements, the first stage won, so that the tutorials come
// through the menu's queue one after another and can be followed, skipped or cut off by a restart. It
// holds no rules of its own: it only calls the feature unlocks and the stage's result.
// "MenuTutorialsGearScene" does the same for the gear, upgrade track and shop tutorials, on a profile with a
// sword to wear and boots to level; "MenuTutorialsCardsScene" for the card screens' tutorials, with two more
// heroes unlocked.

namespace quorvane {

class Scene;
namespace di {
class Container;
}

void BuildMenuTutorialsScene(Scene& scene, di::Container& container);
void BuildMenuTutorialsGearScene(Scene& scene, di::Container& container);
void BuildMenuTutorialsCardsScene(Scene& scene, di::Container& container);

}  // namespace quorvane
