// One seed gives one fight whether or not it is drawn: the same mixed battle runs twice, once headless and
// once with every frame's draw list built off screen, and every hit of both runs must agree in order,
// amount and place.

#include "battle/battle_fixture.h"
#include "battle/combat/damage.h"
#include "battle/units/unit_repository.h"
#include "engine/gfx/camera.h"
#include "engine/gfx/frame_builder.h"
#include "engine/gfx/svg_sprite_library.h"
#include "engine/gfx/texture_host.h"
#include "engine/scene/node.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace quorvane::test {
namespace {

// Folds every hit a unit of either side takes into one number.
class HitChecksum {
  public:
    explicit HitChecksum(quorvane::Battle& battle) {
        for (UnitRepository* side : {&battle.PlayerUnits(), &battle.EnemyUnits()}) {
            _connections += side->OnUnitAdded.Connect([this](BaseUnit& unit) { Follow(unit); });
            _connections += side->OnUnitRemoved.Connect([this](BaseUnit& unit) { _hits.erase(&unit); });
            for (BaseUnit* unit : side->Units())
                Follow(*unit);
        }
    }

    std::uint64_t Value() const { return _value; }
    int Count() const { return _count; }

  private:
    void Follow(BaseUnit& unit) {
        _hits[&unit] = unit.HealthPoints().OnDamageReceived.Connect([this](Damage& damage) {
            for (float value : {damage.ActualDamage, damage.Position.x, damage.Position.z})
                Mix(std::bit_cast<std::uint32_t>(value));
            ++_count;
        });
    }
    void Mix(std::uint32_t bits) { _value = (_value ^ bits) * 1099511628211ull; }

    std::uint64_t _value = 14695981039346656037ull;
    int _count = 0;
    std::map<BaseUnit*, Connection> _hits;
    Connections _connections;
};

struct FightResult {
    std::uint64_t checksum = 0;
    int hits = 0;
    std::size_t quads = 0;
};

FightResult RunFight(bool draw) {
    BattleScene world(20261229);
    HeadlessTextures textures;
    std::unique_ptr<SvgSpriteLibrary> sprites;
    Camera* camera = nullptr;
    if (draw) {
        sprites = std::make_unique<SvgSpriteLibrary>(std::string(QUORVANE_TEST_CONTENT) + "/art", 0.25f,
                                                     textures, nullptr);
        world.GetScene().Services().Set<SpriteLibrary>(sprites.get());
        camera = &world.GetScene().CreateNode("Camera").AddComponent<Camera>();
        camera->SetOrthographicSize(12);
    }
    // Both sides with random rolls of their own: spreads, summons, dodges, lobbed bombs and a revive.
    const char* players[] = {"unit.knight", "unit.archer", "unit.mage", "unit.viking", "unit.king"};
    const char* enemies[] = {"enemy.goblin", "enemy.bandit", "enemy.orc", "enemy.necromancer",
                             "enemy.goblin_bomber"};
    for (int i = 0; i < 10; ++i) {
        const float x = static_cast<float>(i % 5) * 1.5f - 3.0f;
        const float row = static_cast<float>(i / 5);
        world.Spawn(players[i % 5], {x, 0, -2 - row});
        world.Spawn(enemies[i % 5], {x, 0, 2 + row});
    }
    HitChecksum checksum(world.Battle());
    world.Battle().StartFight();
    FightResult result;
    FrameBuilder builder(sprites.get());
    DrawList list;
    for (int frame = 0; frame < 60 * 20; ++frame) {
        world.Step();
        if (draw) {
            list.Clear();
            builder.Build(world.GetScene(), *camera, list);
            result.quads += list.QuadCount();
        }
    }
    result.checksum = checksum.Value();
    result.hits = checksum.Count();
    return result;
}

TEST(SameSeedFight, DrawingEveryFrameChangesNoHit) {
    const FightResult headless = RunFight(false);
    const FightResult drawn = RunFight(true);
    EXPECT_GT(headless.hits, 50) << "a real fight";
    EXPECT_GT(drawn.quads, 0u) << "the drawn run drew";
    EXPECT_EQ(drawn.hits, headless.hits);
    EXPECT_EQ(drawn.checksum, headless.checksum);
}

}  // namespace
}  // namespace quorvane::test
