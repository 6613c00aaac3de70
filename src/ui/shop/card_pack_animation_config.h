/*
 * Holds the tunable values of the opening as plain records, with no behaviour beyond a lookup by
 * rarity. Small group structs are joined by inheritance into a pack skin and a card skin, and one
 * config owns a list of each beside a single flow and a single art block. Each record is paired
 * with a Boost.Describe listing that exposes its members to reflection, so a field and its listing
 * must change together. The config has no setters and hands out const references to its own
 * members, which stay valid no longer than the config does.
 */
#pragma once
// Everything that shapes a card-pack opening, as one authored asset: the pauses of the flow between
// packs, the art the effects share, a pack skin per pack rarity (how the pack drops, shakes, charges
// and splits) and a card skin per card rarity (how the drawn card comes into view, idles and leaves, and
// what bursts round it). Rarer packs and cards get bigger shows purely by data.
//
// Times are seconds of game time, distances and sizes units of the 1080×1920 canvas, angles degrees.
// The values below are those a new asset starts with; a file names only what it changes. Each skin is
// read flat from its groups, which exist only to keep the lists readable.

#include "core/sound/sound_data.h"
#include "defs/items/rarity.h"
#include "engine/content/asset_names.h"
#include "engine/gfx/color.h"
#include "engine/tween/ease.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace quorvane {

// Content names an ease as the enumeration does ("OutBack").
BOOST_DESCRIBE_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
                    InOutCubic, InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo,
                    InOutExpo, InCirc, OutCirc, InOutCirc, InBack, OutBack, InOutBack, InElastic, OutElastic,
                    InOutElastic, InBounce, OutBounce, InOutBounce)

class ContentDatabase;
class KindRegistry;
// The forward declaration is enough to declare the check below; code that calls it and uses the
// returned vector needs the full type.
struct ContentError;

// With the starting values a copy begins to turn 0.3 s after the card has appeared and is done at
// 0.3 + 2 × 0.2 = 0.7 s. The first half speeds up and the second slows down, so the turn is
// fastest at the middle, where the two halves meet.
struct CardPackFlowData {
    Ease flipInEase = Ease::InQuad;
    Ease flipOutEase = Ease::OutQuad;
    float flipDelay = 0.3f;      // after the card has appeared, before a copy turns into its material
    float flipDuration = 0.2f;   // each half of the turn
    float completeDelay = 0.5f;  // before a shown card counts as complete
    float nextDrawDelay = 0.1f;  // between a card leaving and the next pack
};
// A field missing from such a list still compiles and keeps its default, but reflection cannot see
// it; a listed name the struct lacks does not compile. The first, empty parentheses say that there
// are no bases. The listing has to stand in the same namespace as its struct.
BOOST_DESCRIBE_STRUCT(CardPackFlowData, (),
                      (flipInEase, flipOutEase, flipDelay, flipDuration, completeDelay, nextDrawDelay))

struct CardPackArtData {
    // A config has one art block, so these sprites are shared by its skins of every rarity; a
    // change here shows in all of them.
    SpriteName chargeStreakSprite, chargeDotSprite, lineSprite, sparkSprite, flashSprite, raysSprite,
        bigStarSprite, smallStarSprite;
    float chargeStreakPixelsPerUnit = 2;
    float linePixelsPerUnit = 3;
    // A scale of 1 is neutral. This flashScale is a different field from the one in
    // CardRevealExplosionData, which starts at 4.5; the two live in unrelated records and do not
    // override each other.
    float chargeDotScale = 1, sparkScale = 1, flashScale = 1, raysScale = 1, bigStarScale = 1,
          smallStarScale = 1;
    bool rotateChargeDots = false, rotateSparks = false;
};
BOOST_DESCRIBE_STRUCT(CardPackArtData, (),
                      (chargeStreakSprite, chargeDotSprite, lineSprite, sparkSprite, flashSprite, raysSprite,
                       bigStarSprite, smallStarSprite, chargeStreakPixelsPerUnit, linePixelsPerUnit,
                       chargeDotScale, sparkScale, flashScale, raysScale, bigStarScale, smallStarScale,
                       rotateChargeDots, rotateSparks))

