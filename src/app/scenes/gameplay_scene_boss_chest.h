#pragma once
// The battle scene's boss chest: the chest on the field with its drop listener, the rune offers over the
// player's collections and the global runes on later buildings. The installer binds it in one call; the
// interface hands the chest the camera and the rune panel its rules.

namespace quorvane {

class Camera;
class GameplaySceneWorld;
class Node;
class UIBossChestUpgradesPanel;
struct Theme;

namespace di {
class Container;
}

void BindBossChest(di::Container& container, GameplaySceneWorld& world);

// The rune pick panel, before the navigation is made.
UIBossChestUpgradesPanel& BuildBossChestViews(Node& safe, const Theme& theme);
// Once the container is filled: the panel's rules and the chest's camera.
void WireBossChestViews(di::Container& container, UIBossChestUpgradesPanel* panel, Camera& camera);

}  // namespace quorvane
