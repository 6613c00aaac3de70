#pragma once
// Which icon of the upgrade track a step's modifier shows: the track's own pictures for castle health and
// armour and for unit health and damage, and none for any other modifier. The track names its modifiers by
// guid and the modifier kinds live with the stat sheet, so the authoring operation that sets every step's
// icon is given this rule from here.

#include <string>

namespace quorvane {

class BaseModifier;
class ContentDatabase;
class PlayerUpgradesConfig;
struct SpriteName;

const SpriteName* GetIconForModifier(const PlayerUpgradesConfig& track, const BaseModifier& modifier);

// Authoring: sets the icon of every step whose modifier has one; returns how many steps got one.
int SetupIcons(PlayerUpgradesConfig& track, const ContentDatabase& content);

}  // namespace quorvane
