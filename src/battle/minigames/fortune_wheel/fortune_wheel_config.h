#pragma once
// How many winners the fortune wheel draws (content/minigames/fortune_wheel/): entry i of the weights is
// the weight of i + 1 winners.

#include <boost/describe/class.hpp>

#include <vector>

namespace quorvane {

class FortuneWheelConfig {
  public:
    const std::vector<float>& SelectedAmountWeights() const { return _selectedAmountWeights; }

    // One draw on the default stream; 0 for an empty list.
    int GetSelectedAmount() const;

  private:
    std::vector<float> _selectedAmountWeights;
    BOOST_DESCRIBE_CLASS(FortuneWheelConfig, (), (), (), (_selectedAmountWeights))
};

}  // namespace quorvane
