/*
 * Checks how a building's health pool turns a hit into lost health, events and death. TakeDamage
 * writes its results back into the Damage object it is given, so the tests inspect both that
 * object and the pool. Death through a hit raises the death event and then the callback given to
 * Initialize, while changes made through SetMaxHealth or RestoreHealth call neither that callback
 * nor any clamp.
 */
#include "battle/buildings/build_health_points.h"
#include "battle/combat/damage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvane {
namespace {

Damage Hit(float value) {
    return Damage(value, value, glm::vec3(0.0f), nullptr, RangeType::MELEE, DamageType::DEFAULT);
}

// Puts the events into one list, which makes their order across the three signals testable. Values
// are cut to whole numbers, so tests use hits without fractions.
struct Recorded {
    explicit Recorded(BuildHealthPoints& healthPoints) {
        connections += healthPoints.OnDamageReceived.Connect([this](Damage& damage) {
            events.push_back("damage " + std::to_string(static_cast<int>(damage.ActualDamage)));
        });
        connections += healthPoints.OnHealthPointsChanged.Connect([this](float current) {
            events.push_back("health " + std::to_string(static_cast<int>(current)));
        });
        connections += healthPoints.OnDeath.Connect([this] { events.push_back("death"); });
    }
    std::vector<std::string> events;
    Connections connections;
};

// finalValue is the hit after reduction and armour and may exceed the health left; actualDamage is
// what was really taken. A hit of 50 on 20 health gives 50 and 20.
struct HitCase {
    float maxHealth, reduction, armor, hit;
    float finalValue, actualDamage, healthAfter;
};

TEST(BuildHealthPoints, ReductionComesBeforeArmourAndAHitTakesNoMoreThanIsLeft) {
    const HitCase cases[] = {
        {100, 0.5f, 3, 10, 2, 2, 98},      // 10 x 0.5 = 5, minus 3
        {100, 0.2f, 5, 20, 11, 11, 89},    // 20 x 0.8 = 16, minus 5
        {100, 0, 15, 10, 0, 0, 100},       // armour above the hit
        {20, 0, 0, 50, 50, 20, 0},         // more than is left
        {100, -0.5f, -4, 10, 10, 10, 90},  // negative reductions do nothing
        {100, 3, 0, 10, 0, 0, 100},        // a reduction above 1 is stored as 1
    };
    for (const HitCase& c : cases) {
        BuildHealthPoints healthPoints;
        healthPoints.Initialize(c.maxHealth, nullptr);
        healthPoints.SetDamageReduction(c.reduction);
        healthPoints.SetArmor(c.armor);
        Damage damage = Hit(c.hit);
        healthPoints.TakeDamage(damage);
        EXPECT_FLOAT_EQ(damage.FinalValue, c.finalValue) << c.hit << " on " << c.maxHealth;
        EXPECT_FLOAT_EQ(damage.ActualDamage, c.actualDamage) << c.hit << " on " << c.maxHealth;
        EXPECT_FLOAT_EQ(healthPoints.CurrentHealthPoints(), c.healthAfter) << c.hit << " on " << c.maxHealth;
    }
}

TEST(BuildHealthPoints, AKillingHitRaisesItsEventsInOrderAndLaterHitsRaiseNothing) {
    BuildHealthPoints healthPoints;
    // Initialize needs its callback before the recorder exists, so the callback reaches the list
    // through this pointer. It has to be set before any hit can kill.
    std::vector<std::string>* log = nullptr;
    healthPoints.Initialize(100, [&] { log->push_back("callback"); });
    Recorded recorded(healthPoints);
    log = &recorded.events;
    Damage first = Hit(80);
    healthPoints.TakeDamage(first);
    Damage killing = Hit(50);
    healthPoints.TakeDamage(killing);
    // The first hit leaves 20, so the second takes 20 of its 50. The health event follows the
    // damage event, and the callback comes after the death event.
    EXPECT_EQ(recorded.events, (std::vector<std::string>{"damage 80", "health 20", "damage 20", "health 0",
                                                         "death", "callback"}));
    recorded.events.clear();
    Damage late = Hit(10);
    healthPoints.TakeDamage(late);
    EXPECT_TRUE(recorded.events.empty());
    EXPECT_FLOAT_EQ(late.ActualDamage, 0);
    EXPECT_TRUE(healthPoints.IsDead());
}

TEST(BuildHealthPoints, AHitOfNothingIsStillAnnounced) {
    BuildHealthPoints healthPoints;
    healthPoints.Initialize(100, nullptr);
    healthPoints.SetArmor(15);
    Recorded recorded(healthPoints);
    Damage damage = Hit(10);
    healthPoints.TakeDamage(damage);
    // Armour of 15 swallows the hit of 10, yet both events are raised with unchanged health.
    EXPECT_EQ(recorded.events, (std::vector<std::string>{"damage 0", "health 100"}));
}

TEST(BuildHealthPoints, TheMaximumKeepsTheDamageTakenAndALowerOneKillsNobody) {
    BuildHealthPoints healthPoints;
    int deaths = 0;
    healthPoints.Initialize(100, [&] { ++deaths; });
    Damage damage = Hit(40);
    healthPoints.TakeDamage(damage);
    healthPoints.SetMaxHealth(150);
    // The 40 damage taken is kept: 150 - 40 = 110, and below 30 - 40 = -10. IsDead then holds
    // although the death callback has not run.
    EXPECT_FLOAT_EQ(healthPoints.CurrentHealthPoints(), 110);
    EXPECT_FLOAT_EQ(healthPoints.MaxHealthPoints(), 150);
    healthPoints.SetMaxHealth(30);
    EXPECT_FLOAT_EQ(healthPoints.CurrentHealthPoints(), -10);
    EXPECT_EQ(deaths, 0);
    EXPECT_TRUE(healthPoints.IsDead());
    healthPoints.RestoreToMax();
    EXPECT_FLOAT_EQ(healthPoints.CurrentHealthPoints(), 30);
    EXPECT_FLOAT_EQ(healthPoints.CurrentHealthPercent(), 1);
}

TEST(BuildHealthPoints, RestoringHealthSetsTheValueAsGiven) {
    BuildHealthPoints healthPoints;
    int deaths = 0;
    healthPoints.Initialize(100, [&] { ++deaths; });
    healthPoints.RestoreHealth(250);
    // The value is not capped at the maximum of 100, and setting 0 does not run the death callback
    // either.
    EXPECT_FLOAT_EQ(healthPoints.CurrentHealthPoints(), 250);
    healthPoints.RestoreHealth(0);
    EXPECT_EQ(deaths, 0);
    BuildHealthPoints empty;
    // A pool that was never initialised reports 0 instead of dividing by a maximum of zero.
    EXPECT_FLOAT_EQ(empty.CurrentHealthPercent(), 0);
}

}  // namespace
}  // namespace quorvane
