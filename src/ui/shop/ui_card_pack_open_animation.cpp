/*
 * Builds the opening of a card pack as one timeline of tweens and callbacks placed at absolute
 * times. UICardPackOpenAnimation::Play resets the view, reads the skin for the pack's rarity and
 * lays out the drop, the shake bursts, the anticipation, the split into two halves and the impact;
 * onSplit is called at the split. BuildShake returns the times on which the later phases hang.
 * UICardPackChargeEffect adds a nested sequence of pooled streaks and dots that runs up to the
 * split. Because pooled and reused nodes keep their last state, each run sets every value it
 * animates back to its start.
 */
#include "ui/shop/ui_card_pack_open_animation.h"

#include "core/sound/audio_service.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_runner.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/shadow.h"
#include "ui/shop/ui_line_streak.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace quorvane {
namespace {

constexpr float kTurn = 360.0f;

// A unit vector, counted counterclockwise from the right: 0 gives (1, 0) and 90 gives (0, 1).
glm::vec2 Direction(float degrees) {
    const float radians = glm::radians(degrees);
    return {std::cos(radians), std::sin(radians)};
}

// Rotates counterclockwise: (1, 0) turned by 90 becomes (0, 1).
glm::vec2 Turned(glm::vec2 v, float degrees) {
    const float c = std::cos(glm::radians(degrees)), s = std::sin(glm::radians(degrees));
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Moves in the plane and keeps the node's depth.
void Place(Node& node, glm::vec2 position) {
    node.SetLocalPosition({position, node.LocalPosition().z});
}

glm::quat Roll(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1));
}

// The tolerance grows with the value but is at least 1e-6, enough to absorb rounding in an
// authored 1.
bool NearlyOne(float value) {
    return std::abs(value - 1.0f) <= 1e-6f * std::max(1.0f, std::abs(value));
}

bool NearlyEqual(float a, float b) {
    return std::abs(a - b) <= 1e-6f * std::max({1.0f, std::abs(a), std::abs(b)});
}

// Angles from `first`, `step` apart, shuffled bag by bag until there are `count`; a bag never starts
// with the angle the last one ended on.
std::vector<float> ShuffledGrid(float first, float step, std::size_t count, TweenRandom& random) {
    std::vector<float> angles;
    // The step must be above 0, which the caller checks. At least one slot is kept even for a step
    // far above 360, since an empty bag would make the loop below run forever.
    const int slots = std::max(1, static_cast<int>(std::nearbyint(kTurn / step)));
    // Whole bags are added, so the result can be longer than asked: a step of 90 and a count of 6
    // give two bags of 4, or 8 angles. Callers read just the first `count`.
    while (angles.size() < count) {
        std::vector<float> bag;
        for (int i = 0; i < slots; ++i)
            bag.push_back(first + static_cast<float>(i) * step);
        for (int i = slots - 1; i > 0; --i) {
            // A Fisher-Yates shuffle. The random value can reach its upper bound i + 1, so the
            // index is capped at i to stay inside the part still to be shuffled.
            const int j = std::min(i, static_cast<int>(random.Range(0, static_cast<float>(i + 1))));
            std::swap(bag[static_cast<std::size_t>(i)], bag[static_cast<std::size_t>(j)]);
        }
        // Swapping the ends is enough, because the angles within a bag differ. With a single slot
        // front and back are the same element, and the repeat stays.
        if (!angles.empty() && NearlyEqual(bag.front(), angles.back()))
            std::swap(bag.front(), bag.back());
        angles.insert(angles.end(), bag.begin(), bag.end());
    }
    return angles;
}

}  // namespace

// --- Charge ------------------------------------------------------------------------------------------

UICardPackChargeEffect::UICardPackChargeEffect(Parts parts)
    : _parts(std::move(parts)),
      _streaks(_parts.streakTemplate, _parts.makeStreak),
      _dots(_parts.dotTemplate, _parts.makeDot) {}

void UICardPackChargeEffect::ResetView() {
    _streaks.ForEach([](UILineStreak& streak) { streak.GetNode().SetActive(false); });
    _dots.ForEach([](Image& dot) { dot.GetNode().SetActive(false); });
}

