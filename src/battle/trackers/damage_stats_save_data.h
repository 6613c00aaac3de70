#pragma once
// One building card's damage statistics as the mid-run snapshot keeps them, named by the card's guid.

#include <boost/describe/class.hpp>

#include <string>

namespace quorvane {

struct DamageStatsSaveData {
    std::string BuildingDataGuid;
    float TotalDamageDealt = 0;
    float TotalDamageReceived = 0;
    float TotalHealingDone = 0;
};
BOOST_DESCRIBE_STRUCT(DamageStatsSaveData, (),
                      (BuildingDataGuid, TotalDamageDealt, TotalDamageReceived, TotalHealingDone))

}  // namespace quorvane
