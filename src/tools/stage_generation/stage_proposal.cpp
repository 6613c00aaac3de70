/*
 * Turns waves and whole proposals into JSON text and back through the content system's record
 * reader and writer. Both types share one pair of templates, so they follow the same rules for
 * unknown keys, bad bytes and errors.
 */
#include "tools/stage_generation/stage_proposal.h"

#include "engine/content/read_context.h"
#include "engine/content/record.h"
#include "engine/content/record_binding.h"

#include <nlohmann/json.hpp>

namespace quorvane {
namespace {

template <class T>
std::string Write(const T& record) {
    Json json;
    WriteJson(json, record, WriteOptions{EnumStyle::Names});
    // A byte that is not UTF-8 becomes U+FFFD rather than failing the whole text.
    return json.dump(4, ' ', false, Json::error_handler_t::replace);
}

template <class T>
std::optional<T> Read(std::string_view text, std::string* errors) {
    ReadContext context;
    context.SetIgnoreUnknownKeys(true);
    T record;
    // Either the whole record is returned or none of it: what a failed read has already filled in
    // is dropped with the local record.
    if (ReadRecord(text, record, context))
        return record;
    // Written only on failure, so after a successful read the caller's string still holds whatever
    // it held before.
    if (errors)
        *errors = ToString(context.Errors());
    return std::nullopt;
}

}  // namespace

std::string AIWaveData::ToJson() const {
    return Write(*this);
}

std::optional<AIWaveData> AIWaveData::FromJson(std::string_view json, std::string* errors) {
    return Read<AIWaveData>(json, errors);
}

std::string AIStageResponse::ToJson() const {
    return Write(*this);
}

std::optional<AIStageResponse> AIStageResponse::FromJson(std::string_view json, std::string* errors) {
    return Read<AIStageResponse>(json, errors);
}

}  // namespace quorvane

QUORVANE_BIND_RECORD(quorvane::AIWaveData);
QUORVANE_BIND_RECORD(quorvane::AIStageResponse);