// The most streaks that can be in flight at once: the longest lifetime over the shortest interval,
// plus one. A lifetime of 0.5 and an interval of 0.125 halved at the end give 0.5 / 0.0625 = 8, so
// 9. Play reuses streaks in rotation, and a smaller pool would restart one that is still flying.
std::size_t UICardPackChargeEffect::StreakPoolSize(const CardPackSkinData& s) {
    const float longest = s.chargeStreakLifetime * std::max(s.chargeEndLifetimeFactor, 1.0f);
    const float shortest =
        s.chargeStreakInterval * std::clamp(s.chargeEndIntervalFactor, MIN_INTERVAL_FACTOR, 1.0f);
    // Guards the division. With such an interval BuildStreakTimeline yields no streaks either.
    if (shortest <= 0)
        return 1;
    return static_cast<std::size_t>(std::ceil(longest / shortest)) + 1;
}

// Dots start at an even rate, so at most lifetime times rate overlap: 0.5 seconds at 20 a second
// gives 10, plus one to spare.
std::size_t UICardPackChargeEffect::DotPoolSize(const CardPackSkinData& s) {
    return static_cast<std::size_t>(std::ceil(std::max(0.0f, s.chargeDotMaxLifetime * s.chargeDotRate))) + 1;
}

void UICardPackChargeEffect::BuildStreakTimeline(const CardPackSkinData& s, float duration) {
    _streakSpawnTimes.clear();
    _streakLifetimes.clear();
    if (duration <= 0 || s.chargeStreakInterval <= 0)
        return;
    for (float at = 0;;) {
        const float p = std::clamp(EaseValue(s.chargeAccelerationEase, std::clamp(at / duration, 0.0f, 1.0f)),
                                   0.0f, 1.0f);
        const float life = s.chargeStreakLifetime * (1 + (s.chargeEndLifetimeFactor - 1) * p);
        // A streak that could not finish in time is not started, so the streaks are gone when the
        // charge ends.
        if (at + life > duration)
            break;
        _streakSpawnTimes.push_back(at);
        _streakLifetimes.push_back(life);
        // The floor on the factor must stay the one StreakPoolSize clamps to, or the pool could be
        // too small for the spacing used here.
        at += s.chargeStreakInterval * std::max(1 + (s.chargeEndIntervalFactor - 1) * p, MIN_INTERVAL_FACTOR);
    }
}

