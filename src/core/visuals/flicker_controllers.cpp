/*
 * Fades sprites by queuing tint changes on action timelines, which Update plays as game time
 * passes. The strip controller drives all its strips from one timeline, whose refill appends one
 * frame change each time the list runs dry. The bubble controller has a start loop that picks
 * among idle bubbles, and a routine per bubble that plays its whole life and then resets it to
 * idle. Queued actions refer back to the controller and its bubbles, so both must stay where they
 * are while steps are pending.
 */
#include "core/visuals/flicker_controllers.h"

#include "engine/gfx/drawable.h"
#include "engine/platform/uniform_random.h"
#include "engine/scene/node.h"

#include <algorithm>

namespace quorvane {
namespace {

// An index past the end repeats the last step, so a strip with fewer steps than its controller
// holds its final alpha. An empty list reads as fully opaque.
float Step(const std::vector<float>& steps, std::size_t index) {
    if (steps.empty())
        return 1;
    return steps[std::min(index, steps.size() - 1)];
}

std::size_t LastStep(const std::vector<float>& steps) {
    return steps.empty() ? 0 : steps.size() - 1;
}

}  // namespace

void SetAlpha(Drawable& sprite, float alpha) {
    sprite.SetTint(sprite.Tint().WithAlpha(alpha));
}

SpriteFlickerController::SpriteFlickerController(std::vector<SpriteFlickerEffect> strips,
                                                 std::vector<float> alphaSteps, float stepDuration,
                                                 float displayDuration)
    : _effects(std::move(strips)),
      _alphaSteps(std::move(alphaSteps)),
      _stepDuration(stepDuration),
      _displayDuration(displayDuration) {}

void SpriteFlickerController::HideAll() {
    for (SpriteFlickerEffect& strip : _effects)
        for (Drawable* sprite : strip.sprites)
            sprite->SetTint(Color::White().WithAlpha(0));
}

// The first frame is shown by a queued action, so it appears on the next Update rather than here.
// Each strip's current frame is not reset, so a strip that is enabled again goes on from the frame
// it had reached. Clear drops the refill too, which is why it is set again.
void SpriteFlickerController::OnEnabled() {
    _timeline.Clear();
    _timeline.Then(
        [this] {
            HideAll();
            for (SpriteFlickerEffect& strip : _effects)
                if (!strip.sprites.empty())
                    strip.sprites[strip.current]->SetTint(
                        Color::White().WithAlpha(Step(strip.alphaSteps, LastStep(strip.alphaSteps))));
        },
        _displayDuration);
    _timeline.SetRefill([this](ActionTimeline& timeline) { Cycle(timeline); });
}

void SpriteFlickerController::OnDisabled() {
    _timeline.Clear();
    HideAll();
}

// Queues one change of frame for every strip. The controller's own steps decide how many fades
// there are, while each strip's list gives the alphas. With 0, 0.5, 1 in both, s is 1 and then 0:
// the old frame goes 0.5, 0 while the next goes 0.5, 1. At the default durations that takes 0.2 s,
// followed by 0.3 s of display.
void SpriteFlickerController::Cycle(ActionTimeline& timeline) {
    for (std::size_t s = LastStep(_alphaSteps); s-- > 0;)
        timeline.Then(
            [this, s] {
                for (SpriteFlickerEffect& strip : _effects) {
                    if (strip.sprites.empty())
                        continue;
                    // In a strip of one frame, next is the current frame itself, so the second
                    // tint below wins.
                    const std::size_t next = (strip.current + 1) % strip.sprites.size();
                    strip.sprites[strip.current]->SetTint(
                        Color::White().WithAlpha(Step(strip.alphaSteps, s)));
                    const std::size_t last = LastStep(strip.alphaSteps);
                    // The indices are unsigned, so a strip with fewer steps than the controller
                    // would wrap around: with last 2 and s 3 the new frame waits at step 0
                    // instead.
                    strip.sprites[next]->SetTint(
                        Color::White().WithAlpha(Step(strip.alphaSteps, last >= s ? last - s : 0)));
                }
            },
            _stepDuration);
    // The current frame moves on here, after the fades, because they all read it when they run.
    // Setting both alphas again leaves the old frame at 0 and the new one at its last step,
    // whatever the lengths of the two lists.
    timeline.Then(
        [this] {
            for (SpriteFlickerEffect& strip : _effects) {
                if (strip.sprites.empty())
                    continue;
                strip.sprites[strip.current]->SetTint(Color::White().WithAlpha(0));
                strip.current = (strip.current + 1) % strip.sprites.size();
                strip.sprites[strip.current]->SetTint(
                    Color::White().WithAlpha(Step(strip.alphaSteps, LastStep(strip.alphaSteps))));
            }
        },
        _displayDuration);
}

BubbleFlickerController::BubbleFlickerController(std::vector<BubbleFlickerEffect> bubbles,
                                                 BubbleFlickerSettings settings)
    : _settings(std::move(settings)) {
    // Routines keep references into this list, so it must not grow or be reordered once bubbles
    // can start.
    for (BubbleFlickerEffect& effect : bubbles)
        _bubbles.push_back({std::move(effect), {}, 0, true});
}

std::size_t BubbleFlickerController::IdleCount() const {
    return static_cast<std::size_t>(
        std::count_if(_bubbles.begin(), _bubbles.end(), [](const Bubble& b) { return b.idle; }));
}

// Also runs as the last action of the bubble's own routine. That works because Advance takes an
// action off the list before running it, so the list can be cleared from inside.
void BubbleFlickerController::ResetBubble(Bubble& bubble) {
    bubble.routine.Clear();
    for (Drawable* sprite : bubble.effect.growthSprites)
        SetAlpha(*sprite, 0);
    if (bubble.effect.splash != nullptr)
        bubble.effect.splash->SetActive(false);
    bubble.frame = 0;
    bubble.idle = true;
}

void BubbleFlickerController::OnEnabled() {
    for (Bubble& bubble : _bubbles)
        ResetBubble(bubble);
    _startLoop.Clear();
    // Each refill queues a random wait and then a start, so the first bubble comes after an
    // interval, not at once.
    _startLoop.SetRefill([this](ActionTimeline& loop) {
        loop.Wait(UniformRandom::Current().Range(_settings.minStartInterval, _settings.maxStartInterval));
        loop.Then([this] {
            for (int started = 0; started < _settings.bubblesPerStart; ++started) {
                // Gathered afresh for each start, since StartBubble marks its bubble busy: one
                // round cannot pick the same bubble twice. With three starts wanted and one bubble
                // idle, one starts and the round ends.
                std::vector<Bubble*> idle;
                for (Bubble& bubble : _bubbles)
                    if (bubble.idle)
                        idle.push_back(&bubble);
                if (idle.empty())
                    return;
                StartBubble(*idle[static_cast<std::size_t>(
                    UniformRandom::Current().Range(0, static_cast<int>(idle.size())))]);
            }
        });
    });
}

void BubbleFlickerController::OnDisabled() {
    _startLoop.Clear();
    for (Bubble& bubble : _bubbles)
        ResetBubble(bubble);
}

void BubbleFlickerController::Update(float deltaTime) {
    // The loop goes first, so a bubble it starts plays its first step in the same frame.
    _startLoop.Advance(deltaTime);
    for (Bubble& bubble : _bubbles)
        bubble.routine.Advance(deltaTime);
}

// Queues the bubble's whole life at once: fade in, hold, a cross-fade and hold per further frame,
// splash, reset. With the default settings and three frames that is 0.2 + 0.3 + 2 * 0.5 + 1.0 =
// 2.5 s.
void BubbleFlickerController::StartBubble(Bubble& bubble) {
    bubble.idle = false;
    // The queued lambdas capture these references, which name members and so outlive this call; a
    // local copy captured by reference would not.
    const std::vector<float>& steps = _settings.alphaSteps;
    const std::size_t last = LastStep(steps);
    std::vector<Drawable*>& frames = bubble.effect.growthSprites;
    ActionTimeline& routine = bubble.routine;
    // An idle bubble's timer keeps falling below 0, as Update advances it too. Clearing sets it
    // back to 0; otherwise the new steps would rush by to make up the idle time.
    routine.Clear();
    // The steps below need at least one frame. Without any, the bubble is queued to go idle again
    // with no splash.
    if (frames.empty()) {
        routine.Then([this, &bubble] { ResetBubble(bubble); });
        return;
    }
    // Starts at step 1 because the reset has already put the frame at alpha 0.
    for (std::size_t s = 1; s <= last; ++s)
        routine.Then([&frames, &steps, s] { SetAlpha(*frames[0], Step(steps, s)); }, _settings.stepDuration);
    routine.Wait(_settings.displayDuration);
    for (std::size_t frame = 0; frame + 1 < frames.size(); ++frame) {
        // The same cross-fade as in Cycle, but both frames share one list, so last - s cannot go
        // below 0.
        for (std::size_t s = last; s-- > 0;)
            routine.Then(
                [&frames, &steps, frame, s, last] {
                    SetAlpha(*frames[frame], Step(steps, s));
                    SetAlpha(*frames[frame + 1], Step(steps, last - s));
                },
                _settings.stepDuration);
        routine.Then(
            [&bubble, &frames, &steps, frame, last] {
                SetAlpha(*frames[frame], 0);
                bubble.frame = frame + 1;
                SetAlpha(*frames[frame + 1], Step(steps, last));
            },
            _settings.displayDuration);
    }
    routine.Then(
        [&bubble, &frames] {
            SetAlpha(*frames.back(), 0);
            if (bubble.effect.splash != nullptr)
                bubble.effect.splash->SetActive(true);
        },
        _settings.splashDuration);
    routine.Then([this, &bubble] { ResetBubble(bubble); });
}

}  // namespace quorvane