// The pack skin, by group.
struct CardPackLookData {
    // The key GetPackSkin compares. A skin that leaves it out counts as COMMON, and if another
    // COMMON skin stands earlier in the list, that one is found instead.
    RarityType rarity = RarityType::COMMON;
    SpriteName centerSprite, upSprite, downSprite;
    Color glowColor = Color::White();
    Color spotColor = Color::White();
    Color chargeColor = Color::White();
};
BOOST_DESCRIBE_STRUCT(CardPackLookData, (),
                      (rarity, centerSprite, upSprite, downSprite, glowColor, spotColor, chargeColor))

struct CardPackDropData {
    // The three landing scales nearly keep the pack's area: 1.08 × 0.92 = 0.994, 0.96 × 1.045 =
    // 1.003 and 1.02 × 0.985 = 1.005. When one axis is changed, the other should move the opposite
    // way to keep that. The drop stretch does enlarge it, by 0.957 × 1.165 = 1.115.
    glm::vec3 dropStretch{0.957f, 1.165f, 1};
    glm::vec3 landSquash{1.08f, 0.92f, 1};
    glm::vec3 landStretch{0.96f, 1.045f, 1};
    glm::vec3 landSettleSquash{1.02f, 0.985f, 1};
    Ease dropFallEase = Ease::InQuad, dropReboundEase = Ease::OutSine, dropSettleEase = Ease::InOutSine,
         landSquashEase = Ease::OutQuad, landStretchEase = Ease::InOutSine, landRecoverEase = Ease::OutSine;
    // The heights swing round the resting place by less each time: up 45 from 9 to 54, down 20 to
    // 34, then up 4.6 to 38.6. Changing one of them alone can break that decay.
    float dropStartY = 1406.7f, dropLandY = 9, dropReboundY = 54, dropSettleY = 34, dropRestY = 38.6f;
    // The four drop phases add up to 0.3 + 0.17 + 0.15 + 0.18 = 0.8 s, which equals the starting
    // shakeStartTime. The four landing phases add up to 0.07 + 0.15 + 0.13 + 0.15 = 0.5 s, the
    // same as the drop phases after the fall. Lengthening one phase therefore calls for a look at
    // the other chain and at the shake's start.
    float dropFallDuration = 0.3f, dropReboundDuration = 0.17f, dropSettleDuration = 0.15f,
          dropRestDuration = 0.18f, landSquashDuration = 0.07f, landStretchDuration = 0.15f,
          landSettleSquashDuration = 0.13f, landRecoverDuration = 0.15f;
};
BOOST_DESCRIBE_STRUCT(CardPackDropData, (),
                      (dropStretch, landSquash, landStretch, landSettleSquash, dropFallEase, dropReboundEase,
                       dropSettleEase, landSquashEase, landStretchEase, landRecoverEase, dropStartY,
                       dropLandY, dropReboundY, dropSettleY, dropRestY, dropFallDuration, dropReboundDuration,
                       dropSettleDuration, dropRestDuration, landSquashDuration, landStretchDuration,
                       landSettleSquashDuration, landRecoverDuration))

