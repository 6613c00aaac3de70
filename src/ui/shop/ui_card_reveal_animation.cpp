/*
 * Runs the card half of a pack reveal: the card and its glow pop into place with optional drop and
 * spin, while an explosion, stars and rotating rays play around them. PlayAppear picks the skin
 * for the rarity, resets everything, builds the main timeline and starts the side effects, each on
 * its own tweens. The chosen skin is remembered, and PlayIdle and PlayDisappear read it later.
 * Tweens are kept in handles so that a reset can kill them before it puts nodes back. The effects
 * draw their streaks and sparks from pools, so each play must set up a reused item afresh.
 */
#include "ui/shop/ui_card_reveal_animation.h"

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_runner.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/shadow.h"
#include "ui/shop/ui_line_streak.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quorvane {
namespace {

// Angles are kept in degrees throughout and converted to radians only where a direction or
// quaternion is built.
constexpr float kTurn = 360.0f;

// Unit vector for an angle measured from the positive x axis: 0 gives (1, 0) and 90 gives (0, 1).
// Callers multiply it by a radius or travel distance, so the length of 1 matters.
glm::vec2 Direction(float degrees) {
    const float radians = glm::radians(degrees);
    return {std::cos(radians), std::sin(radians)};
}

float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

// Moves the node in x and y only. The current z is carried over, so animating a position does not
// disturb depth.
void Place(Node& node, glm::vec2 position) {
    node.SetLocalPosition({position, node.LocalPosition().z});
}

// Does nothing when the image's node has no RectTransform; the image then keeps its size.
void SetSquare(Image& image, float size) {
    if (auto* rect = image.GetNode().GetComponent<RectTransform>())
        rect->SetSizeDelta({size, size});
}

// A scale chain on one node, each step from where the last one ended.
void ScaleChain(Sequence& sequence, TweenRunner& tweens, Node& node, float at,
                std::initializer_list<std::tuple<float, float, Ease>> steps) {
    // The start time is advanced by each step's duration, so steps of 0.2, 0.1 and 0.1 starting at
    // 0 land at 0, 0.2 and 0.3. It is a by-value parameter, so two nodes given the same start run
    // in parallel.
    for (const auto& [to, duration, ease] : steps) {
        sequence.Insert(at, tweens.Scale(node, to, duration).SetEase(ease));
        at += duration;
    }
}

}  // namespace

// --- Explosion ---------------------------------------------------------------------------------------

UICardExplosionEffect::UICardExplosionEffect(Parts parts)
    : _parts(std::move(parts)),
      _lines(_parts.lineTemplate, _parts.makeLine),
      _sparks(_parts.sparkTemplate, _parts.makeSpark) {}

// The sequence is killed first, because its callbacks switch nodes on and would otherwise compete
// with the hiding below. Every pooled item is hidden, not just those used by the last play.
void UICardExplosionEffect::ResetView() {
    _sequence.Kill();
    _lines.ForEach([](UILineStreak& line) { line.GetNode().SetActive(false); });
    _sparks.ForEach([](Image& spark) { spark.GetNode().SetActive(false); });
    _parts.flash.GetNode().SetActive(false);
    _parts.burstGlow.GetNode().SetActive(false);
}

// Makes the node visible only between two times on the sequence. Items are prepared while hidden,
// so their start position and scale are not seen before their turn comes. The callbacks hold a raw
// pointer, so the node has to outlive the sequence.
void UICardExplosionEffect::Show(Sequence& sequence, Node& node, float from, float until) {
    Node* shown = &node;
    sequence.InsertCallback(from, [shown] { shown->SetActive(true); });
    sequence.InsertCallback(until, [shown] { shown->SetActive(false); });
}

