#pragma once
// A unit drawn from its shared parts, moved by the Animator on the same node.
//
// Parts share one box whose origin is at the feet, and are drawn in the record's order facing right
// (FaceLeft mirrors them about the feet). Cloth and skin are recoloured by swapping the art's colours.
// The animator's parameters drive the pose:
//   IsMove             walking: with k = sin(phase) the body rises 5|k|, the head rises 6|k| and tilts 4k
//                      degrees about the neck, the feet lift 9 in turn;
//   IsPreparingAttack  the weapon arm winds up to -40 degrees about the shoulder and holds;
//   ExecutingAttack    it strikes to +70 and comes back;
//   TakeDamage         a short recoil;  Die  the unit topples and fades;
//   CycleOffset        shifts the walking phase (0..1), so a crowd does not step in time.
// Angles are the art's: positive turns clockwise on screen.

#include "engine/base/handle.h"
#include "engine/gfx/drawable.h"
#include "engine/gfx/rig_record.h"
#include "engine/gfx/sprite.h"

#include <optional>
#include <string>
#include <vector>

namespace quorvane {

class Animator;

struct RigPose {
    float bodyRise = 0, headRise = 0, headTilt = 0;
    float backFootLift = 0, frontFootLift = 0;
    float weaponAngle = 0;
    float tilt = 0;  // the whole unit, about its feet
    float alpha = 1;
};

// The sprites of a rig's parts, back to front and recoloured as the record (or the given cloth colour) has
// them; they share one box, so drawn over each other in one rectangle they make the unit's picture.
std::vector<std::string> RigPartSprites(const RigRecord& record,
                                        const std::optional<std::string>& cloth = std::nullopt);

class UnitRig : public Drawable {
  public:
    explicit UnitRig(RigRecord record);

    const RigRecord& Record() const { return _record; }
    // Replaces the record's cloth colour (a side's colour); none restores it.
    void SetClothColor(std::optional<std::string> hex);
    const std::optional<std::string>& ClothColor() const { return _clothOverride; }
    void FaceLeft(bool left) { _faceLeft = left; }
    bool IsFacingLeft() const { return _faceLeft; }

    const RigPose& Pose() const { return _pose; }
    // Where the weapon is held, in the world, as the current pose has it: where a unit's shots leave from.
    glm::vec3 GripPosition() const;
    bool IsDead() const { return _dieTime >= 0; }
    // Back to standing, alive, for a unit taken again from a pool.
    void ResetPose();

    void Update(float deltaTime) override;
    void Draw(DrawContext& context) override;
    std::optional<ClipRect> Bounds() const override;

    // Advances the pose without an animator's clock; Update calls it with the animator's speed.
    void Step(float deltaTime, Animator* animator);

  private:
    enum class Role { Shadow, BackFoot, FrontFoot, Body, Head, Weapon, Other };
    struct Part {
        std::string sprite;
        Role role;
        SpriteFrame frame;
        bool resolved = false;
    };
    void BuildParts();
    Affine2 UnitTransform() const;
    Affine2 WeaponTransform() const;

    RigRecord _record;
    // Found once rather than among the node's components every frame.
    Handle<Animator> _animator;
    std::optional<std::string> _clothOverride;
    std::vector<Part> _parts;
    bool _faceLeft = false;

    RigPose _pose;
    float _phase = 0, _walkWeight = 0;
    float _windUp = 0;      // 0..1 towards the wound-up angle
    float _swingTime = -1;  // seconds into a strike, or -1
    float _recoilTime = -1;
    float _dieTime = -1;
};

}  // namespace quorvane
