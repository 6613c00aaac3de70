#pragma once
// Frame-by-frame sprite effects that cross-fade through a strip of frames: strips that cycle in step
// (SpriteFlickerController), and bubbles that start at random, grow frame by frame and burst into a splash
// (BubbleFlickerController). Alphas come from a short list of steps, 0 to 1; colours other than alpha are
// kept. Game time; the engine's generator picks the bubbles and their timing.

#include "core/visuals/action_timeline.h"
#include "engine/scene/component.h"

#include <vector>

namespace quorvane {

class Drawable;
class Node;

struct SpriteFlickerEffect {
    std::vector<Drawable*> sprites;  // frames in order
    std::vector<float> alphaSteps{0, 0.5f, 1};
    std::size_t current = 0;
};

class SpriteFlickerController : public Component {
  public:
    SpriteFlickerController(std::vector<SpriteFlickerEffect> strips = {},
                            std::vector<float> alphaSteps = {0, 0.5f, 1}, float stepDuration = 0.1f,
                            float displayDuration = 0.3f);
    void OnEnabled() override;
    void OnDisabled() override;
    void Update(float deltaTime) override { _timeline.Advance(deltaTime); }

    const std::vector<SpriteFlickerEffect>& Strips() const { return _effects; }

  private:
    void Cycle(ActionTimeline& timeline);
    void HideAll();

    std::vector<SpriteFlickerEffect> _effects;
    std::vector<float> _alphaSteps;
    float _stepDuration, _displayDuration;
    ActionTimeline _timeline;
};

struct BubbleFlickerEffect {
    std::vector<Drawable*> growthSprites;  // frames in order
    Node* splash = nullptr;
};

struct BubbleFlickerSettings {
    std::vector<float> alphaSteps{0, 0.5f, 1};
    int bubblesPerStart = 1;
    float minStartInterval = 0.5f, maxStartInterval = 2.0f;
    float stepDuration = 0.1f, displayDuration = 0.3f, splashDuration = 1.0f;
};

class BubbleFlickerController : public Component {
  public:
    BubbleFlickerController(std::vector<BubbleFlickerEffect> bubbles = {},
                            BubbleFlickerSettings settings = {});
    void OnEnabled() override;
    void OnDisabled() override;
    void Update(float deltaTime) override;

    std::size_t IdleCount() const;

  private:
    struct Bubble {
        BubbleFlickerEffect effect;
        ActionTimeline routine;
        std::size_t frame = 0;
        bool idle = true;
    };
    void ResetBubble(Bubble& bubble);
    void StartBubble(Bubble& bubble);

    std::vector<Bubble> _bubbles;
    BubbleFlickerSettings _settings;
    ActionTimeline _startLoop;
};

void SetAlpha(Drawable& sprite, float alpha);

}  // namespace quorvane
