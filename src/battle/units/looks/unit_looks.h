#pragma once
// The looks every unit body gets when its template does not bring them: its size (bosses and mini-bosses
// larger, the model scaled to match), a sprite skin over everything drawn under its "Spawn" node, the
// rig included, and on the player's side the sign of a running fight-start buff. Also registers the look
// components as content kinds, for templates that author them.

namespace quorvane {

class ComponentRegistry;
class Node;
class Skin2D;
class UnitData;

// After the body is complete; the skin it returns is the body's, authored or added.
Skin2D* AttachUnitLooks(Node& root, const UnitData& unitData);

void RegisterUnitLookComponents(ComponentRegistry& components);

}  // namespace quorvane
