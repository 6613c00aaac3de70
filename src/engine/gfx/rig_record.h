#pragma once
// A unit's looks as content describes it (content/rigs/<name>.json): shared parts drawn in order, and
// the colours that replace the art's cloth and skin.

#include "engine/gfx/color.h"

#include <boost/describe/class.hpp>

#include <optional>
#include <string>
#include <vector>

namespace quorvane {

class KindRegistry;

struct RigColors {
    std::optional<Color> cloth;  // none keeps the art's player blue
    std::optional<Color> skin;   // none keeps the art's skin
};
BOOST_DESCRIBE_STRUCT(RigColors, (), (cloth, skin))

struct RigRecord {
    std::string guid;                // "rig.knight"
    std::vector<std::string> parts;  // names under art/parts, back to front
    RigColors colors;
};
BOOST_DESCRIBE_STRUCT(RigRecord, (), (guid, parts, colors))

// The content folder "rigs" holds RigRecords.
void RegisterRigKinds(KindRegistry& kinds);

// Reads one record; none, with every fault logged against the file, when it is not valid.
std::optional<RigRecord> LoadRigRecord(const std::string& path);
// Every valid record of a folder, in file-name order.
std::vector<RigRecord> LoadRigRecords(const std::string& folder);

}  // namespace quorvane
