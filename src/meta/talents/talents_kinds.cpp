/*
 * Registers the talent records and their content folders, and reads an upgrade talent's modifier
 * list with a default kind filled in where an entry names none.
 */
#include "meta/talents/talents_kinds.h"

#include "engine/content/record_binding.h"
#include "meta/stats/base_modifier.h"
#include "meta/talents/talent_collection_config.h"
#include "meta/talents/talent_data.h"

namespace quorvane {

// Most talents raise a castle stat, so their modifiers may leave out "$type".
template <>
struct Binding<TalentModifierHolder> {
    static constexpr const char* DefaultKind = "PlayerAddStatModifier";

    static void Read(const Json& json, TalentModifierHolder& value, ReadContext& context) {
        // Anything but an array goes to the vector reader unchanged, as there are no entries to
        // fill in.
        if (!json.is_array())
            return ReadValue(json, value.modules, context);  // reports what was found
        // A copy, since the input is const. For {"$type": X} and {}, the first keeps X and only
        // the second gets DefaultKind; an entry that is not an object passes through as it is.
        Json entries = json;
        for (Json& entry : entries)
            if (entry.is_object() && !entry.contains("$type"))
                entry["$type"] = DefaultKind;
        ReadValue(entries, value.modules, context);
    }
    static void Write(Json& json, const TalentModifierHolder& value, const WriteOptions& options) {
        WriteValue(json, value.modules, options);
    }
};

void RegisterTalentsKinds(KindRegistry& kinds) {
    kinds.Register<BaseTalentData>();
    kinds.Register<TalentUpgradeData>();
    kinds.Register<TalentRewardData>();
    kinds.AddFolder<BaseTalentData>("talents");
    kinds.Register<TalentCollectionConfig>();
    kinds.AddFolder<TalentCollectionConfig>("talent_collections");
}

}  // namespace quorvane
