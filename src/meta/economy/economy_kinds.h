#pragma once
// The economy's configuration records and the content folders that hold them.

namespace quorvane {

class KindRegistry;

// energy/ and card_cohorts/.
void RegisterEconomyKinds(KindRegistry& kinds);

}  // namespace quorvane
