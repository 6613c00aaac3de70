#pragma once
// Debug overrides that a stage may carry for development runs. The gameplay debug tools give the record
// its fields; until they do, a stage carries an empty one.

#include <boost/describe/class.hpp>

namespace quorvane {

struct GameplayDebugStageSettings {};
BOOST_DESCRIBE_STRUCT(GameplayDebugStageSettings, (), ())

}  // namespace quorvane