struct CardPackShakeData {
    SoundData shakeSfx;
    Ease shakeEase = Ease::OutQuad;
    // At the starting values a burst is 10 steps of 0.05 s, or 0.5 s; a growth of 0 adds no steps.
    int shakeBursts = 1, shakeStepsPerBurst = 10, shakeStepsGrowth = 0;
    // A speedup of 1 and a punch of 0 are neutral, so the punch durations matter only once
    // burstPunch is set.
    float shakeStartTime = 0.8f, shakeRestY = -0.9f, shakeStartAngle = 1, shakeMaxAngle = 5,
          shakeStepDuration = 0.05f, shakeSpeedup = 1, shakePause = 0.2f, shakePauseSettleDuration = 0.08f,
          shakeKickAngle = 6, shakeSettleAngle = 5, shakeSettleDuration = 0.033f, shakeSfxInterval = 0.45f,
          shakeSfxMinRemaining = 0.3f, burstPunch = 0, punchInDuration = 0.06f, punchOutDuration = 0.14f,
          glowFadeDuration = 0.25f;
    // The fade takes from 0.667 to 0.967 s, so on the clock of shakeStartTime it begins before the
    // shake at 0.8 s and ends after it has started.
    float spotFadeStartTime = 0.667f, spotFadeInDuration = 0.3f, spotBurstScale = 1.8f,
          spotBurstDuration = 0.333f;
};
BOOST_DESCRIBE_STRUCT(CardPackShakeData, (),
                      (shakeSfx, shakeEase, shakeBursts, shakeStepsPerBurst, shakeStepsGrowth, shakeStartTime,
                       shakeRestY, shakeStartAngle, shakeMaxAngle, shakeStepDuration, shakeSpeedup,
                       shakePause, shakePauseSettleDuration, shakeKickAngle, shakeSettleAngle,
                       shakeSettleDuration, shakeSfxInterval, shakeSfxMinRemaining, burstPunch,
                       punchInDuration, punchOutDuration, glowFadeDuration, spotFadeStartTime,
                       spotFadeInDuration, spotBurstScale, spotBurstDuration))

struct CardPackSplitData {
    // All ones means no deformation, so splitStretchDuration passes without a change of shape
    // until a skin sets another scale.
    glm::vec3 splitSquash{1, 1, 1};
    // The upper piece travels by (-90.6, 387.1) and the lower by (-87.4, -376.1): they part
    // vertically while both drift to the left.
    glm::vec2 upPieceStart{0, 70.7f}, upPieceEnd{-90.6f, 457.8f}, downPieceStart{0, -94},
        downPieceEnd{-87.4f, -470.1f};
    Ease splitSquashEase = Ease::InCubic, pieceFlyEase = Ease::OutQuad;
    // Counted from one moment, the flight ends at 0.3 s, the fade at 0.167 + 0.167 = 0.334 s and
    // the shrink at 0.117 + 0.3 = 0.417 s. The piece is thus gone from sight before it reaches its
    // smallest scale. The two angles have opposite signs, so the pieces turn opposite ways.
    float splitStretchDuration = 0.067f, pieceFlyScale = 1, pieceFlyDuration = 0.3f,
          pieceRotateDuration = 0.183f, upPieceAngle = 13, downPieceAngle = -11.1f, pieceShrinkDelay = 0.117f,
          pieceShrinkDuration = 0.3f, pieceShrinkScale = 0.6f, pieceFadeDelay = 0.167f,
          pieceFadeDuration = 0.167f;
};
BOOST_DESCRIBE_STRUCT(CardPackSplitData, (),
                      (splitSquash, upPieceStart, upPieceEnd, downPieceStart, downPieceEnd, splitSquashEase,
                       pieceFlyEase, splitStretchDuration, pieceFlyScale, pieceFlyDuration,
                       pieceRotateDuration, upPieceAngle, downPieceAngle, pieceShrinkDelay,
                       pieceShrinkDuration, pieceShrinkScale, pieceFadeDelay, pieceFadeDuration))