// Sets up every item at once and inserts its motion at an absolute time in one sequence, so the
// parts overlap freely and a single Kill stops them all. All random values come from the runner's
// one generator, so reordering the draws changes the pattern a given generator state produces.
void UICardExplosionEffect::Play(const CardRevealSkinData& k, const CardPackArtData& art) {
    ResetView();
    TweenRunner& tweens = *GetScene().Service<TweenRunner>();
    TweenRandom& random = tweens.Random();
    Sequence& sequence = tweens.CreateSequence().SetTarget(*this);
    _sequence = sequence;

    // Line waves: each its own base angle; later waves travel further and are thinner.
    std::size_t line = 0;
    // Negative counts are treated as zero, and the loop condition also requires n above zero
    // because the angle step divides by it.
    const int n = std::max(0, k.explosionLineCount);
    for (int w = 0; w < std::max(0, k.explosionWaves) && n > 0; ++w) {
        const float start = k.explosionStartDelay + k.waveDelay * static_cast<float>(w);
        const float theta0 = random.Range(0, kTurn);
        for (int i = 0; i < n; ++i) {
            // The index keeps counting across waves and on into the flames, so no two effects of
            // one play share a streak.
            UILineStreak& streak = _lines.Get(line++);
            streak.SetSprite(art.lineSprite.name, art.linePixelsPerUnit);
            // Lines are spaced evenly, and each wave is shifted by a further half step before
            // jitter. With 12 lines the step is 30 degrees, so wave 1 adds 15 degrees to its own
            // random base angle.
            const float angle = theta0 + kTurn / static_cast<float>(n) * (static_cast<float>(i) + 0.5f * w) +
                                random.Range(-k.lineAngleJitter, k.lineAngleJitter);
            const glm::vec2 u = Direction(angle);
            const float r = random.Range(k.lineMinRadiusFactor, k.lineMaxRadiusFactor) * k.lineStartRadius;
            // Growth is linear in the wave number: with a growth of 0.25, wave 2 travels 1.5 times
            // the random base distance.
            const float travel = random.Range(k.lineMinTravel, k.lineMaxTravel) *
                                 (1 + k.waveTravelGrowth * static_cast<float>(w));
            // Falloff is a power of the wave number: with 0.8, wave 0 keeps its full thickness and
            // wave 2 gets 0.64 of it.
            const float thickness = random.Range(k.lineMinThicknessFactor, 1) *
                                    std::pow(k.waveThicknessFalloff, static_cast<float>(w)) * k.lineThickness;
            streak.GetImage().SetColor(k.effectColor);
            // The streak runs outward along one ray, from radius r to r + travel, so its direction
            // always passes through the centre.
            sequence.Insert(start, streak.Play(u * r, u * (r + travel), thickness, k.lineLifetime, 1,
                                               k.lineHeadEase, k.lineTailEase));
            Show(sequence, streak.GetNode(), start, start + k.lineLifetime);
        }
    }

    // Growth and fade start together but have separate durations. The flash is hidden when its
    // fade ends, so a growth longer than the flash lifetime is cut off from view.
    if (k.hasFlash) {
        Image& flash = _parts.flash;
        const float f = art.flashScale;
        flash.SetSprite(art.flashSprite.name);
        flash.SetColor(k.effectColor.WithAlpha(k.flashAlpha));
        flash.GetNode().SetLocalScale(k.flashStartScale * f);
        sequence.Insert(
            k.flashStartDelay,
            tweens.Scale(flash.GetNode(), k.flashScale * f, k.flashGrowDuration).SetEase(k.flashGrowEase));
        // The lambda captures a reference to the image itself, which lives outside this method, so
        // it stays valid after Play returns.
        sequence.Insert(k.flashStartDelay, tweens
                                               .Value<float>(k.flashAlpha, 0.0f, k.flashLifetime,
                                                             [&flash](const float& a) { flash.SetAlpha(a); })
                                               .SetEase(Ease::Linear));
        Show(sequence, flash.GetNode(), k.flashStartDelay, k.flashStartDelay + k.flashLifetime);
    }

    // The glow rises to the alpha stored in its configured colour and then falls back to zero.
    // That alpha is read before the colour is applied with alpha 0, so the first visible frame
    // starts transparent.
    if (k.hasBurstGlow) {
        Image& glow = _parts.burstGlow;
        const float peak = k.burstGlowColor.a;
        glow.SetColor(k.burstGlowColor.WithAlpha(0));
        glow.GetNode().SetLocalScale(k.burstGlowScale * k.burstGlowStartScaleFactor);
        const float at = k.burstGlowStartDelay;
        sequence.Insert(
            at, tweens.Scale(glow.GetNode(), k.burstGlowScale, k.burstGlowInDuration).SetEase(Ease::OutQuad));
        sequence.Insert(at, tweens
                                .Value<float>(0.0f, peak, k.burstGlowInDuration,
                                              [&glow](const float& a) { glow.SetAlpha(a); })
                                .SetEase(Ease::OutQuad));
        // The fade starts exactly when the rise ends, so the two tweens never write the alpha over
        // the same stretch of time.
        sequence.Insert(at + k.burstGlowInDuration,
                        tweens
                            .Value<float>(peak, 0.0f, k.burstGlowFadeDuration,
                                          [&glow](const float& a) { glow.SetAlpha(a); })
                            .SetEase(Ease::InQuad));
        Show(sequence, glow.GetNode(), at, at + k.burstGlowInDuration + k.burstGlowFadeDuration);
    }

    // Sparks, then embers, then ring dots share the spark pool.
    std::size_t spark = 0;
    // Brings a pooled image back to a known state. Scale and rotation have to be set here because
    // the previous use shrank the image, possibly to nothing, and may have turned it. Size goes
    // through the rect, leaving the node's scale free to animate from 1.
    const auto prepareSpark = [&](Image& image, float size, Color color, bool rotate) {
        image.SetSprite(art.sparkSprite.name);
        SetSquare(image, size);
        image.SetColor(color);
        image.GetNode().SetLocalScale(1.0f);
        image.GetNode().SetLocalRotation(
            glm::angleAxis(glm::radians(rotate ? random.Range(0, kTurn) : 0.0f), glm::vec3(0, 0, 1)));
    };
    for (int i = 0; i < std::max(0, k.sparkCount); ++i) {
        Image& image = _sparks.Get(spark++);
        const glm::vec2 u = Direction(random.Range(0, kTurn));
        // The start point lies on the same ray as the travel, between the minimum factor and the
        // full spark radius, so sparks fly straight away from the centre.
        const glm::vec2 p = u * k.sparkRadius * random.Range(k.sparkMinRadiusFactor, 1);
        const float life = random.Range(k.sparkMinLifetime, k.sparkMaxLifetime);
        const float at = k.explosionStartDelay + random.Range(0, k.sparkMaxDelay);
        prepareSpark(image, random.Range(k.sparkMinSize, k.sparkMaxSize) * art.sparkScale, k.effectColor,
                     art.rotateSparks);
        Node* node = &image.GetNode();
        Place(*node, p);
        const glm::vec2 end = p + u * k.sparkTravelDistance;
        sequence.Insert(at,
                        tweens
                            .Value<float>(0.0f, 1.0f, life,
                                          [node, p, end](const float& t) { Place(*node, p + (end - p) * t); })
                            .SetEase(k.sparkMoveEase));
        // Shrinking fills the last part of the spark's life. With a life of 0.5 and a shrink start
        // of 0.6, it begins 0.3 after the spark appears and takes the remaining 0.2, reaching zero
        // just as the node is hidden.
        const float shrinkAt = life * k.sparkShrinkStart;
        sequence.Insert(at + shrinkAt, tweens.Scale(*node, 0.0f, life - shrinkAt));
        Show(sequence, *node, at, at + life);
    }

    // Picks a point on the edge of an ellipse, not inside it, so flames and embers start around
    // the card's outline instead of across its face.
    const auto firePoint = [&] {
        const glm::vec2 u = Direction(random.Range(0, kTurn));
        return glm::vec2(u.x * k.fireRadius.x, u.y * k.fireRadius.y);
    };
    for (int i = 0; i < std::max(0, k.flameCount); ++i) {
        UILineStreak& streak = _lines.Get(line++);
        streak.SetSprite(art.lineSprite.name, art.linePixelsPerUnit);
        // Starts are spread evenly over the fire's duration, without reaching its end: 10 flames
        // over 1 second start at 0, 0.1 and so on up to 0.9. The division is safe from zero
        // because the loop body runs only for a positive count.
        const float at = k.fireStartDelay + k.fireDuration * static_cast<float>(i) / k.flameCount;
        const glm::vec2 p = firePoint();
        // The end lies 15 percent further out in x, so flames lean away from the centre as they
        // rise. A flame starting at x = 100 ends at x = 115.
        const glm::vec2 end{1.15f * p.x, p.y + random.Range(k.flameMinRise, k.flameMaxRise)};
        const float life = random.Range(k.flameMinLifetime, k.flameMaxLifetime);
        streak.GetImage().SetColor(Lerp(k.fireStartColor, k.fireEndColor, random.Range(0, 1)));
        sequence.Insert(at, streak.Play(p, end, k.flameThickness * random.Range(0.7f, 1), life, 1,
                                        k.lineHeadEase, k.lineTailEase));
        Show(sequence, streak.GetNode(), at, at + life);
    }
    // Embers are spread over the same fire period as the flames, but they use spark images and
    // drift sideways by a random sway in either direction.
    for (int i = 0; i < std::max(0, k.emberCount); ++i) {
        Image& image = _sparks.Get(spark++);
        const float at = k.fireStartDelay + k.fireDuration * static_cast<float>(i) / k.emberCount;
        const glm::vec2 p = firePoint();
        const glm::vec2 end = p + glm::vec2(random.Range(-k.emberSway, k.emberSway),
                                            random.Range(k.emberMinRise, k.emberMaxRise));
        const float life = random.Range(k.emberMinLifetime, k.emberMaxLifetime);
        prepareSpark(image, random.Range(k.emberMinSize, k.emberMaxSize) * art.sparkScale, k.fireStartColor,
                     false);
        Node* node = &image.GetNode();
        Image* shown = &image;
        Place(*node, p);
        const Color from = k.fireStartColor, to = k.fireEndColor;
        // One tween drives position, scale and colour together, so they cannot drift apart.
        sequence.Insert(at, tweens
                                .Value<float>(0.0f, 1.0f, life,
                                              [node, shown, p, end, from, to](const float& t) {
                                                  const float c = Clamp01(t);
                                                  Place(*node, p + (end - p) * c);
                                                  // The quadratic keeps an ember large for most of its
                                                  // life and shrinks it quickly at the end: at t = 0.5
                                                  // it still has 0.75 of its size.
                                                  node->SetLocalScale(1 - t * t);
                                                  shown->SetColor(Lerp(from, to, c));
                                              })
                                .SetEase(Ease::OutSine));
        Show(sequence, *node, at, at + life);
    }
    // The check on the dot count also protects the angle division below from zero.
    if (k.ringDotCount > 0) {
        for (int w = 0; w < std::max(0, k.ringWaves); ++w) {
            const float at = k.ringDelay + k.ringWaveDelay * static_cast<float>(w);
            // Each later wave ends 15 percent of the base radius further out, and its dots are 20
            // percent of the base size smaller. Wave 2 thus reaches 1.3 times the radius with dots
            // at 0.6 of the size.
            const float endRadius = k.ringEndRadius * (1 + 0.15f * static_cast<float>(w));
            for (int j = 0; j < k.ringDotCount; ++j) {
                Image& image = _sparks.Get(spark++);
                // Odd waves sit in the gaps of even ones, because each wave turns by another half
                // step. With 8 dots the step is 45 degrees, so wave 1 starts at 22.5 and wave 2
                // lines up with wave 0 again.
                const glm::vec2 u = Direction((static_cast<float>(j) + 0.5f * w) * kTurn /
                                              static_cast<float>(k.ringDotCount));
                prepareSpark(image, k.ringDotSize * (1 - 0.2f * static_cast<float>(w)) * art.sparkScale,
                             k.effectColor, false);
                Node* node = &image.GetNode();
                const float startRadius = k.ringStartRadius;
                Place(*node, u * startRadius);
                sequence.Insert(
                    at, tweens
                            .Value<float>(0.0f, 1.0f, k.ringLifetime,
                                          [node, u, startRadius, endRadius](const float& t) {
                                              Place(*node, u * (startRadius + (endRadius - startRadius) * t));
                                              node->SetLocalScale(std::max(0.0f, 1 - t));
                                          })
                            .SetEase(Ease::OutCubic));
                Show(sequence, *node, at, at + k.ringLifetime);
            }
        }
    }
    // Both indices were advanced once for each item taken, so they now equal the number of pooled
    // items this play used.
    _linesUsed = line;
    _sparksUsed = spark;
}

