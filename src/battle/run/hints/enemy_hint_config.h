#pragma once
// The hints a battle can show the first time the player meets an enemy type (content/enemy_hints/): per
// entry the enemy type and a short text about how to face it.

#include "engine/content/ref.h"

#include <boost/describe/class.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

class UnitData;

class EnemyHintEntry {
  public:
    const quorvane::UnitData* UnitData() const { return _unitData.Get(); }
    const std::string& HintDescription() const { return _hintDescription; }

  private:
    Ref<quorvane::UnitData> _unitData;
    std::string _hintDescription;
    BOOST_DESCRIBE_CLASS(EnemyHintEntry, (), (), (), (_unitData, _hintDescription))
};

class EnemyHintConfig {
  public:
    const std::vector<EnemyHintEntry>& Entries() const { return _entries; }
    // The first entry whose enemy type has the guid; entries without a type are passed over.
    const EnemyHintEntry* TryGetEntry(std::string_view unitDataGuid) const;

  private:
    std::string _guid;
    std::vector<EnemyHintEntry> _entries;
    BOOST_DESCRIBE_CLASS(EnemyHintConfig, (), (), (), (_guid, _entries))
};

}  // namespace quorvane
