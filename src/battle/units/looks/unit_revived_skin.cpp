/*
 * Swaps one sprite on the unit's revive event and puts the old one back on disable. The
 * subscription lasts from OnEnabled to OnDisabled.
 */
#include "battle/units/looks/unit_revived_skin.h"

#include "battle/units/base_unit.h"
#include "engine/gfx/sprite_renderer.h"
#include "engine/scene/node.h"

namespace quorvane {

void UnitRevivedSkin::OnCreated() {
    _unit = GetNode().GetComponent<BaseUnit>();
    if (_spriteRenderer == nullptr)
        _spriteRenderer = GetNode().GetComponentInChildren<SpriteRenderer>();
}

void UnitRevivedSkin::OnEnabled() {
    if (_unit != nullptr)
        _revived = _unit->OnRevived.Connect([this] { ShowRevived(); });
}

void UnitRevivedSkin::OnDisabled() {
    _revived.Disconnect();
    if (_isRevivedSpriteShown && _spriteRenderer != nullptr)
        _spriteRenderer->SetSprite(_defaultSprite);
    _isRevivedSpriteShown = false;
}

void UnitRevivedSkin::ShowRevived() {
    if (_spriteRenderer == nullptr || _revivedSprite.empty())
        return;
    // A second revival before a disable must not save the revived sprite as the usual one, or
    // OnDisabled would restore the wrong picture.
    if (!_isRevivedSpriteShown)
        _defaultSprite = _spriteRenderer->Sprite();
    _spriteRenderer->SetSprite(_revivedSprite);
    _isRevivedSpriteShown = true;
}

}  // namespace quorvane
