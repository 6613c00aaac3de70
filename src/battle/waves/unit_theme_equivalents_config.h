#pragma once
// Enemies that play one role in different stage themes (content/unit_theme_equivalents/): a group holds at
// most one definition per theme, and the config answers which definition stands for a given one in another
// theme, and which theme a definition belongs to. The stage tools read it; the battle does not.
//
// Both maps are built on first use and never again. A guid listed in several groups takes its theme from
// the first group that lists it and its equivalents from the last.

#include "defs/units/unit_types.h"
#include "engine/content/ref.h"

#include <boost/describe/class.hpp>

#include <array>
#include <string>
#include <unordered_map>
#include <vector>

namespace quorvane {

class UnitData;

class UnitThemeEquivalentGroup {
  public:
    static constexpr int ThemesCount = 11;

    // Null for an empty entry and for a value outside the themes.
    const UnitData* GetUnit(UnitTheme theme) const;
    // The eleven entries in theme order, empty ones as null.
    std::array<const UnitData*, ThemesCount> AllUnits() const;

    // For tools and tests.
    void SetUnit(UnitTheme theme, Ref<UnitData> unit);

  private:
    template <class Group>
    static auto* EntryOf(Group& group, UnitTheme theme);

    Ref<UnitData> _default;
    Ref<UnitData> _cemetery;
    Ref<UnitData> _jungle;
    Ref<UnitData> _desert;
    Ref<UnitData> _hell;
    Ref<UnitData> _universe;
    Ref<UnitData> _snow;
    Ref<UnitData> _mushroom;
    Ref<UnitData> _japan;
    Ref<UnitData> _rome;
    Ref<UnitData> _stoneAge;
    BOOST_DESCRIBE_CLASS(UnitThemeEquivalentGroup, (), (), (),
                         (_default, _cemetery, _jungle, _desert, _hell, _universe, _snow, _mushroom, _japan,
                          _rome, _stoneAge))
};

class UnitThemeEquivalentsConfig {
  public:
    UnitThemeEquivalentsConfig() = default;
    explicit UnitThemeEquivalentsConfig(std::vector<UnitThemeEquivalentGroup> groups)
        : _groups(std::move(groups)) {}

    const std::vector<UnitThemeEquivalentGroup>& Groups() const { return _groups; }

    bool TryGetTheme(const UnitData* unit, UnitTheme& theme) const;
    // False, with a null result, for no unit, a unit in no group, or a group without that theme.
    bool TryGetEquivalent(const UnitData* source, UnitTheme targetTheme, const UnitData*& result) const;

  private:
    void BuildThemeMap() const;
    void BuildGroupMap() const;

    std::vector<UnitThemeEquivalentGroup> _groups;
    mutable std::unordered_map<std::string, const UnitThemeEquivalentGroup*> _guidToGroup;
    mutable std::unordered_map<std::string, UnitTheme> _guidToTheme;
    mutable bool _isGroupMapBuilt = false;
    mutable bool _isThemeMapBuilt = false;
    BOOST_DESCRIBE_CLASS(UnitThemeEquivalentsConfig, (), (), (), (_groups))
};

}  // namespace quorvane
