#include "app/content_kinds.h"

#include "core/ads/ads_config.h"
#include "core/remote_config/remote_config_records.h"
#include "core/review/app_review_system.h"
#include "core/sound/sound_data.h"
#include "defs/items/items_kinds.h"
#include "engine/content/kind_registry.h"
#include "engine/gfx/rig_record.h"
#include "meta/economy/economy_kinds.h"
#include "meta/economy/economy_rules.h"
#include "ui/kit/theme.h"

namespace quorvane {

void RegisterContentKinds(KindRegistry& kinds) {
    RegisterRigKinds(kinds);
    RegisterSoundKinds(kinds);
    RegisterRemoteConfigKinds(kinds);
    RegisterAdsKinds(kinds);
    RegisterReviewKinds(kinds);
    RegisterItemsKinds(kinds);
    RegisterEconomyKinds(kinds);
    RegisterThemeKinds(kinds);
}

std::vector<ContentRule> ContentRules() {
    return {&CheckEconomyRules};
}

}  // namespace quorvane
