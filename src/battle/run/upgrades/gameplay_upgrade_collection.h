#pragma once
// Every in-run upgrade of the game (content/upgrade_collections/), and the index by guid through which a
// saved hand and the applied-upgrade log find their cards again. The index is built on the first look-up,
// in list order, so a later entry of a repeated guid wins.

#include "engine/base/ordered_map.h"
#include "engine/content/ref.h"

#include <boost/describe/class.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

class BaseGameplayUpgrade;

class GameplayUpgradeCollection {
  public:
    const std::vector<Ref<BaseGameplayUpgrade>>& Collection() const { return _collection; }
    // Null when no upgrade has the guid.
    const BaseGameplayUpgrade* GetData(std::string_view guid) const;

  private:
    std::vector<Ref<BaseGameplayUpgrade>> _collection;
    mutable OrderedMap<std::string, const BaseGameplayUpgrade*> _dataByGuid;
    mutable bool _indexed = false;
    BOOST_DESCRIBE_CLASS(GameplayUpgradeCollection, (), (), (), (_collection))
};

}  // namespace quorvane
