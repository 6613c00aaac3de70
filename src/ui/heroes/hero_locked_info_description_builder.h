#pragma once
// The text that tells the player how a locked hero is unlocked, for the information popup.

#include <string>
#include <utility>

namespace quorvane {

class HeroConfig;
class HeroItem;
class InventorySystem;

class HeroLockedInfoDescriptionBuilder {
  public:
    static constexpr const char* TITLE = "Unlock Condition";

    HeroLockedInfoDescriptionBuilder(InventorySystem& inventorySystem, const HeroConfig& heroConfig)
        : _inventorySystem(inventorySystem), _heroConfig(heroConfig) {}

    // The title and the description.
    std::pair<std::string, std::string> Build(const HeroItem& heroItem) const;

  private:
    InventorySystem& _inventorySystem;
    const HeroConfig& _heroConfig;
};

}  // namespace quorvane
