#pragma once
// A unit's looks as content describes it (content/rigs/<name>.json): shared parts drawn in order, and
// the colours that replace the art's cloth and skin.

#include <boost/describe/class.hpp>

#include <optional>
#include <string>
#include <vector>

namespace quorvane {

struct RigColors {
    std::string cloth;  // "#rrggbb"; empty keeps the art's player blue
    std::string skin;   // empty keeps the art's skin
};
BOOST_DESCRIBE_STRUCT(RigColors, (), (cloth, skin))

struct RigRecord {
    std::string guid;                // "rig.knight"
    std::vector<std::string> parts;  // names under art/parts, back to front
    RigColors colors;
};
BOOST_DESCRIBE_STRUCT(RigRecord, (), (guid, parts, colors))

// Reads one record; none, with every fault logged against the file, when it is not valid.
std::optional<RigRecord> LoadRigRecord(const std::string& path);
// Every record of a folder, in file-name order.
std::vector<RigRecord> LoadRigRecords(const std::string& folder);

}  // namespace quorvane
