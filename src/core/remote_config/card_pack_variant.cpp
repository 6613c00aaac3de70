#include "core/remote_config/card_pack_variant.h"

#include "core/remote_config/ab_test_service.h"

namespace quorvane {

namespace card_pack_variant {

CardPackVariant Parse(std::string_view text) {
    if (text == CohortAValue)
        return CardPackVariant::CohortA;
    if (text == CohortBValue)
        return CardPackVariant::CohortB;
    return CardPackVariant::Control;
}

std::string_view ToRaw(CardPackVariant variant) {
    switch (variant) {
        case CardPackVariant::CohortA:
            return CohortAValue;
        case CardPackVariant::CohortB:
            return CohortBValue;
        case CardPackVariant::Control:
            break;
    }
    return ControlValue;
}

std::string_view ToDisplayName(CardPackVariant variant) {
    switch (variant) {
        case CardPackVariant::CohortA:
            return "Cohort A — New Gatcha";
        case CardPackVariant::CohortB:
            return "Cohort B — New Modifiers";
        case CardPackVariant::Control:
            break;
    }
    return "Control";
}

}  // namespace card_pack_variant

void CardPackVariantProvider::Initialize() {
    RefreshFromService();
    _connections += _service.OnLoaded.Connect([this] { RefreshFromService(); });
    _connections += _service.OnVariantChanged.Connect([this](const std::string& key) {
        if (key == card_pack_variant::Key)
            RefreshFromService();
    });
}

void CardPackVariantProvider::RefreshFromService() {
    std::string value;
    if (!_service.TryGetVariant(std::string(card_pack_variant::Key), value))
        value = card_pack_variant::ControlValue;
    const CardPackVariant variant = card_pack_variant::Parse(value);
    if (variant == _variant)
        return;
    _variant = variant;
    OnVariantChanged.Raise();
}

}  // namespace quorvane
