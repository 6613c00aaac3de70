#pragma once
// Shows its target only in the listed card-pack cohorts, following the cohort while it is enabled.

#include "core/remote_config/card_pack_variant.h"
#include "engine/scene/component.h"

#include <algorithm>
#include <vector>

namespace quorvane {

class Node;

class CardPackVariantSwitcher : public Component {
  public:
    CardPackVariantSwitcher(CardPackVariantProvider& provider, Node& target,
                            std::vector<CardPackVariant> active)
        : _provider(provider), _target(target), _activeVariants(std::move(active)) {}

    void OnEnabled() override;
    void OnDisabled() override { _changed.Disconnect(); }

  private:
    void Apply();

    CardPackVariantProvider& _provider;
    Node& _target;
    std::vector<CardPackVariant> _activeVariants;
    Connection _changed;
};

}  // namespace quorvane
