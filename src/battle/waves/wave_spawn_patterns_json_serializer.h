#pragma once
// The wave file's text, read and written the same way by the battle's loader and the stage tools. Reading
// skips members the file format does not know (a file made by a newer tool still reads); writing is
// compact, with the keys "waves", "g" and "a" in that order and empty cells as null, and writes the guid
// only when the record has one.

#include "defs/stages/wave_spawn_patterns.h"

#include <string>
#include <string_view>

namespace quorvane {

class ReadContext;

class WaveSpawnPatternsJsonSerializer {
  public:
    // False when the text is not JSON or not a wave file; each reason goes to the context.
    static bool Deserialize(std::string_view text, WaveSpawnPatternsJsonData& data, ReadContext& context);
    static std::string Serialize(const WaveSpawnPatternsJsonData& data);
};

}  // namespace quorvane