struct CardPackChargeData {
    Ease chargeStreakHeadEase = Ease::OutQuad, chargeStreakTailEase = Ease::InQuad;
    int chargeFromBurst = 0;
    // A streak every 0.05 s that lives 0.35 s means about seven at once. The start radius is
    // larger than the end radius, so they run inward, over 310 units. Steps of 137.5 degrees give
    // the directions 0, 137.5, 275 and 52.5, which keeps successive streaks well apart; a
    // direction first recurs after 144 steps.
    float chargeStreakInterval = 0.05f, chargeStreakLifetime = 0.35f, chargeStreakStartRadius = 380,
          chargeStreakEndRadius = 70, chargeStreakThickness = 20, chargeStreakFadeInDuration = 0,
          chargeStreakLengthScale = 1, chargeAngleStep = 137.5f, chargeAngleGridStep = 0;
    // Off in a new asset, so a file that wants the charge has to name this flag as well as any
    // numbers it changes.
    bool hasCharge = false;
    Ease chargeDotEase = Ease::OutQuad;
    // Ten dots a second living 0.2 to 0.7 s make roughly two to seven at once. The smallest spawn
    // radius, 420, stays above the largest end radius, 150, so that every dot moves inward. Each
    // minimum must stay at or below its maximum; the content check looks at rarities and not at
    // these ranges.
    float chargeDotRate = 10, chargeDotAngleOffset = 0, chargeDotMinSpawnRadius = 420,
          chargeDotMaxSpawnRadius = 600, chargeDotMaxEndRadius = 150, chargeDotMinLifetime = 0.2f,
          chargeDotMaxLifetime = 0.7f, chargeDotMinSize = 21, chargeDotMaxSize = 31.5f;
    Ease chargeAccelerationEase = Ease::InQuad;
    // Factors of 1 leave lifetime and interval unchanged to the end, whatever the acceleration
    // ease. A lifetime factor of 0.5 would take the streaks' 0.35 s down to 0.175 s.
    float chargeEndLifetimeFactor = 1, chargeEndIntervalFactor = 1;
    Ease chargeSpinEase = Ease::InQuad;
    float chargeSpinDegrees = 0, chargeSpiralAngle = 0;
};
BOOST_DESCRIBE_STRUCT(CardPackChargeData, (),
                      (chargeStreakHeadEase, chargeStreakTailEase, chargeFromBurst, chargeStreakInterval,
                       chargeStreakLifetime, chargeStreakStartRadius, chargeStreakEndRadius,
                       chargeStreakThickness, chargeStreakFadeInDuration, chargeStreakLengthScale,
                       chargeAngleStep, chargeAngleGridStep, hasCharge, chargeDotEase, chargeDotRate,
                       chargeDotAngleOffset, chargeDotMinSpawnRadius, chargeDotMaxSpawnRadius,
                       chargeDotMaxEndRadius, chargeDotMinLifetime, chargeDotMaxLifetime, chargeDotMinSize,
                       chargeDotMaxSize, chargeAccelerationEase, chargeEndLifetimeFactor,
                       chargeEndIntervalFactor, chargeSpinEase, chargeSpinDegrees, chargeSpiralAngle))

struct CardPackImpactData {
    // The starting amounts are all neutral: scales and zoom are 1, strength, glow size and tremble
    // are 0. The durations and the vibrato that are not zero have nothing to act on until a skin
    // raises an amount.
    Ease anticipationEase = Ease::OutQuad;
    float anticipationDuration = 0, anticipationHold = 0, anticipationScale = 1, anticipationSpotScale = 1,
          anticipationGlowSize = 0, anticipationTremble = 0;
    float impactShakeStrength = 0, impactShakeDuration = 0.3f;
    int impactShakeVibrato = 20;
    float impactDelay = 0, impactZoom = 1, impactZoomInDuration = 0.06f, impactZoomOutDuration = 0.3f;
};
BOOST_DESCRIBE_STRUCT(CardPackImpactData, (),
                      (anticipationEase, anticipationDuration, anticipationHold, anticipationScale,
                       anticipationSpotScale, anticipationGlowSize, anticipationTremble, impactShakeStrength,
                       impactShakeDuration, impactShakeVibrato, impactDelay, impactZoom, impactZoomInDuration,
                       impactZoomOutDuration))

struct CardPackSkinData : CardPackLookData,
                          CardPackDropData,
                          CardPackShakeData,
                          CardPackSplitData,
                          CardPackChargeData,
                          CardPackImpactData {};
