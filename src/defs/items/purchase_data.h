#pragma once
// A chest that can be bought, as far as the debug tools name one: by guid. The purchase definitions give
// it its fields and its content folder.

#include <boost/describe/class.hpp>

#include <string>

namespace quorvane {

class ChestData {
  public:
    std::string guid;
    BOOST_DESCRIBE_CLASS(ChestData, (), (guid), (), ())
};

}  // namespace quorvane
