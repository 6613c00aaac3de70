#include "core/settings/privacy_settings.h"

#include "engine/content/record_binding.h"

namespace quorvane {

void RegisterSettingsKinds(KindRegistry& kinds) {
    kinds.Register<PrivacySettings>();
    kinds.AddFolder<PrivacySettings>("privacy");
}

}  // namespace quorvane

QUORVANE_BIND_RECORD(quorvane::PrivacySettings);
