/*
 * Finds a definition's theme and its counterpart in another theme through two maps keyed by guid,
 * each filled by the first query that needs it. Both builders walk the groups with AllUnits, which
 * like GetUnit and SetUnit reaches the entries through the one switch in EntryOf. The maps differ
 * in what they keep for a repeated guid, so the two queries can answer from different groups.
 */
#include "battle/waves/unit_theme_equivalents_config.h"

#include "defs/units/unit_data.h"

#include <type_traits>

namespace quorvane {

// One switch for reading and for setting, const or not.
template <class Group>
auto* UnitThemeEquivalentGroup::EntryOf(Group& group, UnitTheme theme) {
    using Entry = std::conditional_t<std::is_const_v<Group>, const Ref<UnitData>, Ref<UnitData>>;
    // A new theme needs a case here as well as a larger ThemesCount; without the case its entry
    // reads as null and cannot be set.
    switch (theme) {
        case UnitTheme::DEFAULT:
            return static_cast<Entry*>(&group._default);
        case UnitTheme::CEMETERY:
            return static_cast<Entry*>(&group._cemetery);
        case UnitTheme::JUNGLE:
            return static_cast<Entry*>(&group._jungle);
        case UnitTheme::DESERT:
            return static_cast<Entry*>(&group._desert);
        case UnitTheme::HELL:
            return static_cast<Entry*>(&group._hell);
        case UnitTheme::UNIVERSE:
            return static_cast<Entry*>(&group._universe);
        case UnitTheme::SNOW:
            return static_cast<Entry*>(&group._snow);
        case UnitTheme::MUSHROOM:
            return static_cast<Entry*>(&group._mushroom);
        case UnitTheme::JAPAN:
            return static_cast<Entry*>(&group._japan);
        case UnitTheme::ROME:
            return static_cast<Entry*>(&group._rome);
        case UnitTheme::STONEAGE:
            return static_cast<Entry*>(&group._stoneAge);
    }
    // The cast gives null the same type as the other returns, which the deduced `auto*` requires.
    return static_cast<Entry*>(nullptr);
}

const UnitData* UnitThemeEquivalentGroup::GetUnit(UnitTheme theme) const {
    const Ref<UnitData>* entry = EntryOf(*this, theme);
    return entry != nullptr ? entry->Get() : nullptr;
}

std::array<const UnitData*, UnitThemeEquivalentGroup::ThemesCount> UnitThemeEquivalentGroup::AllUnits()
    const {
    std::array<const UnitData*, ThemesCount> units{};
    // Relies on the themes being numbered from 0 without gaps, since the number is also the index
    // in the array.
    for (int theme = 0; theme < ThemesCount; ++theme)
        units[theme] = GetUnit(static_cast<UnitTheme>(theme));
    return units;
}

// A value outside the themes changes nothing and reports nothing.
void UnitThemeEquivalentGroup::SetUnit(UnitTheme theme, Ref<UnitData> unit) {
    if (Ref<UnitData>* entry = EntryOf(*this, theme))
        *entry = std::move(unit);
}

// `emplace` leaves a guid that is already present alone, which is what makes the first group win;
// within one group the lower-numbered theme wins. Entries without a guid are skipped, as they
// would all share one key.
void UnitThemeEquivalentsConfig::BuildThemeMap() const {
    for (const UnitThemeEquivalentGroup& group : _groups) {
        const auto units = group.AllUnits();
        for (int theme = 0; theme < UnitThemeEquivalentGroup::ThemesCount; ++theme)
            if (units[theme] != nullptr && !units[theme]->Guid().empty())
                _guidToTheme.emplace(units[theme]->Guid(), static_cast<UnitTheme>(theme));
    }
    _isThemeMapBuilt = true;
}

// Assignment overwrites, so here the last group wins. The map points into `_groups`, so that
// vector must not be resized or replaced once this has run.
void UnitThemeEquivalentsConfig::BuildGroupMap() const {
    for (const UnitThemeEquivalentGroup& group : _groups)
        for (const UnitData* unit : group.AllUnits())
            if (unit != nullptr && !unit->Guid().empty())
                _guidToGroup[unit->Guid()] = &group;
    _isGroupMapBuilt = true;
}

// On false `theme` keeps the value the caller gave it, unlike the result of TryGetEquivalent,
// which is reset to null first.
bool UnitThemeEquivalentsConfig::TryGetTheme(const UnitData* unit, UnitTheme& theme) const {
    if (!_isThemeMapBuilt)
        BuildThemeMap();
    if (unit == nullptr)
        return false;
    const auto it = _guidToTheme.find(unit->Guid());
    if (it == _guidToTheme.end())
        return false;
    theme = it->second;
    return true;
}

bool UnitThemeEquivalentsConfig::TryGetEquivalent(const UnitData* source, UnitTheme targetTheme,
                                                  const UnitData*& result) const {
    result = nullptr;
    if (source == nullptr)
        return false;
    if (!_isGroupMapBuilt)
        BuildGroupMap();
    const auto it = _guidToGroup.find(source->Guid());
    if (it == _guidToGroup.end())
        return false;
    // The source is matched by guid, not by address, so asking for its own theme gives the entry
    // listed in the group.
    result = it->second->GetUnit(targetTheme);
    return result != nullptr;
}

}  // namespace quorvane
