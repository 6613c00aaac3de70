#pragma once
// The card-pack experiment's three cohorts, how their remote values are spelt, and the provider that holds
// the player's current cohort for every system that branches on it.

#include "engine/base/event.h"

#include <boost/describe/enum.hpp>

#include <string>
#include <string_view>

namespace quorvane {

class ABTestService;

enum class CardPackVariant { Control = 0, CohortA = 1, CohortB = 2 };
BOOST_DESCRIBE_ENUM(CardPackVariant, Control, CohortA, CohortB)

struct CardPackVariantParser {
    static constexpr std::string_view Key = "qvx_gatcha_modifiers";
    static constexpr std::string_view Control = "control";
    static constexpr std::string_view CohortA = "qvx_new_gatcha";
    static constexpr std::string_view CohortB = "qvx_new_modifiers";

    // Anything unrecognised, an absent value included, is the control cohort.
    static CardPackVariant Parse(std::string_view text);
    static std::string_view ToRaw(CardPackVariant variant);
    // For debug tools and the simulator.
    static std::string_view ToDisplayName(CardPackVariant variant);
};

class CardPackVariantProvider {
  public:
    explicit CardPackVariantProvider(ABTestService& service) : _service(service) {}
    CardPackVariantProvider(const CardPackVariantProvider&) = delete;
    CardPackVariantProvider& operator=(const CardPackVariantProvider&) = delete;

    void Initialize();
    void RefreshFromService();

    CardPackVariant Variant() const { return _variant; }
    bool IsCohortA() const { return _variant == CardPackVariant::CohortA; }
    bool IsCohortB() const { return _variant == CardPackVariant::CohortB; }

    Event<> OnVariantChanged;

  private:
    ABTestService& _service;
    CardPackVariant _variant = CardPackVariant::Control;
    Connections _connections;
};

}  // namespace quorvane
