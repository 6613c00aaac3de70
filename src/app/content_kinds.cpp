#include "app/content_kinds.h"

#include "core/ads/ads_config.h"
#include "core/remote_config/remote_config_records.h"
#include "core/review/app_review_system.h"
#include "core/sound/sound_data.h"
#include "engine/content/kind_registry.h"
#include "engine/gfx/rig_record.h"
#include "ui/kit/theme.h"

namespace quorvane {

void RegisterContentKinds(KindRegistry& kinds) {
    RegisterRigKinds(kinds);
    RegisterSoundKinds(kinds);
    RegisterRemoteConfigKinds(kinds);
    RegisterAdsKinds(kinds);
    RegisterReviewKinds(kinds);
    RegisterThemeKinds(kinds);
}

}  // namespace quorvane
