#pragma once
// A stat modifier: a small authored record that adds to or multiplies one stat of the stat sheet, for
// every unit or tower, one unit, tower or ability type, a group of units or the castle, or that unlocks a
// boss-chest rune. Heroes, unit cards, talents, equipment and the upgrade track carry them; only the
// sheet's recalculation applies them, and everyone else shows their descriptions.
//
// A modifier keeps no run-time state: it writes only into the repositories of the sheet it is given,
// which the sheet clears before every recalculation, so applying it again never accumulates.
//
// The base is a definition, since cards and the other authored owners name modifiers by guid; the kinds,
// which give it its behaviour, are registered with the stat sheet.

#include <boost/describe/class.hpp>

#include <string>

namespace quorvane {

class StaticStatSystem;

class BaseModifier {
  public:
    virtual ~BaseModifier() = default;

    virtual void Apply(StaticStatSystem& system) const = 0;
    // The full line shown to the player.
    virtual std::string GetDescription() const = 0;
    // The line without the name of the unit, tower or ability addressed, for screens that already name it.
    virtual std::string GetStatDescription() const { return GetDescription(); }

    BOOST_DESCRIBE_CLASS(BaseModifier, (), (), (), ())
};

}  // namespace quorvane