// --- Stars -------------------------------------------------------------------------------------------

UICardStarsEffect::UICardStarsEffect(Parts parts) : _parts(std::move(parts)) {
    // The authored positions are recorded once, before anything moves the stars. Resets and the
    // floating motion work from these values, so repeated plays do not accumulate an offset.
    for (Image* star : _parts.bigStars)
        _bigStarPositions.push_back(glm::vec2(star->GetNode().LocalPosition()));
    // The pool needs a first star as its template. Without one it stays default-constructed, and
    // PlayTwinkling returns early for the same reason.
    if (!_parts.bigStars.empty()) {
        _twinkleStars = UIEffectPool<Image>(*_parts.bigStars.front(), _parts.makeTwinkleStar);
        for (std::size_t i = 1; i < _parts.bigStars.size(); ++i)
            _twinkleStars.Get(i);  // the authored stars come first
    }
}

// Loops are killed before the stars are moved home, since a running loop would write its own
// position again. The container ends at scale zero, which hides the whole effect whatever the
// active state of single stars.
void UICardStarsEffect::ResetView() {
    for (TweenHandle& loop : _starLoops)
        loop.Kill();
    _starLoops.clear();
    _visibilityTween.Kill();
    for (std::size_t i = 0; i < _parts.bigStars.size(); ++i) {
        Node& star = _parts.bigStars[i]->GetNode();
        Place(star, _bigStarPositions[i]);
        star.SetLocalRotation(glm::quat(1, 0, 0, 0));
    }
    std::size_t index = 0;
    _twinkleStars.ForEach([&](Image& star) {
        // Only stars beyond the authored ones are switched off here. The authored stars keep their
        // active state, which the next play sets for itself.
        if (index++ >= _parts.bigStars.size())
            star.GetNode().SetActive(false);
    });
    _parts.container.SetLocalScale(0.0f);
}

