#pragma once
// A row of a weighted table as content writes it (a chest's rarity chances, a mini-game's outcome weights),
// with its share of the table worked out once the table is read. Tables hold rows of types derived from
// this one; RecalculatePercent fills in every row's share in list order.

#include <boost/describe/class.hpp>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace quorvane {

class WeightPercentItem {
  public:
    float Weight() const { return _weight; }
    // This row's share of the table's weight, 0 to 1, and the shares up to and including it.
    float Percent() const { return _percent; }
    float CumulativePercent() const { return _cumulativePercent; }

    // Whole percents above 1 ("12" for 12.5 %), two decimals below ("0.50"); no percent sign.
    std::string GetReadablePercent() const;

    void SetWeight(float weight) { _weight = weight; }

  private:
    friend void RecalculatePercent(const std::vector<WeightPercentItem*>& items);

    float _weight = 0;
    float _percent = 0;
    float _cumulativePercent = 0;
    BOOST_DESCRIBE_CLASS(WeightPercentItem, (), (), (), (_weight))
};

// Does nothing when the weights add up to 0 or less.
void RecalculatePercent(const std::vector<WeightPercentItem*>& items);

// The same for a list of rows, held by value or by pointer.
template <class Row>
void RecalculatePercent(std::vector<Row>& rows) {
    std::vector<WeightPercentItem*> items;
    items.reserve(rows.size());
    for (auto& row : rows) {
        if constexpr (std::is_base_of_v<WeightPercentItem, Row>)
            items.push_back(&row);
        else
            items.push_back(&*row);
    }
    RecalculatePercent(static_cast<const std::vector<WeightPercentItem*>&>(items));
}

}  // namespace quorvane
