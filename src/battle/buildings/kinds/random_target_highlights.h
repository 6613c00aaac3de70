#pragma once
// What an instant power-up that acts on random buildings asks of the board's views: the buildings that the
// random preview showed while its card was being placed, so that it changes exactly those. A board with
// no such views answers none, and the power-up draws its own.

#include <vector>

namespace quorvane {

class BaseBuilding;

class IRandomTargetHighlights {
  public:
    virtual ~IRandomTargetHighlights() = default;
    virtual std::vector<BaseBuilding*> GetHighlightedBuildings() const = 0;
};

}  // namespace quorvane