Sequence& UICardPackChargeEffect::Play(const CardPackSkinData& s, const CardPackArtData& art,
                                       float duration) {
    ResetView();
    TweenRunner& tweens = *GetScene().Service<TweenRunner>();
    TweenRandom& random = tweens.Random();
    _streaks.ForEach([&](UILineStreak& streak) {
        streak.SetSprite(art.chargeStreakSprite.name, art.chargeStreakPixelsPerUnit);
    });
    _dots.ForEach([&](Image& dot) { dot.SetSprite(art.chargeDotSprite.name); });
    BuildStreakTimeline(s, duration);
    Sequence& sequence = tweens.CreateSequence().SetTarget(*this);
    // Gives the sequence its full length even when nothing is spawned. The inserts below use
    // absolute times and do not depend on it.
    sequence.AppendInterval(std::max(duration, 0.0f));

    const std::size_t streakPool = StreakPoolSize(s);
    const std::size_t dotPool = DotPoolSize(s);
    // At a rate of 0 there are no dots, so the division by the rate further down is not reached.
    const std::size_t dotCount =
        duration > 0 ? static_cast<std::size_t>(std::floor(std::max(0.0f, s.chargeDotRate * duration))) : 0;

    // A random starting angle keeps repeated plays from looking alike.
    const float theta0 = random.Range(0, kTurn);
    std::vector<float> streakAngles, dotAngles;
    // On a grid, directions are spread evenly in random order, with the dots' grid offset from the
    // streaks'. Without one, streaks advance by a fixed step, such as 0, 100, 200 from the start,
    // and dots fly in from random directions.
    if (s.chargeAngleGridStep > 0) {
        streakAngles = ShuffledGrid(theta0, s.chargeAngleGridStep, _streakSpawnTimes.size(), random);
        dotAngles = ShuffledGrid(theta0 + s.chargeDotAngleOffset, s.chargeAngleGridStep, dotCount, random);
    } else {
        for (std::size_t k = 0; k < _streakSpawnTimes.size(); ++k)
            streakAngles.push_back(theta0 + s.chargeAngleStep * static_cast<float>(k));
        for (std::size_t j = 0; j < dotCount; ++j)
            dotAngles.push_back(random.Range(0, kTurn));
    }

    for (std::size_t k = 0; k < _streakSpawnTimes.size(); ++k) {
        UILineStreak& streak = _streaks.Get(k % streakPool);
        streak.SetSprite(art.chargeStreakSprite.name, art.chargeStreakPixelsPerUnit);
        const float at = _streakSpawnTimes[k], life = _streakLifetimes[k];
        const glm::vec2 u = Direction(streakAngles[k]);
        // The start is turned away from the end's direction, which makes the streaks swirl. For u
        // = (1, 0), a spiral angle of 90 and radii of 400 and 50, a streak runs from (0, 400) to
        // (50, 0). At angle 0 it runs along one ray.
        const glm::vec2 start = Turned(u, s.chargeSpiralAngle) * s.chargeStreakStartRadius;
        const glm::vec2 end = u * s.chargeStreakEndRadius;
        // The callbacks run long after this loop, so they capture plain pointers to pooled objects
        // by value and not the loop's locals by reference.
        Image* image = &streak.GetImage();
        Node* node = &streak.GetNode();
        const Color color = s.chargeColor;
        const bool fades = s.chargeStreakFadeInDuration > 0;
        // The alpha is cleared before the node is shown, so that a fading streak does not flash at
        // full color first.
        sequence.InsertCallback(at, [image, node, color, fades] {
            image->SetColor(fades ? color.WithAlpha(0) : color);
            node->SetActive(true);
        });
        sequence.Insert(at, streak.Play(start, end, s.chargeStreakThickness, life, s.chargeStreakLengthScale,
                                        s.chargeStreakHeadEase, s.chargeStreakTailEase));
        if (fades)
            sequence.Insert(at, tweens
                                    .Value<float>(0.0f, color.a, s.chargeStreakFadeInDuration,
                                                  [image](const float& a) { image->SetAlpha(a); })
                                    .SetEase(Ease::OutSine));
        sequence.InsertCallback(at + life, [node] { node->SetActive(false); });
    }

    for (std::size_t j = 0; j < dotCount; ++j) {
        Image& dot = _dots.Get(j % dotPool);
        dot.SetSprite(art.chargeDotSprite.name);
        // Evenly spaced: at 20 a second, dot 3 starts at 0.15. A dot started near the end can
        // outlive the duration, unlike a streak.
        const float at = static_cast<float>(j) / s.chargeDotRate;
        const glm::vec2 u = Direction(dotAngles[j]);
        // Start and end lie on the same ray, so a dot moves straight along it.
        const glm::vec2 start = u * random.Range(s.chargeDotMinSpawnRadius, s.chargeDotMaxSpawnRadius);
        const glm::vec2 end = u * random.Range(0, s.chargeDotMaxEndRadius);
        const float size = random.Range(s.chargeDotMinSize, s.chargeDotMaxSize) * art.chargeDotScale;
        const float roll = art.rotateChargeDots ? random.Range(0, kTurn) : 0.0f;
        const float life = random.Range(s.chargeDotMinLifetime, s.chargeDotMaxLifetime);
        Image* image = &dot;
        Node* node = &dot.GetNode();
        const Color color = s.chargeColor;
        // The image may come from an earlier dot, so its color, size, rotation, scale and position
        // are all set before it is shown.
        sequence.InsertCallback(at, [image, node, color, size, roll, start] {
            image->SetColor(color);
            if (auto* rect = node->GetComponent<RectTransform>())
                rect->SetSizeDelta({size, size});
            node->SetLocalRotation(Roll(roll));
            node->SetLocalScale(1.0f);
            Place(*node, start);
            node->SetActive(true);
        });
        sequence.Insert(at, tweens
                                .Value<float>(0.0f, 1.0f, life,
                                              [node, start, end](const float& t) {
                                                  // The clamp keeps an ease that overshoots from
                                                  // carrying the dot past its ends.
                                                  Place(*node,
                                                        start + (end - start) * std::clamp(t, 0.0f, 1.0f));
                                              })
                                .SetEase(s.chargeDotEase));
        sequence.InsertCallback(at + life, [node] { node->SetActive(false); });
    }
    return sequence;
}

// --- Pack --------------------------------------------------------------------------------------------

