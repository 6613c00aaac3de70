#pragma once
// A unit card as authored: a collectible card that brings a building card into the runs of the heroes
// that carry it. Its building card, stat rows and materials come with the unit card collection.

#include "defs/cards/collectible_item_data.h"

#include <boost/describe/class.hpp>

namespace quorvane {

class UnitCardItemData : public BaseCollectibleItemData {
    BOOST_DESCRIBE_CLASS(UnitCardItemData, (BaseCollectibleItemData), (), (), ())
};

}  // namespace quorvane
