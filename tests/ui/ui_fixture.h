#pragma once
// A menu-like scene for view tests: the engine's scene services (tweens, pointer routing), a silent sound
// that records what it would play, and a 1080x1920 canvas seen through a window of the same size, so that
// canvas units and window pixels differ only in the direction of y.

#include "core/settings/setting_service.h"
#include "core/sound/audio_service.h"
#include "engine/audio/sound.h"
#include "engine/platform/file_system.h"
#include "engine/platform/preferences.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/scene.h"

#include <gtest/gtest.h>
#include <filesystem>
#include <glm/vec2.hpp>

#include <string>
#include <string_view>

namespace quorvane {
class EventSystem;
class Node;
class RectTransform;
class TweenRunner;
}  // namespace quorvane

namespace quorvane::testing {

class UITest : public ::testing::Test {
  protected:
    UITest();
    ~UITest() override;

    Node& Canvas() { return *_canvas; }
    // A child placed by its centre, in canvas units from the canvas's bottom-left, with an image that
    // pointers can hit.
    RectTransform& AddImage(Node& parent, std::string name, glm::vec2 center, glm::vec2 size);

    void Press(glm::vec2 canvasPoint);
    void Release(glm::vec2 canvasPoint);
    void Exit(glm::vec2 farPoint) { Move(farPoint); }
    void Move(glm::vec2 canvasPoint);
    void Tap(glm::vec2 canvasPoint) {
        Press(canvasPoint);
        Release(canvasPoint);
    }
    // Frames of 1/60 s; with a time scale of 0, only unscaled time passes.
    void Step(int frames = 1);
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }

    int EffectsPlayed(std::string_view clip) const;

    float timeScale = 1;
    FrameTime time;
    Scene scene{"Test", &time};
    Sound sound{"", nullptr};
    // Views play content's sounds through the audio service; its switches stay at their defaults.
    FileSystem files;
    Preferences preferences{
        files, (std::filesystem::temp_directory_path() / "quorvane-ui-test-preferences.json").string()};
    SettingService settings{preferences};
    AudioService audio{sound, settings};
    TweenRunner* tweens = nullptr;
    EventSystem* events = nullptr;

  private:
    Node* _canvas = nullptr;
};

}  // namespace quorvane::testing