// The star loops start immediately, while the container stays at scale zero until the show delay
// has passed. The stars are therefore already in motion when they scale into view.
void UICardStarsEffect::Play(const CardRevealSkinData& k, const CardPackArtData& art) {
    ResetView();
    TweenRunner& tweens = *GetScene().Service<TweenRunner>();
    _visibilityTween =
        tweens.Scale(_parts.container, 1.0f, k.starsShowDuration).SetDelay(k.starsShowDelay).SetTarget(*this);
    if (k.bigStarTwinkle)
        PlayTwinkling(k, art, tweens);
    else
        PlayPulsing(k, art, tweens);
    PlaySmallStars(k, art, tweens);
}

// Only the container is scaled down. The star loops go on running inside it until the next
// ResetView, so the stars keep moving while they vanish. The showing tween is killed first because
// both scale the same node.
void UICardStarsEffect::Hide(const CardRevealSkinData& k) {
    _visibilityTween.Kill();
    if (TweenRunner* tweens = GetScene().Service<TweenRunner>())
        _visibilityTween = tweens->Scale(_parts.container, 0.0f, k.starsHideDuration)
                               .SetDelay(k.starsHideDelay)
                               .SetTarget(*this);
}

// Animates the authored stars at their own places. Scale, rotation and position are three separate
// loops on each star, which can run together because each writes a different property.
void UICardStarsEffect::PlayPulsing(const CardRevealSkinData& k, const CardPackArtData& art,
                                    TweenRunner& tweens) {
    for (std::size_t i = 0; i < _parts.bigStars.size(); ++i) {
        Image& star = *_parts.bigStars[i];
        Node& node = star.GetNode();
        const bool shown = static_cast<int>(i) < k.bigStarCount;
        node.SetActive(shown);
        if (!shown)
            continue;
        star.SetSprite(art.bigStarSprite.name);
        star.SetColor(k.bigStarColor);
        // The glow list may be shorter than the star list or hold null entries; such stars simply
        // go without a glow.
        if (i < _parts.bigStarGlows.size() && _parts.bigStarGlows[i] != nullptr) {
            _parts.bigStarGlows[i]->SetColor(k.bigStarGlowColor);
            _parts.bigStarGlows[i]->SetSoftness(k.bigStarGlowSize * (1 + k.bigStarGlowSpread));
        }
        // Each star starts one phase step later than the one before: with a step of 0.2 the third
        // star waits 0.4. Until then it rests at the minimum scale set below, which is also where
        // the pulse begins and ends, so the loop has no jump.
        const float delay = k.bigStarPhaseStep * static_cast<float>(i);
        const float full = art.bigStarScale;
        node.SetLocalScale(k.bigStarMinScale * full);
        Sequence& pulse = tweens.CreateSequence();
        pulse.Append(tweens.Scale(node, full, k.bigStarGrowDuration).SetEase(k.bigStarEase))
            .Append(
                tweens.Scale(node, k.bigStarMinScale * full, k.bigStarShrinkDuration).SetEase(k.bigStarEase))
            .SetLoops(-1)
            .SetDelay(delay)
            .SetTarget(*this);
        _starLoops.emplace_back(pulse);
        // Spinning takes precedence over wobbling, as both would write the rotation.
        if (k.bigStarSpinPeriod > 0) {
            // Neighbouring stars turn in opposite directions.
            const float turn = i % 2 == 0 ? -kTurn : kTurn;
            _starLoops.emplace_back(tweens.Rotate(node, {0, 0, turn}, k.bigStarSpinPeriod)
                                        .SetEase(Ease::Linear)
                                        .SetLoops(-1, LoopType::Incremental)
                                        .SetTarget(*this));
        } else if (k.bigStarWobbleAngle > 0) {
            // The wobble starts from the negative angle and the tween runs to the positive one, so
            // the yoyo loop swings evenly around the upright position.
            node.SetLocalRotation(glm::angleAxis(glm::radians(-k.bigStarWobbleAngle), glm::vec3(0, 0, 1)));
            _starLoops.emplace_back(tweens.Rotate(node, {0, 0, k.bigStarWobbleAngle}, k.bigStarWobbleDuration)
                                        .SetEase(Ease::InOutSine)
                                        .SetLoops(-1, LoopType::Yoyo)
                                        .SetDelay(delay)
                                        .SetTarget(*this));
        }
        if (k.bigStarFloatDistance > 0) {
            // The float runs between the recorded home position and a point the given distance
            // above it, and it never reads the star's current position.
            const glm::vec2 home = _bigStarPositions[i];
            Node* moved = &node;
            const float distance = k.bigStarFloatDistance;
            _starLoops.emplace_back(tweens
                                        .Value<float>(0.0f, 1.0f, k.bigStarFloatDuration,
                                                      [moved, home, distance](const float& t) {
                                                          Place(*moved, home + glm::vec2(0, distance * t));
                                                      })
                                        .SetEase(Ease::InOutSine)
                                        .SetLoops(-1, LoopType::Yoyo)
                                        .SetDelay(delay)
                                        .SetTarget(*this));
        }
    }
}

