/*
 * Registers the privacy record's kind with its content folder and checks the loaded records' site.
 * The check returns one error per bad record instead of stopping at the first.
 */
#include "core/settings/privacy_settings.h"

#include "engine/content/content_database.h"
#include "engine/content/content_error.h"
#include "engine/content/record_binding.h"
#include "engine/platform/platform.h"

namespace quorvane {

void RegisterSettingsKinds(KindRegistry& kinds) {
    kinds.Register<PrivacySettings>();
    kinds.AddFolder<PrivacySettings>("privacy");
}

std::vector<ContentError> CheckPrivacyRules(const ContentDatabase& content) {
    std::vector<ContentError> errors;
    for (const PrivacySettings* privacy : content.All<PrivacySettings>())
        if (!privacy->site.starts_with("https://") || !IsWebAddress(privacy->site) ||
            privacy->site.ends_with('/'))
            errors.push_back({ContentErrorKind::OutOfRange, std::string(content.FileOf(privacy)), "site",
                              "\"" + privacy->site + "\" is not an https address without a trailing slash"});
    return errors;
}

}  // namespace quorvane

QUORVANE_BIND_RECORD(quorvane::PrivacySettings);
