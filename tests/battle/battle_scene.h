#pragma once
// A battle scene for tests and benchmarks: the scene with its services, physics on the battle layers and a
// crowd, the random streams seeded, the game's content loaded once per program, and a Battle over all of
// it. Frames are 1/60 s of game time with the physics steps due in them, as the loop runs them. A field
// given sizes the crowd and the physics grid for a fight larger than a test's.

#include "battle/battle.h"
#include "battle/units/base_unit.h"
#include "core/random/random_service.h"
#include "engine/content/content_database.h"
#include "engine/content/kind_registry.h"
#include "engine/physics/uniform_grid.h"
#include "engine/platform/uniform_random.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/scene.h"

#include <memory>
#include <optional>
#include <string_view>

namespace quorvane::test {

// Every kind the battle reads from the game's content.
void RegisterBattleKinds(KindRegistry& kinds);
// The game's content, loaded with those kinds.
const ContentDatabase& GameContent();

class BattleScene {
  public:
    static constexpr float FrameSeconds = 1.0f / 60.0f;

    explicit BattleScene(std::uint32_t seed = 7, const BattleSetup& setup = {},
                         std::optional<GroundRect> field = std::nullopt);
    ~BattleScene();

    // One frame: starts, the fixed steps due, updates, late updates, destruction.
    void Step(float seconds = FrameSeconds);
    // Frames until the time has passed or the condition holds; false when it never did.
    template <class Condition>
    bool StepUntil(Condition&& condition, float maxSeconds) {
        for (float elapsed = 0; elapsed < maxSeconds; elapsed += FrameSeconds) {
            if (condition())
                return true;
            Step();
        }
        return condition();
    }
    void StepFor(float seconds) {
        StepUntil([] { return false; }, seconds);
    }

    const UnitData& Unit(std::string_view guid) const;
    BaseUnit& Spawn(std::string_view guid, const glm::vec3& position);

    // Ends the battle while its scene goes on, as leaving a fight does.
    void EndBattle() { battle.reset(); }

    Scene& GetScene() { return *scene; }
    quorvane::Battle& Battle() { return *battle; }
    FrameTime& Time() { return time; }

  private:
    FrameTime time;
    UniformRandom engine;
    std::unique_ptr<RandomService> random;
    std::unique_ptr<Scene> scene;
    std::unique_ptr<quorvane::Battle> battle;
    float _fixedCarry = 0;
};

}  // namespace quorvane::test