// The skin has no members of its own, so its fields are reached through the described bases. A new
// group has to be added both to the inheritance list and here. Field names must stay unique across
// the groups, since a name found in two bases is ambiguous when read through the skin.
BOOST_DESCRIBE_STRUCT(CardPackSkinData,
                      (CardPackLookData, CardPackDropData, CardPackShakeData, CardPackSplitData,
                       CardPackChargeData, CardPackImpactData),
                      ())

// The card skin, by group.
struct CardRevealLookData {
    // The key GetCardSkin compares; it is the card's rarity and is looked up apart from the
    // pack's.
    RarityType rarity = RarityType::COMMON;
    Color spotColor = Color::White();
    Color effectColor = Color::White();
    Color frameShadowColor = Color::White();
    float frameShadowSize = 40, frameShadowSpread = 0.37f, raysRotationPeriod = 5;
    // A new skin shows the glow alone; the frame shadow and the rays have to be turned on by name.
    bool hasGlow = true, hasFrameShadow = false, hasRays = false;
    float cardScale = 1;
    Ease appearPeakEase = Ease::OutQuad, appearSettleEase = Ease::InOutQuad;
    // The scale goes from 0.8 up to 1.3, down to 0.95 and up to 1.02 before it settles. These four
    // steps take 0.167 + 0.333 + 0.25 + 0.25 = 1 s, which leaves 0.5 s of appearDuration; longer
    // steps must still fit in it.
    float appearDuration = 1.5f, appearStartScale = 0.8f, appearPeakScale = 1.3f, appearPeakDuration = 0.167f,
          appearDipScale = 0.95f, appearDipDuration = 0.333f, appearReboundScale = 1.02f,
          appearReboundDuration = 0.25f, appearSettleDuration = 0.25f, glowFadeInDuration = 0.333f;
    Ease appearDropEase = Ease::InQuad, appearSpinEase = Ease::OutCubic;
    // Height and both spins start at 0, so the drop, the turn and the rays' intro do not show
    // until a skin gives them an amount, though their durations are already set.
    float appearDropHeight = 0, appearDropDuration = 0.25f, appearSpinY = 0, appearSpinDuration = 0.5f,
          raysIntroSpin = 0, raysIntroDuration = 0.8f;
    // The flare crosses 240 units on both axes, a path at 45 degrees that agrees with flareAngle.
    // Moving one end off the diagonal calls for a new angle.
    glm::vec2 flareStartPosition{-120, -120}, flareEndPosition{120, 120};
    Ease flareEase = Ease::InOutQuad;
    float flareAngle = 45, flareSweepDelay = 0.75f, flareSweepDuration = 0.867f;
    Ease idleEase = Ease::InOutSine;
    // This is half of the cycle, so a full one takes 2 s.
    float idleOffsetY = 25, idleHalfPeriod = 1;
    Ease disappearGrowEase = Ease::OutQuad, disappearShrinkEase = Ease::InBack;
    // The grow and the shrink take 0.18 s each, 0.36 s together. InBack first pulls the opposite
    // way, so the card swells slightly past the 1.2 peak before it shrinks.
    float disappearPeakScale = 1.2f, disappearHalfDuration = 0.18f;
};
BOOST_DESCRIBE_STRUCT(CardRevealLookData, (),
                      (rarity, spotColor, effectColor, frameShadowColor, frameShadowSize, frameShadowSpread,
                       raysRotationPeriod, hasGlow, hasFrameShadow, hasRays, cardScale, appearPeakEase,
                       appearSettleEase, appearDuration, appearStartScale, appearPeakScale,
                       appearPeakDuration, appearDipScale, appearDipDuration, appearReboundScale,
                       appearReboundDuration, appearSettleDuration, glowFadeInDuration, appearDropEase,
                       appearSpinEase, appearDropHeight, appearDropDuration, appearSpinY, appearSpinDuration,
                       raysIntroSpin, raysIntroDuration, flareStartPosition, flareEndPosition, flareEase,
                       flareAngle, flareSweepDelay, flareSweepDuration, idleEase, idleOffsetY, idleHalfPeriod,
                       disappearGrowEase, disappearShrinkEase, disappearPeakScale, disappearHalfDuration))

