/*
 * Indexes the roster by guid in mutable members that const lookups fill, with pointers that own
 * nothing.
 */
#include "battle/waves/enemy_config.h"

#include "defs/units/unit_data.h"

namespace quorvane {

void EnemyConfig::Initialize() const {
    // Emptied first, so a repeated call keeps nothing of the last build.
    _guidToEnemy.clear();
    for (const Ref<UnitData>& enemy : _enemies)
        if (enemy)
            _guidToEnemy[enemy->Guid()] = enemy.Get();
    _isMapBuilt = true;
}

const UnitData* EnemyConfig::GetByGuid(std::string_view guid) const {
    if (!_isMapBuilt)
        Initialize();
    const auto it = _guidToEnemy.find(std::string(guid));
    return it == _guidToEnemy.end() ? nullptr : it->second;
}

}  // namespace quorvane
