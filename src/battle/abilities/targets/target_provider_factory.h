#pragma once
// One instance of every target provider per battle, shared by all its abilities; NONE and any unknown
// type give the NONE provider.

#include "battle/abilities/targets/target_provider.h"
#include "defs/abilities/ability_types.h"

#include <map>
#include <memory>

namespace quorvane {

class IRandomFieldPoint;

class TargetProviderFactory {
  public:
    // Random field points come from the field when there is one.
    explicit TargetProviderFactory(IRandomFieldPoint* field = nullptr);
    ~TargetProviderFactory();

    ITargetProvider& Get(TargetProviderType type);

  private:
    std::map<TargetProviderType, std::unique_ptr<ITargetProvider>> _providers;
    ITargetProvider* _noneTargetProvider = nullptr;
};

}  // namespace quorvane
