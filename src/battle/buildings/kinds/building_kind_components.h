#pragma once
// The building kinds that stand on a slot and the parts their templates carry (the tower animation, the
// cast trigger, the ally-death listener, the weapon aiming and the muzzle effect), as content kinds that
// building templates may name ("$type" the class name).

namespace quorvane {

class ComponentRegistry;

void RegisterBuildingKindComponents(ComponentRegistry& components);

}  // namespace quorvane
