/*
 * Converts wave file records to and from JSON text through the shared record reader and writer,
 * adjusting only how unknown keys and an empty guid are treated.
 */
#include "battle/waves/wave_spawn_patterns_json_serializer.h"

#include "engine/content/read_context.h"
#include "engine/content/record.h"

#include <nlohmann/json.hpp>

namespace quorvane {

bool WaveSpawnPatternsJsonSerializer::Deserialize(std::string_view text, WaveSpawnPatternsJsonData& data,
                                                  ReadContext& context) {
    const bool ignored = context.IgnoresUnknownKeys();
    context.SetIgnoreUnknownKeys(true);
    const bool read = ReadRecord(text, data, context);
    // Put back after a failed read too, since the context is the caller's and may go on to read
    // other records.
    context.SetIgnoreUnknownKeys(ignored);
    return read;
}

std::string WaveSpawnPatternsJsonSerializer::Serialize(const WaveSpawnPatternsJsonData& data) {
    Json json;
    WriteJson(json, data, WriteOptions{EnumStyle::Names});
    if (data.guid.empty())
        json.erase("guid");
    return json.dump();
}

}  // namespace quorvane