UICardPackOpenAnimation::UICardPackOpenAnimation(Parts parts, const CardPackAnimationConfig& config)
    : _parts(std::move(parts)),
      _config(&config),
      _sfxPlayer([](const SoundData& sound) { AudioService::PlaySfx(&sound); }),
      _glowBaseSize(_parts.glowShadow.Softness()) {
    // The resting pose is read once, at construction, so the target must be at rest then.
    // ResetView returns to it after a shake or zoom is cut short.
    if (_parts.impactShakeTarget != nullptr) {
        _impactShakeBasePosition = _parts.impactShakeTarget->LocalPosition();
        _impactShakeBaseScale = _parts.impactShakeTarget->LocalScale();
    }
}

void UICardPackOpenAnimation::ResetView() {
    // Killed first, or the running tweens would write over the values reset below.
    _sequence.Kill();
    _parts.container.SetActive(false);
    _parts.charge.ResetView();
    _parts.charge.GetNode().SetLocalRotation(Roll(0));
    _parts.spot.SetAlpha(0);
    if (Node* target = _parts.impactShakeTarget) {
        target->SetLocalPosition(_impactShakeBasePosition);
        target->SetLocalScale(_impactShakeBaseScale);
    }
}

// The glow's color comes from the skin, so Play sets _glowColor before it calls this.
void UICardPackOpenAnimation::SetGlowAlpha(float alpha) {
    _parts.outlineShadow.SetColor(Color::White().WithAlpha(alpha));
    _parts.glowShadow.SetColor(_glowColor.WithAlpha(alpha));
}

// One angle for each shake step of all bursts in order, growing evenly and switching sides. With 3
// bursts of 4 steps growing by 2, there are 4 + 6 + 8 = 18 steps. From 2 to 20 degrees they go 3,
// -4, 5, -6, then 7 at the start of the second burst, and end on -20.
std::vector<float> UICardPackOpenAnimation::ShakeAngles(const CardPackSkinData& s) {
    std::vector<float> angles;
    const int bursts = std::max(0, s.shakeBursts);
    const int totalSteps = s.shakeStepsPerBurst * bursts + s.shakeStepsGrowth * bursts * (bursts - 1) / 2;
    int firstStep = 0;
    for (int i = 0; i < bursts; ++i) {
        const int steps = s.shakeStepsPerBurst + i * s.shakeStepsGrowth;
        for (int k = 0; k < steps; ++k) {
            const float share =
                totalSteps > 0 ? std::clamp(static_cast<float>(firstStep + k + 1) / totalSteps, 0.0f, 1.0f)
                               : 1.0f;
            const float a = s.shakeStartAngle + share * (s.shakeMaxAngle - s.shakeStartAngle);
            // The side depends on the step within its burst, so every burst starts on the positive
            // side.
            angles.push_back(k % 2 == 0 ? a : -a);
        }
        firstStep += steps;
    }
    return angles;
}

// Gives the split's time without building a timeline, so it must follow the same arithmetic as
// BuildShake and Play. Start 0.5, two bursts of 4 steps of 0.1, pause 0.2 and speedup 0.5 give
// 0.9, then 1.1, then 1.3. A kick of 0.05 and a settle of 0.15 make 1.5, and an anticipation of
// 0.3 with a hold of 0.1 makes 1.9.
float UICardPackOpenAnimation::SplitTime(const CardPackSkinData& s) {
    float t = s.shakeStartTime, d = s.shakeStepDuration;
    const int bursts = std::max(0, s.shakeBursts);
    for (int i = 0; i < bursts; ++i) {
        t += d * static_cast<float>(s.shakeStepsPerBurst + i * s.shakeStepsGrowth);
        if (i + 1 < bursts) {
            t += s.shakePause;
            d *= s.shakeSpeedup;
        }
    }
    const float end = t + d + s.shakeSettleDuration;
    // Without an anticipation its hold is ignored too, as in Play.
    return s.anticipationDuration <= 0 ? end : end + s.anticipationDuration + s.anticipationHold;
}

