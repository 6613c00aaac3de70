#pragma once
// An item of the catalogue, as far as stages and the debug tools name one: by guid. The item catalogue
// gives it its fields and its content folder.

#include <boost/describe/class.hpp>

#include <string>

namespace quorvane {

class InventoryItemData {
  public:
    std::string guid;
    BOOST_DESCRIBE_CLASS(InventoryItemData, (), (guid), (), ())
};

}  // namespace quorvane
