#pragma once
// What the battle does with an authored debuff: prepare the pools of its effect in a battle's container,
// and apply it to a debuffable target with the applying ability's values. The stun also takes an explicit
// base duration (a reflection's). An application whose CanBeApplied says no (a stun's chance) is dropped.

namespace quorvane {

class Ability;
class AbilityObjectPoolContainer;
class BaseDebuffData;
class IDebuffable;
class StunDebuffData;

void InitDebuff(const BaseDebuffData& data, AbilityObjectPoolContainer& pools);
void ApplyDebuff(const BaseDebuffData& data, IDebuffable& debuffable, Ability& ability);
void ApplyStun(const StunDebuffData& data, IDebuffable& debuffable, Ability& ability, float baseDuration);

}  // namespace quorvane