// Adds the bursts, the closing kick and the settling, and reports when the charge starts and when
// the shake is over. With no bursts the loop is skipped, and the kick and settle still run.
UICardPackOpenAnimation::ShakeTimes UICardPackOpenAnimation::BuildShake(Sequence& sequence,
                                                                        TweenRunner& tweens,
                                                                        const CardPackSkinData& s) {
    Node& shake = _parts.shake;
    // Indexed below by a step counter that runs across bursts, so the step counts here and in
    // ShakeAngles have to agree.
    const std::vector<float> angles = ShakeAngles(s);
    const int bursts = std::max(0, s.shakeBursts);
    float t = s.shakeStartTime, d = s.shakeStepDuration;
    ShakeTimes times{0, t};
    std::size_t step = 0;
    for (int i = 0; i < bursts; ++i) {
        const int steps = s.shakeStepsPerBurst + i * s.shakeStepsGrowth;
        const float burst = d * static_cast<float>(steps);
        // Capped at the burst's length, so that one burst's glow is done before the next begins.
        const float glowLength = std::min(s.glowFadeDuration, burst);
        // A burst number past the end falls back to the last burst: 5 with three bursts means
        // index 2.
        if (i == std::min(s.chargeFromBurst, bursts - 1))
            times.chargeStart = t;
        for (int k = 0; k < steps; ++k, ++step)
            sequence.Insert(t + d * static_cast<float>(k),
                            tweens.Rotate(shake, {0, 0, angles[step]}, d).SetEase(s.shakeEase));
        // The glow rises by an equal share in each burst: with three, from 0 to 0.33, to 0.67 and
        // to 1.
        const float from = static_cast<float>(i) / bursts, to = static_cast<float>(i + 1) / bursts;
        sequence.Insert(
            t, tweens.Value<float>(from, to, glowLength, [this](const float& a) { SetGlowAlpha(a); }));
        // Each burst punches harder before returning to 1: a punch of 0.05 scales to 1.05, 1.1 and
        // 1.15.
        if (s.burstPunch > 0) {
            sequence.Insert(
                t, tweens.Scale(shake, 1 + s.burstPunch * static_cast<float>(i + 1), s.punchInDuration)
                       .SetEase(Ease::OutQuad));
            sequence.Insert(t + s.punchInDuration,
                            tweens.Scale(shake, 1.0f, s.punchOutDuration).SetEase(Ease::InOutQuad));
        }
        if (!s.shakeSfx.audioClip.IsEmpty()) {
            const SoundData sound = s.shakeSfx;
            // The sound is copied into the callback, while the player is looked up when the sound
            // plays, so a player changed midway takes effect.
            const auto play = [this, sound] { _sfxPlayer(sound); };
            sequence.InsertCallback(t, play);
            // Repeats the sound within the burst but not close to its end. A burst of 1 with an
            // interval of 0.25 and 0.3 to remain plays at 0, 0.25 and 0.5; 0.75 is past the limit
            // of 0.7.
            if (s.shakeSfxInterval > 0)
                for (int k = 1; static_cast<float>(k) * s.shakeSfxInterval < burst - s.shakeSfxMinRemaining;
                     ++k)
                    sequence.InsertCallback(t + static_cast<float>(k) * s.shakeSfxInterval, play);
        }
        t += burst;
        // The pause and the speedup come between bursts, not after the last, so the kick below
        // keeps the last burst's step time.
        if (i + 1 < bursts) {
            sequence.Insert(t, tweens.Rotate(shake, {0, 0, 0}, s.shakePauseSettleDuration));
            t += s.shakePause;
            d *= s.shakeSpeedup;
        }
    }
    sequence.Insert(t, tweens.Rotate(shake, {0, 0, s.shakeKickAngle}, d));
    sequence.Insert(t + d, tweens.Rotate(shake, {0, 0, s.shakeSettleAngle}, s.shakeSettleDuration));
    times.end = t + d + s.shakeSettleDuration;
    return times;
}

// Hides the whole pack and shows its two halves in the same callback, so no frame lacks both. The
// halves were set to their starting pose in Play.
void UICardPackOpenAnimation::Split(const std::function<void()>& onSplit) {
    if (!_parts.appearSfx.audioClip.IsEmpty())
        _sfxPlayer(_parts.appearSfx);
    _parts.center.GetNode().SetActive(false);
    _parts.up.GetNode().SetActive(true);
    _parts.down.GetNode().SetActive(true);
    if (onSplit)
        onSplit();
}

