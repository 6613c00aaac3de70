#pragma once
// One instance of every target provider per battle, shared by all its abilities; NONE and any unknown
// type give the NONE provider.

#include "battle/abilities/targets/target_provider.h"
#include "defs/abilities/ability_types.h"

#include <map>
#include <memory>

namespace quorvane {

class ScreenEnvironmentBounds;

class TargetProviderFactory {
  public:
    TargetProviderFactory();
    ~TargetProviderFactory();

    ITargetProvider& Get(TargetProviderType type);

  private:
    std::map<TargetProviderType, std::unique_ptr<ITargetProvider>> _providers;
    ITargetProvider* _noneTargetProvider = nullptr;
};

}  // namespace quorvane
