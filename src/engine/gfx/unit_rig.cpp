/*
 * Turns the animator's parameters into a pose, and the pose into sprite quads. Update finds the
 * animator and passes scaled time to Step, which reads the flags, consumes the triggers, moves the
 * walk, strike, recoil and death timers on and writes _pose. Draw and GripPosition only read that
 * pose, so they agree on where the weapon is. Part sprites are named when the rig is built or its
 * cloth changes, and looked up at the next Draw.
 */
#include "engine/gfx/unit_rig.h"

#include "engine/gfx/animator.h"
#include "engine/gfx/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace quorvane {
namespace {

// Pivots in the art's units, y up from the feet.
constexpr glm::vec2 kNeck{0, 58}, kShoulder{22, 46}, kGrip{40, 38};
constexpr float kStepsPerSecond = 1.7f;  // full cycles of k = sin(phase)
constexpr float kWindUpAngle = -40, kStrikeAngle = 70;
// The strike: wind up (if not yet), strike, hold, come back.
constexpr float kWind = 0.1f, kStrike = 0.08f, kHold = 0.06f, kBack = 0.2f;
// In seconds. The fade begins at 0.4, after the topple ends at 0.35, and the unit is invisible
// from 0.8.
constexpr float kRecoil = 0.2f, kTopple = 0.35f, kFadeDelay = 0.4f, kFade = 0.4f;
// Read every frame, so folded once.
constexpr AnimatorParameter kIsMove{"IsMove"}, kIsPreparingAttack{"IsPreparingAttack"},
    kCycleOffset{"CycleOffset"}, kDie{"Die"}, kExecutingAttack{"ExecutingAttack"}, kTakeDamage{"TakeDamage"};

// Applies b first, then a. The origin of b goes through a in full, its axes only through the axes
// of a, because directions are not moved by a translation.
Affine2 Compose(const Affine2& a, const Affine2& b) {
    return {a.Apply(b.origin), a.x * b.x.x + a.y * b.x.y, a.x * b.y.x + a.y * b.y.y};
}

// Turning by degrees of the art (clockwise) about a pivot.
Affine2 RotateAbout(glm::vec2 pivot, float degrees) {
    const float radians = -glm::radians(degrees);
    const glm::vec2 x{std::cos(radians), std::sin(radians)}, y{-x.y, x.x};
    // The origin is chosen so that the pivot maps to itself: 90 degrees about (22, 46) gives x (0,
    // -1), y (1, 0) and origin (-24, 68).
    return {pivot - x * pivot.x - y * pivot.y, x, y};
}

Affine2 Lift(float up) {
    return {{0, up}, {1, 0}, {0, 1}};
}

// Starts and ends with no speed. The clamp lets a timer run past its phase and hold the end value;
// 0.25 gives about 0.16.
float Smooth(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// Stops on the target instead of passing it: 0.9 towards 1 by 0.2 gives 1.
float Approach(float value, float target, float step) {
    return value < target ? std::min(target, value + step) : std::max(target, value - step);
}

bool Starts(const std::string& name, const char* prefix) {
    return name.rfind(prefix, 0) == 0;
}

// Cutting to six digits drops any alpha, and lower case lets the result be compared as text with
// the art's colours.
std::string Hex6(const std::string& hex) {
    std::string digits = hex.empty() || hex[0] != '#' ? hex : hex.substr(1);
    for (char& c : digits)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return digits.substr(0, 6);
}

}  // namespace

UnitRig::UnitRig(RigRecord record) : _record(std::move(record)) {
    BuildParts();
}

void UnitRig::SetClothColor(std::optional<std::string> hex) {
    _clothOverride = std::move(hex);
    BuildParts();
}

std::vector<std::string> RigPartSprites(const RigRecord& record, const std::optional<std::string>& cloth) {
    std::string swaps;
    const std::string clothHex = Hex6(cloth                 ? *cloth
                                      : record.colors.cloth ? record.colors.cloth->ToHex()
                                                            : "");
    const std::string skin = Hex6(record.colors.skin ? record.colors.skin->ToHex() : "");
    // The art's own colour needs no swap, which leaves the sprite's name plain. Cloth ff0000 alone
    // turns "beard" into "parts/beard?3d9bff=ff0000"; a skin swap would follow after '&'.
    if (!clothHex.empty() && clothHex != "3d9bff")
        swaps += "3d9bff=" + clothHex;
    if (!skin.empty() && skin != "ffcfa0")
        swaps += (swaps.empty() ? "" : "&") + std::string("ffcfa0=") + skin;
    std::vector<std::string> sprites;
    sprites.reserve(record.parts.size());
    for (const std::string& name : record.parts)
        sprites.push_back("parts/" + name + (swaps.empty() ? "" : "?" + swaps));
    return sprites;
}

// The role, taken from the part's name, selects its motion in Draw. RigPartSprites returns one
// sprite per record part in the same order, so i indexes both lists. The shadow goes in first to
// lie beneath the rest.
void UnitRig::BuildParts() {
    const std::vector<std::string> sprites = RigPartSprites(_record, _clothOverride);
    _parts.clear();
    _parts.push_back({"props/shadow", Role::Shadow, {}, false});
    for (std::size_t i = 0; i < _record.parts.size(); ++i) {
        const std::string& name = _record.parts[i];
        Role role = Role::Other;
        if (name == "foot-back")
            role = Role::BackFoot;
        else if (name == "foot-front")
            role = Role::FrontFoot;
        else if (Starts(name, "body-"))
            role = Role::Body;
        else if (Starts(name, "head-") || Starts(name, "hat-") || Starts(name, "hair-") || name == "beard")
            role = Role::Head;
        else if (Starts(name, "weapon-"))
            role = Role::Weapon;
        _parts.push_back({sprites[i], role, {}, false});
    }
}

// A timer of -1 is not running, so this also makes IsDead false. Facing, cloth and parts stay as
// they are.
void UnitRig::ResetPose() {
    _pose = {};
    _phase = _walkWeight = _windUp = 0;
    _swingTime = _recoilTime = _dieTime = -1;
}

void UnitRig::Update(float deltaTime) {
    Animator* animator = _animator.Get();
    // Tried again each frame while the handle gives nothing, so an animator added later is still
    // found.
    if (animator == nullptr) {
        animator = GetNode().GetComponent<Animator>();
        _animator = animator;
    }
    Step(deltaTime * (animator ? animator->Speed() : 1.0f), animator);
}

void UnitRig::Step(float dt, Animator* animator) {
    // Leaving before the triggers are consumed keeps them for the next step in which time passes.
    if (dt <= 0)
        return;
    const bool moving = animator && animator->GetBool(kIsMove);
    const bool preparing = animator && animator->GetBool(kIsPreparingAttack);
    const float offset = animator ? animator->GetFloat(kCycleOffset) : 0.0f;
    // Consuming comes before the test of _dieTime, so triggers that arrive during death are used
    // up, not saved. Die is handled first, so a strike or hit in the same step is dropped too.
    if (animator && animator->ConsumeTrigger(kDie) && _dieTime < 0)
        _dieTime = 0;
    if (animator && animator->ConsumeTrigger(kExecutingAttack) && _dieTime < 0)
        _swingTime = 0;
    if (animator && animator->ConsumeTrigger(kTakeDamage) && _dieTime < 0)
        _recoilTime = 0;

    // Death overrides the other motions until ResetPose. At 0.6 s the unit lies at -90 degrees
    // with alpha 0.5, and the weapon returns to 0 at 300 degrees a second.
    if (_dieTime >= 0) {
        _dieTime += dt;
        _pose.tilt = -90.0f * Smooth(_dieTime / kTopple);
        _pose.alpha = 1.0f - std::clamp((_dieTime - kFadeDelay) / kFade, 0.0f, 1.0f);
        _pose.weaponAngle = Approach(_pose.weaponAngle, 0, 300 * dt);
        return;
    }

    // Walking eases in and out rather than snapping the feet down.
    _walkWeight = Approach(_walkWeight, moving ? 1.0f : 0.0f, 6.0f * dt);
    // The phase keeps running while the weight eases out, then rests. Wrapping it to one turn
    // keeps the float precise.
    if (_walkWeight > 0)
        _phase = std::fmod(_phase + dt * kStepsPerSecond * glm::two_pi<float>(), glm::two_pi<float>());
    // The sign of k picks the foot: 0.5 lifts the front one by 4.5 and raises the body 2.5, -0.5
    // lifts the back one.
    const float k = std::sin(_phase + offset * glm::two_pi<float>()) * _walkWeight;
    _pose.bodyRise = 5 * std::abs(k);
    _pose.headRise = 6 * std::abs(k);
    _pose.headTilt = 4 * k;
    _pose.frontFootLift = 9 * std::max(0.0f, k);
    _pose.backFootLift = 9 * std::max(0.0f, -k);

    if (_swingTime >= 0) {
        // Starts from however far the arm is already wound: _windUp 0.5 gives -20 degrees, and a
        // full wind-up simply holds -40.
        const float from = kWindUpAngle * Smooth(_windUp);
        float t = (_swingTime += dt);
        // Each failed test subtracts its phase, so t counts from the start of the next one. At
        // 0.15 s the strike phase has t = 0.05, and the angle is about 35 degrees.
        if (t < kWind) {
            _pose.weaponAngle = from + (kWindUpAngle - from) * Smooth(t / kWind);
        } else if ((t -= kWind) < kStrike) {
            _pose.weaponAngle = kWindUpAngle + (kStrikeAngle - kWindUpAngle) * Smooth(t / kStrike);
        } else if ((t -= kStrike) < kHold) {
            _pose.weaponAngle = kStrikeAngle;
        } else if ((t -= kHold) < kBack) {
            _pose.weaponAngle = kStrikeAngle * (1 - Smooth(t / kBack));
        } else {
            _swingTime = -1;
            // If the unit is still preparing, the arm winds up again from 0, where the strike left
            // it, without a jump.
            _windUp = 0;
            _pose.weaponAngle = 0;
        }
    } else {
        _windUp = Approach(_windUp, preparing ? 1.0f : 0.0f, 5.0f * dt);
        _pose.weaponAngle = kWindUpAngle * Smooth(_windUp);
    }

    _pose.tilt = 0;
    // The lean is greatest at the hit and shrinks evenly: -4 degrees after 0.1 s, none from 0.2 s.
    if (_recoilTime >= 0) {
        _recoilTime += dt;
        if (_recoilTime < kRecoil)
            _pose.tilt = -8.0f * (1 - _recoilTime / kRecoil);
        else
            _recoilTime = -1;
    }
}

Affine2 UnitRig::UnitTransform() const {
    Affine2 unit = PlaneTransform();
    // Negating only the x axis mirrors the unit while its origin, the feet, stays in place.
    unit.x *= kWorldUnitsPerArtUnit * (_faceLeft ? -1.0f : 1.0f);
    unit.y *= kWorldUnitsPerArtUnit;
    return unit;
}

// Turns about the shoulder before rising with the body, so the shoulder moves along with it.
Affine2 UnitRig::WeaponTransform() const {
    return Compose(Lift(_pose.bodyRise), RotateAbout(kShoulder, _pose.weaponAngle));
}

glm::vec3 UnitRig::GripPosition() const {
    const glm::vec2 at =
        Compose(Compose(UnitTransform(), RotateAbout({0, 0}, _pose.tilt)), WeaponTransform()).Apply(kGrip);
    // The plane's two coordinates are the world's x and z; y comes from the node.
    return {at.x, GetNode().WorldPosition().y, at.y};
}

void UnitRig::Draw(DrawContext& context) {
    SpriteLibrary* sprites = context.sprites ? context.sprites : GetScene().Service<SpriteLibrary>();
    if (sprites == nullptr)
        return;
    const Affine2 unit = UnitTransform();
    const Affine2 standing = Compose(unit, RotateAbout({0, 0}, _pose.tilt));

    SpriteQuad quad;
    quad.artScale = 1;
    quad.color = Tint();
    quad.color.a *= _pose.alpha;
    quad.effects = GetEffects();
    for (Part& part : _parts) {
        // Looked up once per build of the parts; the frame is then reused.
        if (!part.resolved) {
            part.frame = sprites->Get(part.sprite);
            part.resolved = true;
        }
        Affine2 local;
        switch (part.role) {
            case Role::Shadow:
                local = {};
                break;
            case Role::BackFoot:
                local = Lift(_pose.backFootLift);
                break;
            case Role::FrontFoot:
                local = Lift(_pose.frontFootLift);
                break;
            case Role::Body:
            case Role::Other:
                local = Lift(_pose.bodyRise);
                break;
            case Role::Head:
                local = Compose(Lift(_pose.headRise), RotateAbout(kNeck, _pose.headTilt));
                break;
            case Role::Weapon:
                local = WeaponTransform();
                break;
        }
        quad.size = part.frame.size;
        quad.pivot = part.frame.pivot;
        // The shadow stays on the ground when the unit topples.
        AddSprite(context.list, part.frame, Compose(part.role == Role::Shadow ? unit : standing, local),
                  quad);
    }
}

std::optional<ClipRect> UnitRig::Bounds() const {
    const glm::mat4& m = GetNode().WorldMatrix();
    const glm::vec3 scale = GetNode().WorldScale();
    // One square covers every pose, so the bounds need not follow the animation. The absolute
    // value keeps a mirrored node's negative scale from turning the rectangle inside out.
    const float reach = 2.3f * std::max(std::abs(scale.x), std::abs(scale.z));
    const glm::vec2 at{m[3].x, m[3].z};
    return ClipRect{at - reach, at + reach};
}

}  // namespace quorvane