void UICardPackOpenAnimation::Play(RarityType packRarity, std::function<void()> onSplit) {
    // Makes it possible to call Play again at any moment, including in the middle of a run.
    ResetView();
    const CardPackSkinData& s = _config->GetPackSkin(packRarity);
    TweenRunner& tweens = *GetScene().Service<TweenRunner>();
    _parts.center.SetSprite(s.centerSprite.name);
    _parts.up.SetSprite(s.upSprite.name);
    _parts.down.SetSprite(s.downSprite.name);
    _glowColor = s.glowColor;
    _parts.spot.SetColor(s.spotColor);

    Node& container = _parts.container;
    Node& shake = _parts.shake;
    container.SetActive(true);
    Place(container, {0, s.dropStartY});
    container.SetLocalScale(s.dropStretch);
    shake.SetLocalRotation(Roll(0));
    shake.SetLocalScale(1.0f);
    _parts.center.GetNode().SetActive(true);
    // An earlier run may have left the glow widened by the anticipation.
    _parts.glowShadow.SetSoftness(_glowBaseSize);
    SetGlowAlpha(0);
    _parts.spot.SetAlpha(0);
    _parts.spot.GetNode().SetLocalScale(1.0f);
    const auto resetPiece = [](Image& piece, glm::vec2 start) {
        Node& node = piece.GetNode();
        node.SetActive(false);
        Place(node, start);
        node.SetLocalRotation(Roll(0));
        node.SetLocalScale(1.0f);
        piece.SetAlpha(1);
    };
    resetPiece(_parts.up, s.upPieceStart);
    resetPiece(_parts.down, s.downPieceStart);

    Sequence& sequence = tweens.CreateSequence().SetTarget(*this);
    // Kept so that ResetView can kill the timeline.
    _sequence = sequence;

    // Drop: the height and the squash run side by side.
    float at = 0;
    // Four moves laid end to end: fall, rebound, settle, rest. `at` is where the next one starts,
    // so durations of 0.3, 0.1 and 0.1 put the rest at 0.5.
    for (const auto& [y, duration, ease] :
         {std::tuple{s.dropLandY, s.dropFallDuration, s.dropFallEase},
          std::tuple{s.dropReboundY, s.dropReboundDuration, s.dropReboundEase},
          std::tuple{s.dropSettleY, s.dropSettleDuration, s.dropSettleEase},
          std::tuple{s.dropRestY, s.dropRestDuration, s.dropSettleEase}}) {
        sequence.Insert(at, tweens.Move(container, {0, y, 0}, duration).SetEase(ease));
        at += duration;
    }
    // The clock starts over for the scale. Its first step lasts as long as the fall, so the squash
    // begins exactly on landing.
    at = 0;
    for (const auto& [scale, duration, ease] :
         {std::tuple{glm::vec3(1.0f), s.dropFallDuration, s.dropFallEase},
          std::tuple{s.landSquash, s.landSquashDuration, s.landSquashEase},
          std::tuple{s.landStretch, s.landStretchDuration, s.landStretchEase},
          std::tuple{s.landSettleSquash, s.landSettleSquashDuration, s.landStretchEase},
          std::tuple{glm::vec3(1.0f), s.landRecoverDuration, s.landRecoverEase}}) {
        sequence.Insert(at, tweens.Scale(container, scale, duration).SetEase(ease));
        at += duration;
    }

    Image* spot = &_parts.spot;
    sequence.Insert(s.spotFadeStartTime, tweens.Value<float>(0.0f, s.spotColor.a, s.spotFadeInDuration,
                                                             [spot](const float& a) { spot->SetAlpha(a); }));

    const ShakeTimes shakeTimes = BuildShake(sequence, tweens, s);
    float split = shakeTimes.end;
    // The anticipation pushes the split back by its length and its hold. Without it the pack
    // splits as soon as the shake settles.
    if (s.anticipationDuration > 0) {
        const float e = shakeTimes.end, a = s.anticipationDuration;
        sequence.Insert(
            e, tweens.Scale(spot->GetNode(), s.anticipationSpotScale, a).SetEase(s.anticipationEase));
        Shadow* glow = &_parts.glowShadow;
        const float base = _glowBaseSize, grown = _glowBaseSize + s.anticipationGlowSize;
        sequence.Insert(
            e, tweens.Value<float>(base, grown, a, [glow](const float& size) { glow->SetSoftness(size); })
                   .SetEase(s.anticipationEase));
        sequence.Insert(e, tweens.Scale(shake, s.anticipationScale, a).SetEase(s.anticipationEase));
        sequence.Insert(e, tweens.Rotate(shake, {0, 0, 0}, a).SetEase(s.anticipationEase));
        sequence.Insert(
            e, tweens.Value<float>(s.spotColor.a, 1.0f, a, [spot](const float& v) { spot->SetAlpha(v); }));
        // The tremble fills the hold, after the shake node has been turned back to 0.
        if (s.anticipationTremble > 0 && s.anticipationHold > 0)
            sequence.Insert(e + a, tweens.ShakeRotation(shake, s.anticipationHold,
                                                        {0, 0, s.anticipationTremble}, 30, 90, false));
        split = e + a + s.anticipationHold;
    }

    // Build-up, from the first shake to the split.
    sequence.Insert(s.shakeStartTime, tweens.Move(container, {0, s.shakeRestY, 0}, split - s.shakeStartTime));
    // This works on the container while the bursts work on the shake node inside it, so both can
    // scale at once. The drop also moves the container, so a skin's drop should be over by
    // shakeStartTime.
    sequence.Insert(
        s.shakeStartTime,
        tweens.Scale(container, s.splitSquash, split - s.shakeStartTime).SetEase(s.splitSquashEase));

    // Shared so that copies of the timeline's callback refer to one function object.
    auto onSplitShared = std::make_shared<std::function<void()>>(std::move(onSplit));
    sequence.InsertCallback(split, [this, onSplitShared] { Split(*onSplitShared); });
    sequence.Insert(split, tweens.Scale(container, s.dropStretch, s.splitStretchDuration));
    sequence.Insert(split, tweens.Scale(spot->GetNode(), s.spotBurstScale, s.spotBurstDuration));
    sequence.Insert(split, tweens.Value<float>(s.spotColor.a, 0.0f, s.spotBurstDuration,
                                               [spot](const float& a) { spot->SetAlpha(a); }));
    for (const auto& [piece, end, angle] : {std::tuple{&_parts.up, s.upPieceEnd, s.upPieceAngle},
                                            std::tuple{&_parts.down, s.downPieceEnd, s.downPieceAngle}}) {
        Node& node = piece->GetNode();
        const glm::vec2 target = end * s.pieceFlyScale;
        sequence.Insert(split, tweens.Move(node, {target, 0}, s.pieceFlyDuration).SetEase(s.pieceFlyEase));
        sequence.Insert(split, tweens.Rotate(node, {0, 0, angle}, s.pieceRotateDuration));
        // Shrinking and fading have delays of their own, both counted from the split and not from
        // each other.
        sequence.Insert(split + s.pieceShrinkDelay,
                        tweens.Scale(node, s.pieceShrinkScale, s.pieceShrinkDuration));
        Image* image = piece;
        sequence.Insert(split + s.pieceFadeDelay,
                        tweens.Value<float>(1.0f, 0.0f, s.pieceFadeDuration,
                                            [image](const float& a) { image->SetAlpha(a); }));
    }

    if (s.hasCharge) {
        const float c = shakeTimes.chargeStart;
        // The charge ends with the split: one starting at 0.5 before a split at 1.9 lasts 1.4.
        const float length = split - c;
        sequence.Insert(c, _parts.charge.Play(s, _config->Art(), length));
        if (s.chargeSpinDegrees != 0)
            sequence.Insert(c, tweens.Rotate(_parts.charge.GetNode(), {0, 0, -s.chargeSpinDegrees}, length)
                                   .SetEase(s.chargeSpinEase));
    }

    if (Node* target = _parts.impactShakeTarget) {
        const float impact = split + s.impactDelay;
        if (s.impactShakeStrength > 0)
            sequence.Insert(impact, tweens.ShakePosition(*target, s.impactShakeDuration,
                                                         {s.impactShakeStrength, s.impactShakeStrength, 0},
                                                         s.impactShakeVibrato, 90, true));
        // A zoom of 1 would change nothing, so its tweens are left out.
        if (!NearlyOne(s.impactZoom)) {
            // The zoom multiplies the target's own resting scale, and the second tween returns to
            // that scale, not to 1.
            sequence.Insert(
                impact, tweens.Scale(*target, _impactShakeBaseScale * s.impactZoom, s.impactZoomInDuration)
                            .SetEase(Ease::OutQuad));
            sequence.Insert(impact + s.impactZoomInDuration,
                            tweens.Scale(*target, _impactShakeBaseScale, s.impactZoomOutDuration)
                                .SetEase(Ease::InOutQuad));
        }
    }
}

}  // namespace quorvane