// Draws random points in an elliptical ring until one is clear of the card area, of the visible
// small stars and of the other twinkling stars. The number of attempts is capped, and when all
// fail the last point is returned anyway, so callers get a position but no guarantee of spacing.
glm::vec2 UICardStarsEffect::PickFreePosition(const CardRevealSkinData& k, std::size_t index,
                                              TweenRunner& tweens) const {
    TweenRandom& random = tweens.Random();
    Rect keepOut{};
    // The container's parent provides the area to keep clear. Its local rect is compared directly
    // with the candidate points, so the container is expected to share its origin and scale at
    // rest.
    if (Node* parent = _parts.container.Parent())
        if (auto* rect = parent->GetComponent<RectTransform>())
            keepOut = rect->LocalRect();
    // The area grows by half the minimum distance on each side, while two star centres must be the
    // full distance apart.
    const float margin = k.bigStarMinDistance * 0.5f;
    keepOut.min -= glm::vec2(margin);
    keepOut.max += glm::vec2(margin);
    glm::vec2 point{0.0f};
    for (int attempt = 0; attempt < SPAWN_ATTEMPTS; ++attempt) {
        const glm::vec2 u = Direction(random.Range(0, kTurn));
        const float t = random.Range(0, 1);
        // One random t moves both axes together from the inner to the outer ellipse. With radii
        // (100, 60) and (200, 120), t = 0.5 gives (150, 90), and a direction of 90 degrees then
        // yields the point (0, 90).
        const glm::vec2 radius =
            k.bigStarSpawnInnerRadius + (k.bigStarSpawnOuterRadius - k.bigStarSpawnInnerRadius) * t;
        point = u * radius;
        bool free = !keepOut.Contains(point);
        if (free && k.hasSmallStars)
            for (const Image* small : _parts.smallStars)
                if (glm::distance(glm::vec2(small->GetNode().LocalPosition()), point) < k.bigStarMinDistance)
                    free = false;
        // The star's own entry is skipped, so it may reappear near its last place. During the
        // first fill the list holds only the stars placed before it.
        for (std::size_t j = 0; free && j < _twinklePositions.size(); ++j)
            if (j != index && glm::distance(_twinklePositions[j], point) < k.bigStarMinDistance)
                free = false;
        if (free)
            return point;
    }
    return point;
}