struct CardRevealExplosionData {
    Ease lineHeadEase = Ease::OutQuad, lineTailEase = Ease::InQuad;
    int explosionLineCount = 5, explosionWaves = 1;
    // The factors multiply the start radius: lines begin between 120 × 0.85 = 102 and 120 × 1.1 =
    // 132 units. The wave values matter only when explosionWaves is above 1.
    float explosionStartDelay = 0.2f, lineStartRadius = 120, lineMinRadiusFactor = 0.85f,
          lineMaxRadiusFactor = 1.1f, lineMinTravel = 160, lineMaxTravel = 240, lineThickness = 20,
          lineMinThicknessFactor = 0.7f, lineLifetime = 0.5f, lineAngleJitter = 10, waveDelay = 0.12f,
          waveTravelGrowth = 0.25f, waveThicknessFalloff = 0.8f;
    Ease sparkMoveEase = Ease::OutQuad;
    // Zero leaves the sparks out. With a count set, the longest-lived and latest spark is gone
    // 0.08 + 0.45 = 0.53 s after the sparks begin.
    int sparkCount = 0;
    float sparkRadius = 240, sparkMinRadiusFactor = 0.45f, sparkTravelDistance = 50, sparkMinSize = 15.4f,
          sparkMaxSize = 28.6f, sparkMinLifetime = 0.3f, sparkMaxLifetime = 0.45f, sparkMaxDelay = 0.08f,
          sparkShrinkStart = 0.51f;
    Ease flashGrowEase = Ease::OutQuad;
    // The flash grows for 0.4 s of its 0.7 s life, leaving 0.3 s at full size; the growth must not
    // outlast the life.
    float flashStartDelay = 0.1f, flashStartScale = 2.3f, flashScale = 4.5f, flashGrowDuration = 0.4f,
          flashLifetime = 0.7f, flashAlpha = 0.545f;
    bool hasFlash = false;
    Color burstGlowColor{0.988f, 0.886f, 0.337f, 0.8f};
    // The start factor is relative to burstGlowScale, so the glow opens at 1.4 × 0.6 = 0.84. It is
    // over at 0.05 + 0.12 + 0.6 = 0.77 s.
    float burstGlowStartDelay = 0.05f, burstGlowStartScaleFactor = 0.6f, burstGlowScale = 1.4f,
          burstGlowInDuration = 0.12f, burstGlowFadeDuration = 0.6f;
    bool hasBurstGlow = false;
};
BOOST_DESCRIBE_STRUCT(CardRevealExplosionData, (),
                      (lineHeadEase, lineTailEase, explosionLineCount, explosionWaves, explosionStartDelay,
                       lineStartRadius, lineMinRadiusFactor, lineMaxRadiusFactor, lineMinTravel,
                       lineMaxTravel, lineThickness, lineMinThicknessFactor, lineLifetime, lineAngleJitter,
                       waveDelay, waveTravelGrowth, waveThicknessFalloff, sparkMoveEase, sparkCount,
                       sparkRadius, sparkMinRadiusFactor, sparkTravelDistance, sparkMinSize, sparkMaxSize,
                       sparkMinLifetime, sparkMaxLifetime, sparkMaxDelay, sparkShrinkStart, flashGrowEase,
                       flashStartDelay, flashStartScale, flashScale, flashGrowDuration, flashLifetime,
                       flashAlpha, hasFlash, burstGlowColor, burstGlowStartDelay, burstGlowStartScaleFactor,
                       burstGlowScale, burstGlowInDuration, burstGlowFadeDuration, hasBurstGlow))

