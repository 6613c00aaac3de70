#pragma once
// The look of a unit brought back from death: its picture changes to the revived one when the unit
// revives, and the usual picture comes back when the unit leaves play.

#include "engine/base/event.h"
#include "engine/scene/component.h"

#include <boost/describe/class.hpp>

#include <string>

namespace quorvane {

class BaseUnit;
class SpriteRenderer;

class UnitRevivedSkin : public Component {
  public:
    UnitRevivedSkin() = default;
    UnitRevivedSkin(SpriteRenderer* spriteRenderer, std::string revivedSprite)
        : _spriteRenderer(spriteRenderer), _revivedSprite(std::move(revivedSprite)) {}

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    bool IsRevivedSpriteShown() const { return _isRevivedSpriteShown; }

  private:
    void ShowRevived();

    SpriteRenderer* _spriteRenderer = nullptr;
    std::string _revivedSprite;
    BaseUnit* _unit = nullptr;
    std::string _defaultSprite;
    bool _isRevivedSpriteShown = false;
    Connection _revived;
    BOOST_DESCRIBE_CLASS(UnitRevivedSkin, (Component), (), (), (_revivedSprite))
};

}  // namespace quorvane