// Stars appear, pulse, vanish and may come back elsewhere, each on an endless loop. The loops read
// positions from a shared list by index, and they keep a pointer to the skin, so the skin data
// must outlive them.
void UICardStarsEffect::PlayTwinkling(const CardRevealSkinData& k, const CardPackArtData& art,
                                      TweenRunner& tweens) {
    if (_parts.bigStars.empty())
        return;
    // Positions are appended in star order, so the list must start empty for entry i to belong to
    // star i.
    _twinklePositions.clear();
    const int count = std::max(0, k.bigStarCount);
    // This has to equal the length of one loop below, since the phase offsets are fractions of it.
    // The visible time appears there as two halves, one swelling and one returning.
    const float cycle = k.bigStarAppearDuration + k.bigStarVisibleDuration + k.bigStarDisappearDuration +
                        k.bigStarHiddenDuration;
    const float scale = art.bigStarScale * k.bigStarTwinkleScale;
    for (int i = 0; i < count; ++i) {
        Image& star = _twinkleStars.Get(static_cast<std::size_t>(i));
        star.GetNode().SetActive(true);
        star.SetSprite(art.bigStarSprite.name);
        star.SetColor(k.bigStarColor);
        if (static_cast<std::size_t>(i) < _parts.bigStarGlows.size() && _parts.bigStarGlows[i] != nullptr) {
            _parts.bigStarGlows[i]->SetColor(k.bigStarGlowColor);
            _parts.bigStarGlows[i]->SetSoftness(k.bigStarGlowSize * (1 + k.bigStarGlowSpread));
        }
        _twinklePositions.push_back(PickFreePosition(k, static_cast<std::size_t>(i), tweens));
        Node* node = &star.GetNode();
        const std::size_t index = static_cast<std::size_t>(i);
        const bool keep = k.bigStarKeepPosition;
        const CardRevealSkinData* skin = &k;
        Sequence& loop = tweens.CreateSequence();
        // Each round begins by moving the star to its current position at scale zero, so a change
        // of place is never seen.
        loop.AppendCallback([this, node, index] {
                Place(*node, _twinklePositions[index]);
                node->SetLocalRotation(glm::quat(1, 0, 0, 0));
                node->SetLocalScale(0.0f);
            })
            .Append(tweens.Scale(*node, scale, k.bigStarAppearDuration).SetEase(k.bigStarAppearEase))
            .Append(tweens.Scale(*node, scale * k.bigStarTwinklePulseScale, k.bigStarVisibleDuration * 0.5f)
                        .SetEase(Ease::InOutSine))
            .Append(tweens.Scale(*node, scale, k.bigStarVisibleDuration * 0.5f).SetEase(Ease::InOutSine))
            .Append(tweens.Scale(*node, 0.0f, k.bigStarDisappearDuration).SetEase(k.bigStarDisappearEase))
            .AppendCallback([this, skin, index, keep, &tweens] {
                if (!keep)
                    _twinklePositions[index] = PickFreePosition(*skin, index, tweens);
            })
            .AppendInterval(k.bigStarHiddenDuration)
            .SetLoops(-1)
            .SetTarget(*this);
        // Spreads the stars evenly over the cycle. With 4 stars and a cycle of 2 seconds they
        // start at 0, 0.5, 1 and 1.5, so they do not all blink together.
        loop.Goto(cycle * static_cast<float>(i) / static_cast<float>(count), true);
        _starLoops.emplace_back(loop);
    }
    // Covers authored stars above the count as well as extra ones left in the pool by a skin that
    // used more.
    for (std::size_t i = static_cast<std::size_t>(count); i < _twinkleStars.Size(); ++i)
        _twinkleStars.Get(i).GetNode().SetActive(false);
}

void UICardStarsEffect::PlaySmallStars(const CardRevealSkinData& k, const CardPackArtData& art,
                                       TweenRunner& tweens) {
    for (std::size_t j = 0; j < _parts.smallStars.size(); ++j) {
        Image& star = *_parts.smallStars[j];
        Node& node = star.GetNode();
        node.SetActive(k.hasSmallStars);
        if (!k.hasSmallStars)
            continue;
        star.SetSprite(art.smallStarSprite.name);
        const float full = art.smallStarScale;
        Image* shown = &star;
        Sequence& loop = tweens.CreateSequence();
        // The fade leaves the star transparent at the end of a round, so each round has to restore
        // the full colour along with scale zero.
        loop.AppendCallback([shown, &node] {
                shown->SetColor(Color::White());
                node.SetLocalScale(0.0f);
            })
            .Append(tweens.Scale(node, full, k.smallStarGrowDuration).SetEase(k.smallStarEase))
            .Append(tweens.Scale(node, full * k.smallStarPulseScale, k.smallStarPulseDuration)
                        .SetEase(k.smallStarEase))
            .Append(tweens.Scale(node, full, k.smallStarPulseDuration).SetEase(k.smallStarEase))
            .Append(tweens.Scale(node, 0.0f, k.smallStarShrinkDuration).SetEase(k.smallStarEase))
            .Insert(k.smallStarGrowDuration + 2 * k.smallStarPulseDuration + k.smallStarFadeDelay,
                    tweens.Value<float>(1.0f, 0.0f, k.smallStarFadeDuration,
                                        [shown](const float& a) { shown->SetAlpha(a); }))
            .AppendInterval(k.smallStarHiddenDuration)
            .SetLoops(-1)
            .SetDelay(k.smallStarPhaseStep * static_cast<float>(j))
            .SetTarget(*this);
        _starLoops.emplace_back(loop);
    }
}

