/*
 * Owns both sides' repositories by value and hands out bare pointers to them, valid only while the
 * factory lives.
 */
#pragma once
// The two unit registries of one battle scene, chosen by side.

#include "battle/units/unit_repository.h"
#include "defs/units/unit_types.h"

namespace quorvane {

class UnitRepositoryFactory {
  public:
    UnitRepository* GetRepository(UnitType side) {
        switch (side) {
            case UnitType::PLAYER:
                return &_playerUnitRepository;
            case UnitType::ENEMY:
                return &_enemyUnitRepository;
        }
        // Reached by a value that is neither side, so callers must be ready for null.
        return nullptr;
    }
    // The opponents of `side`: ENEMY yields the player repository.
    UnitRepository* GetEnemyRepository(UnitType side) {
        switch (side) {
            case UnitType::PLAYER:
                return &_enemyUnitRepository;
            case UnitType::ENEMY:
                return &_playerUnitRepository;
        }
        return nullptr;
    }

  private:
    UnitRepository _enemyUnitRepository;
    UnitRepository _playerUnitRepository;
};

}  // namespace quorvane
