#pragma once
// The base of every in-run upgrade (content/upgrades/<name>.json; "$type" picks the kind): a card with its
// picture, name and texts, how often a run's pool lets it be picked, its weight in draws, and the upgrades
// that picking it adds to the pool or retires from it. The kinds say what the card is; applying one is the
// battle's, by kind.

#include "engine/content/asset_names.h"
#include "engine/content/ref.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorvane {

class BaseGameplayUpgrade {
  public:
    virtual ~BaseGameplayUpgrade() = 0;

    const std::string& Guid() const { return _guid; }
    const SpriteName& Icon() const { return _icon; }
    const std::string& Name() const { return _name; }
    const std::string& Description() const { return _description; }
    const std::string& Hint() const { return _hint; }
    // The description when the full one is empty.
    const std::string& FullDescription() const {
        return _fullDescription.empty() ? _description : _fullDescription;
    }
    std::int32_t MaxUpgradesAmount() const { return _maxUpgradesAmount; }
    float Weight() const { return _weightOverride.value_or(_weight); }
    const std::vector<Ref<BaseGameplayUpgrade>>& AddUpgrades() const { return _addUpgrades; }
    const std::vector<Ref<BaseGameplayUpgrade>>& RemoveUpgrades() const { return _removeUpgrades; }

    // Run-time state on a shared definition, set by the card-pack cohort; definitions are otherwise
    // read-only, so the override is mutable.
    void SetWeightOverride(float weight) const { _weightOverride = weight; }
    void ClearWeightOverride() const { _weightOverride.reset(); }

    // The card's description lines: none when the description is empty, else that one line.
    virtual std::vector<std::string> GetDescription() const;

  private:
    std::string _guid;
    SpriteName _icon;
    std::string _name;
    std::string _description;
    std::string _hint;
    std::string _fullDescription;
    std::int32_t _maxUpgradesAmount = 100;
    float _weight = 1;
    std::vector<Ref<BaseGameplayUpgrade>> _addUpgrades;
    std::vector<Ref<BaseGameplayUpgrade>> _removeUpgrades;
    mutable std::optional<float> _weightOverride;
    BOOST_DESCRIBE_CLASS(BaseGameplayUpgrade, (), (), (),
                         (_guid, _icon, _name, _description, _hint, _fullDescription, _maxUpgradesAmount,
                          _weight, _addUpgrades, _removeUpgrades))
};

}  // namespace quorvane