// --- Reveal ------------------------------------------------------------------------------------------

void UICardRevealAnimation::ResetView() {
    _sequence.Kill();
    _idleSequence.Kill();
    _raysTween.Kill();
    for (Node* node : {&_parts.card, &_parts.glow}) {
        node->SetLocalScale(0.0f);
        Place(*node, {0, 0});
        node->SetLocalRotation(glm::quat(1, 0, 0, 0));
    }
    _parts.glowCanvasGroup.SetAlpha(0);
    _parts.raysImage.GetNode().SetActive(false);
    _parts.raysImage.GetNode().SetLocalRotation(glm::quat(1, 0, 0, 0));
    _parts.explosion.ResetView();
    _parts.stars.ResetView();
}

// Sets the start pose right away and then builds the timeline, so nothing shows at its resting
// pose before the first update. The skin is remembered by pointer into the configuration, which
// must therefore stay alive while the card is shown.
void UICardRevealAnimation::PlayAppear(RarityType cardRarity, std::function<void()> onCompleted) {
    const CardRevealSkinData& k = _config->GetCardSkin(cardRarity);
    _skin = &k;
    ResetView();
    TweenRunner& tweens = *GetScene().Service<TweenRunner>();
    const CardPackArtData& art = _config->Art();

    _parts.spotImage.SetColor(k.spotColor);
    _parts.spotImage.GetNode().SetActive(k.hasGlow);
    if (Shadow* shadow = _parts.frameShadow) {
        shadow->SetEnabled(k.hasFrameShadow);
        shadow->SetColor(k.frameShadowColor);
        // Spread widens the softness in proportion: a size of 20 with a spread of 0.25 gives 25.
        shadow->SetSoftness(k.frameShadowSize * (1 + k.frameShadowSpread));
    }
    _parts.raysImage.SetSprite(art.raysSprite.name);
    _parts.raysImage.GetNode().SetLocalScale(art.raysScale);

    Node& card = _parts.card;
    Node& glow = _parts.glow;
    // The peak, dip and rebound factors are relative to the card's resting scale. With a rest of
    // 0.8 and a peak factor of 1.25 the card swells to 1.0 before it settles back to 0.8.
    const float rest = k.cardScale;
    card.SetLocalScale(k.appearStartScale * rest);
    glow.SetLocalScale(k.appearStartScale * rest);
    card.SetLocalRotation(glm::angleAxis(glm::radians(k.appearSpinY), glm::vec3(0, 1, 0)));
    Place(_parts.flare, k.flareStartPosition);
    _parts.flare.SetLocalRotation(glm::angleAxis(glm::radians(k.flareAngle), glm::vec3(0, 0, 1)));

    Sequence& sequence = tweens.CreateSequence().SetTarget(*this);
    _sequence = sequence;
    // Card and glow are separate nodes, so they get identical chains to stay the same size
    // throughout.
    for (Node* node : {&card, &glow})
        ScaleChain(sequence, tweens, *node, 0,
                   {{rest * k.appearPeakScale, k.appearPeakDuration, k.appearPeakEase},
                    {rest * k.appearDipScale, k.appearDipDuration, k.appearSettleEase},
                    {rest * k.appearReboundScale, k.appearReboundDuration, k.appearSettleEase},
                    {rest, k.appearSettleDuration, k.appearSettleEase}});
    CanvasGroup* group = &_parts.glowCanvasGroup;
    sequence.Insert(0, tweens.Value<float>(0.0f, 1.0f, k.glowFadeInDuration,
                                           [group](const float& a) { group->SetAlpha(a); }));
    Node* flare = &_parts.flare;
    const glm::vec2 flareFrom = k.flareStartPosition, flareTo = k.flareEndPosition;
    sequence.Insert(k.flareSweepDelay, tweens
                                           .Value<float>(0.0f, 1.0f, k.flareSweepDuration,
                                                         [flare, flareFrom, flareTo](const float& t) {
                                                             Place(*flare,
                                                                   flareFrom + (flareTo - flareFrom) * t);
                                                         })
                                           .SetEase(k.flareEase));
    // Both nodes are lifted at once and not only by the tween, so they do not flash at the centre
    // first. One tween then lowers both and keeps them aligned.
    if (k.appearDropHeight != 0) {
        const float height = k.appearDropHeight;
        Place(card, {0, height});
        Place(glow, {0, height});
        Node* cardNode = &card;
        Node* glowNode = &glow;
        sequence.Insert(0, tweens
                               .Value<float>(height, 0.0f, k.appearDropDuration,
                                             [cardNode, glowNode](const float& y) {
                                                 Place(*cardNode, {0, y});
                                                 Place(*glowNode, {0, y});
                                             })
                               .SetEase(k.appearDropEase));
    }
    if (k.appearSpinY != 0) {
        Node* cardNode = &card;
        sequence.Insert(0, tweens
                               .Value<float>(k.appearSpinY, 0.0f, k.appearSpinDuration,
                                             [cardNode](const float& degrees) {
                                                 cardNode->SetLocalRotation(glm::angleAxis(
                                                     glm::radians(degrees), glm::vec3(0, 1, 0)));
                                             })
                               .SetEase(k.appearSpinEase));
    }
    // The callback fires at the skin's appear duration, which is independent of when the
    // individual steps end. An empty function is accepted and skipped.
    auto done = std::make_shared<std::function<void()>>(std::move(onCompleted));
    sequence.InsertCallback(k.appearDuration, [done] {
        if (*done)
            (*done)();
    });

    // The explosion and the stars start now on tweens of their own, so their delays count from the
    // same moment as the card's timeline, but killing the main sequence does not stop them.
    _parts.explosion.Play(k, art);
    _parts.stars.GetNode().SetActive(k.hasStars);
    if (k.hasStars)
        _parts.stars.Play(k, art);
    if (k.hasRays)
        PlayRays(tweens);
}

