#pragma once
// The authored debuffs that abilities apply before each hit (content/debuffs/<name>.json, "$type" picks
// the kind): each names the effect shown on the debuffed unit, and the stun says how that effect sits on
// it. Debuffs are shared assets: an ability's list holds each at most once, and upgrades that add one
// compare by identity. How long a debuff lasts and how strong it is come from the applying ability's
// stats; making and applying the run-time debuff is the battle's.

#include "engine/content/ref.h"

#include <boost/describe/class.hpp>

#include <string>

namespace quorvane {

struct NodeTemplate;

class BaseDebuffData {
  public:
    // Abstract: content names one of the kinds below.
    virtual ~BaseDebuffData() = 0;

    const std::string& Guid() const { return _guid; }

  private:
    std::string _guid;
    BOOST_DESCRIBE_CLASS(BaseDebuffData, (), (), (), (_guid))
};
inline BaseDebuffData::~BaseDebuffData() = default;

// The target takes more damage for a while.
class ExtraDamageDebuffData : public BaseDebuffData {
  public:
    const NodeTemplate* ExtraDamageEffectPrefab() const { return _extraDamageEffectPrefab.Get(); }

  private:
    Ref<NodeTemplate> _extraDamageEffectPrefab;
    BOOST_DESCRIBE_CLASS(ExtraDamageDebuffData, (BaseDebuffData), (), (), (_extraDamageEffectPrefab))
};

// The target burns: a share of the ability's damage at every tick.
class FireDebuffData : public BaseDebuffData {
  public:
    const NodeTemplate* FireEffectPrefab() const { return _fireEffectPrefab.Get(); }

  private:
    Ref<NodeTemplate> _fireEffectPrefab;
    BOOST_DESCRIBE_CLASS(FireDebuffData, (BaseDebuffData), (), (), (_fireEffectPrefab))
};

// The target loses a share of its speed.
class SlowDownDebuffData : public BaseDebuffData {
  public:
    const NodeTemplate* DebuffEffectPrefab() const { return _debuffEffectPrefab.Get(); }

  private:
    Ref<NodeTemplate> _debuffEffectPrefab;
    BOOST_DESCRIBE_CLASS(SlowDownDebuffData, (BaseDebuffData), (), (), (_debuffEffectPrefab))
};

// The target stops acting. The flags say whether the effect greys the unit, follows its size and sits at
// its height.
class StunDebuffData : public BaseDebuffData {
  public:
    const NodeTemplate* StunEffectPrefab() const { return _stunEffectPrefab.Get(); }
    bool OverrideSaturation() const { return _overrideSaturation; }
    bool ApplySize() const { return _applySize; }
    bool ApplyHeightOffset() const { return _applyHeightOffset; }

  private:
    Ref<NodeTemplate> _stunEffectPrefab;
    bool _overrideSaturation = true;
    bool _applySize = true;
    bool _applyHeightOffset = true;
    BOOST_DESCRIBE_CLASS(StunDebuffData, (BaseDebuffData), (), (),
                         (_stunEffectPrefab, _overrideSaturation, _applySize, _applyHeightOffset))
};

}  // namespace quorvane
