/*
 * Applies once on enabling, since changes raised while disconnected were missed, then on each
 * cohort change; an empty list keeps the target inactive.
 */
#include "core/remote_config/card_pack_variant_switcher.h"

#include "engine/scene/node.h"

namespace quorvane {

void CardPackVariantSwitcher::OnEnabled() {
    _changed = _provider.OnVariantChanged.Connect([this] { Apply(); });
    Apply();
}

void CardPackVariantSwitcher::Apply() {
    const bool shown = std::find(_activeVariants.begin(), _activeVariants.end(), _provider.Variant()) !=
                       _activeVariants.end();
    _target.SetActive(shown);
}

}  // namespace quorvane