// Turns the rays endlessly, optionally after a decelerating opening spin. It reads the remembered
// skin without a null check, so it may run only after PlayAppear has set it.
void UICardRevealAnimation::PlayRays(TweenRunner& tweens) {
    const CardRevealSkinData& k = *_skin;
    Node& rays = _parts.raysImage.GetNode();
    rays.SetActive(true);
    // The lower bound keeps a zero or negative period from producing a tween without length.
    const float period = std::max(k.raysRotationPeriod, 0.01f);
    Node* node = &rays;
    if (k.raysIntroSpin > 0) {
        const float intro = k.raysIntroSpin;
        Sequence& sequence = tweens.CreateSequence().SetTarget(*this);
        sequence
            .Append(tweens
                        .Value<float>(0.0f, -intro, k.raysIntroDuration,
                                      [node](const float& d) {
                                          node->SetLocalRotation(
                                              glm::angleAxis(glm::radians(d), glm::vec3(0, 0, 1)));
                                      })
                        .SetEase(Ease::OutCubic))
            .AppendCallback([this, node, intro, period] {
                TweenRunner* runner = GetScene().Service<TweenRunner>();
                _raysTween = runner
                                 ->Value<float>(-intro, -intro - kTurn, period,
                                                [node](const float& d) {
                                                    node->SetLocalRotation(
                                                        glm::angleAxis(glm::radians(d), glm::vec3(0, 0, 1)));
                                                })
                                 .SetEase(Ease::Linear)
                                 .SetLoops(-1, LoopType::Incremental)
                                 .SetTarget(*this);
            });
        _raysTween = sequence;
        return;
    }
    // Restarting from 0 after -360 shows the same orientation, so a plain loop is seamless here.
    _raysTween =
        tweens
            .Value<float>(0.0f, -kTurn, period,
                          [node](const float& d) {
                              node->SetLocalRotation(glm::angleAxis(glm::radians(d), glm::vec3(0, 0, 1)));
                          })
            .SetEase(Ease::Linear)
            .SetLoops(-1)
            .SetTarget(*this);
}

// Sways card and glow together between the centre and the idle offset. It needs a skin from
// PlayAppear and does nothing without one. It writes the same positions as the drop, so it belongs
// after the drop has ended.
void UICardRevealAnimation::PlayIdle() {
    if (_skin == nullptr)
        return;
    const CardRevealSkinData& k = *_skin;
    TweenRunner& tweens = *GetScene().Service<TweenRunner>();
    Node* card = &_parts.card;
    Node* glow = &_parts.glow;
    _idleSequence = tweens
                        .Value<float>(0.0f, k.idleOffsetY, k.idleHalfPeriod,
                                      [card, glow](const float& y) {
                                          Place(*card, {0, y});
                                          Place(*glow, {0, y});
                                      })
                        .SetEase(k.idleEase)
                        .SetLoops(-1, LoopType::Yoyo)
                        .SetTarget(*this);
}

// Stops the appear and idle motion, then swells the card and glow briefly before shrinking them to
// nothing. If no card was shown yet, the common skin supplies the timings. The rays' tween is not
// touched here and runs until ResetView.
void UICardRevealAnimation::PlayDisappear(std::function<void()> onCompleted) {
    _sequence.Kill();
    _idleSequence.Kill();
    const CardRevealSkinData& k = _skin != nullptr ? *_skin : _config->GetCardSkin(RarityType::COMMON);
    _parts.stars.Hide(k);
    TweenRunner& tweens = *GetScene().Service<TweenRunner>();
    Sequence& sequence = tweens.CreateSequence().SetTarget(*this);
    _sequence = sequence;
    for (Node* node : {&_parts.card, &_parts.glow})
        ScaleChain(sequence, tweens, *node, 0,
                   {{k.disappearPeakScale * k.cardScale, k.disappearHalfDuration, k.disappearGrowEase},
                    {0.0f, k.disappearHalfDuration, k.disappearShrinkEase}});
    CanvasGroup* group = &_parts.glowCanvasGroup;
    // The fade starts from the current alpha, so a card dismissed while still fading in does not
    // jump to full glow. Its length matches the two half steps of the scale chain.
    const float from = group->Alpha();
    sequence.Insert(0, tweens.Value<float>(from, 0.0f, 2 * k.disappearHalfDuration,
                                           [group](const float& a) { group->SetAlpha(a); }));
    auto done = std::make_shared<std::function<void()>>(std::move(onCompleted));
    // Unlike the appear callback, this one waits for the whole sequence, so the card has reached
    // scale zero by the time the caller is told.
    sequence.OnComplete([done] {
        if (*done)
            (*done)();
    });
}

}  // namespace quorvane