struct CardRevealStarsData {
    Color bigStarColor = Color::White();
    Color bigStarGlowColor = Color::White();
    int bigStarCount = 3;
    // Showing is finished 0.083 + 0.167 = 0.25 s after its cue, and hiding 0.333 + 0.167 = 0.5 s
    // after its own.
    float bigStarGlowSize = 9.9f, bigStarGlowSpread = 0.887f, starsShowDelay = 0.083f,
          starsShowDuration = 0.167f, starsHideDelay = 0.333f, starsHideDuration = 0.167f;
    bool hasStars = true, hasSmallStars = false;
    Ease bigStarEase = Ease::InOutSine;
    float bigStarMinScale = 0.88f, bigStarGrowDuration = 0.8f, bigStarShrinkDuration = 0.8f,
          bigStarPhaseStep = 0.25f;
    Ease smallStarEase = Ease::InOutSine;
    // The fade's 0.2 s delay and 0.4 s length add up to the 0.6 s shrink, so both end together;
    // change the three as a set.
    float smallStarGrowDuration = 0.5f, smallStarPulseScale = 0.85f, smallStarPulseDuration = 0.4f,
          smallStarShrinkDuration = 0.6f, smallStarFadeDelay = 0.2f, smallStarFadeDuration = 0.4f,
          smallStarHiddenDuration = 0.6f, smallStarPhaseStep = 0.3f;
    // Zero angle, period and distance stand for no wobble, spin or float. The spin period has to
    // be tested for zero before anything is divided by it.
    float bigStarWobbleAngle = 0, bigStarWobbleDuration = 0.6f, bigStarSpinPeriod = 0,
          bigStarFloatDistance = 0, bigStarFloatDuration = 0.9f;
    // Component by component the outer radius exceeds the inner one by 75 and 80 units; it must
    // stay larger, or the ring between them vanishes.
    glm::vec2 bigStarSpawnInnerRadius{140, 160}, bigStarSpawnOuterRadius{215, 240};
    Ease bigStarAppearEase = Ease::InOutSine, bigStarDisappearEase = Ease::InOutSine;
    // One twinkle takes 0.5 + 0.8 + 0.6 + 0.6 = 2.5 s. A larger bigStarMinDistance or star count
    // leaves less free room in the spawn ring.
    float bigStarAppearDuration = 0.5f, bigStarVisibleDuration = 0.8f, bigStarDisappearDuration = 0.6f,
          bigStarHiddenDuration = 0.6f, bigStarTwinklePulseScale = 0.85f, bigStarTwinkleScale = 1,
          bigStarMinDistance = 70;
    bool bigStarTwinkle = false, bigStarKeepPosition = false;
};
BOOST_DESCRIBE_STRUCT(CardRevealStarsData, (),
                      (bigStarColor, bigStarGlowColor, bigStarCount, bigStarGlowSize, bigStarGlowSpread,
                       starsShowDelay, starsShowDuration, starsHideDelay, starsHideDuration, hasStars,
                       hasSmallStars, bigStarEase, bigStarMinScale, bigStarGrowDuration,
                       bigStarShrinkDuration, bigStarPhaseStep, smallStarEase, smallStarGrowDuration,
                       smallStarPulseScale, smallStarPulseDuration, smallStarShrinkDuration,
                       smallStarFadeDelay, smallStarFadeDuration, smallStarHiddenDuration, smallStarPhaseStep,
                       bigStarWobbleAngle, bigStarWobbleDuration, bigStarSpinPeriod, bigStarFloatDistance,
                       bigStarFloatDuration, bigStarSpawnInnerRadius, bigStarSpawnOuterRadius,
                       bigStarAppearEase, bigStarDisappearEase, bigStarAppearDuration, bigStarVisibleDuration,
                       bigStarDisappearDuration, bigStarHiddenDuration, bigStarTwinklePulseScale,
                       bigStarTwinkleScale, bigStarMinDistance, bigStarTwinkle, bigStarKeepPosition))

