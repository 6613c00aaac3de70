/*
 * Turns the service's text for one key into a cohort and keeps it for readers. Initialize reads it
 * once, then again when loading ends or that key changes. Each read goes through the parser, and
 * listeners hear only of a real change of cohort.
 */
#include "core/remote_config/card_pack_variant.h"

#include "core/remote_config/ab_test_service.h"

namespace quorvane {

CardPackVariant CardPackVariantParser::Parse(std::string_view text) {
    if (text == CohortA)
        return CardPackVariant::CohortA;
    if (text == CohortB)
        return CardPackVariant::CohortB;
    // The comparison is exact, so a different letter case also lands here.
    return CardPackVariant::Control;
}

std::string_view CardPackVariantParser::ToRaw(CardPackVariant variant) {
    switch (variant) {
        case CardPackVariant::CohortA:
            return CohortA;
        case CardPackVariant::CohortB:
            return CohortB;
        case CardPackVariant::Control:
            break;
    }
    return Control;
}

std::string_view CardPackVariantParser::ToDisplayName(CardPackVariant variant) {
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

void CardPackVariantProvider::Initialize() {
    RefreshFromService();
    _connections += _service.OnLoaded.Connect([this] { RefreshFromService(); });
    _connections += _service.OnVariantChanged.Connect([this](const std::string& key) {
        if (key == CardPackVariantParser::Key)
            RefreshFromService();
    });
}

void CardPackVariantProvider::RefreshFromService() {
    std::string value;
    if (!_service.TryGetVariant(std::string(CardPackVariantParser::Key), value))
        value = CardPackVariantParser::Control;
    const CardPackVariant variant = CardPackVariantParser::Parse(value);
    if (variant == _variant)
        return;
    // Stored before the event, so listeners that read Variant() get the new cohort. A cached
    // cohort A that the fetch confirms raises once: Control becomes A, then A equals A.
    _variant = variant;
    OnVariantChanged.Raise();
}

}  // namespace quorvane
