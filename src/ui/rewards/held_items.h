#pragma once
// What the economy's views need of the player's inventory: an item's amount, its icon, and word when the
// amount changes. The inventory supplies it; the views never change an amount themselves.

#include "engine/base/event.h"

#include <cstdint>
#include <string>

namespace quorvane {

class IHeldItem {
  public:
    virtual ~IHeldItem() = default;
    virtual const std::string& Guid() const = 0;
    virtual const std::string& Icon() const = 0;
    virtual std::int64_t Amount() const = 0;
    virtual Event<std::int64_t>& OnAmountChanged() = 0;
};

class IHeldItems {
  public:
    virtual ~IHeldItems() = default;
    // Null for an item the catalogue does not know.
    virtual IHeldItem* Find(const std::string& guid) = 0;
};

}  // namespace quorvane