struct CardRevealFireData {
    int ringDotCount = 0, ringWaves = 1;
    float ringDelay = 0, ringWaveDelay = 0.1f, ringStartRadius = 120, ringEndRadius = 420,
          ringLifetime = 0.45f, ringDotSize = 22;
    // Both colours are fully opaque, so a blend from the first to the second changes the hue
    // without fading the fire.
    Color fireStartColor{1, 0.85f, 0.3f, 1};
    Color fireEndColor{0.95f, 0.3f, 0.2f, 1};
    glm::vec2 fireRadius{150, 180};
    // Counts of zero leave out the flames and embers whatever the values below say.
    int flameCount = 0, emberCount = 0;
    // An ember born at the very end of the 1 s fire can live 1.1 s more, so the last one may go
    // out 2.1 s after the fire starts.
    float fireStartDelay = 0, fireDuration = 1, flameMinRise = 160, flameMaxRise = 300, flameThickness = 26,
          flameMinLifetime = 0.35f, flameMaxLifetime = 0.6f, emberMinRise = 200, emberMaxRise = 420,
          emberSway = 40, emberMinSize = 10, emberMaxSize = 22, emberMinLifetime = 0.6f,
          emberMaxLifetime = 1.1f;
};
BOOST_DESCRIBE_STRUCT(CardRevealFireData, (),
                      (ringDotCount, ringWaves, ringDelay, ringWaveDelay, ringStartRadius, ringEndRadius,
                       ringLifetime, ringDotSize, fireStartColor, fireEndColor, fireRadius, flameCount,
                       emberCount, fireStartDelay, fireDuration, flameMinRise, flameMaxRise, flameThickness,
                       flameMinLifetime, flameMaxLifetime, emberMinRise, emberMaxRise, emberSway,
                       emberMinSize, emberMaxSize, emberMinLifetime, emberMaxLifetime))

struct CardRevealSkinData : CardRevealLookData,
                            CardRevealExplosionData,
                            CardRevealStarsData,
                            CardRevealFireData {};
// As with the pack skin, a new group belongs both in the inheritance list and in this one.
BOOST_DESCRIBE_STRUCT(CardRevealSkinData,
                      (CardRevealLookData, CardRevealExplosionData, CardRevealStarsData, CardRevealFireData),
                      ())

class CardPackAnimationConfig {
  public:
    // Assets are named with this prefix before their variation label.
    static constexpr const char* CONFIG_NAME_PREFIX = "Config_CardPackAnimation_";

    const std::string& Guid() const { return _guid; }
    // The asset's name, which the preview shows without its prefix.
    const std::string& Name() const { return _name; }
    const CardPackFlowData& Flow() const { return _flow; }
    const CardPackArtData& Art() const { return _art; }
    const std::string& Notes() const { return _notes; }
    const std::vector<CardPackSkinData>& PackSkins() const { return _packSkins; }
    const std::vector<CardRevealSkinData>& CardSkins() const { return _cardSkins; }

    // The first skin of the rarity; the content check holds every shipped config to a skin per rarity,
    // and a missing one falls back to the first skin of the list (a default skin when it is empty).
    const CardPackSkinData& GetPackSkin(RarityType rarity) const;
    const CardRevealSkinData& GetCardSkin(RarityType rarity) const;

  private:
    std::string _guid;
    std::string _name;
    std::string _notes;
    // Order counts: the first skin of a rarity is the one found, and the first of the list stands
    // in for a missing rarity.
    std::vector<CardPackSkinData> _packSkins;
    std::vector<CardRevealSkinData> _cardSkins;
    CardPackFlowData _flow;
    CardPackArtData _art;
    // Placed inside the class so that reflection can reach the private fields. The three empty
    // lists are the bases, the public and the protected members.
    BOOST_DESCRIBE_CLASS(CardPackAnimationConfig, (), (), (),
                         (_guid, _name, _notes, _packSkins, _cardSkins, _flow, _art))
};

void RegisterCardPackAnimationKinds(KindRegistry& kinds);
// Every config holds a pack skin and a card skin of every rarity.
std::vector<ContentError> CheckCardPackAnimationRules(const ContentDatabase& content);

}  // namespace quorvane
