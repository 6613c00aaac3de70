/*
 * Pins down the JSON line and exit status that sum up a run, and the checksum by which two runs
 * can be compared. One report is filled in by hand and its result then changed, to see the wording
 * and status of each. The checksums are fed the same hits and picks in different order and number,
 * to show that both count.
 */
#include "tools/autoplay/auto_play_report.h"
#include "battle/combat/damage.h"
#include "tools/autoplay/auto_play_checksum.h"
#include "tools/autoplay/auto_play_session.h"

#include <gtest/gtest.h>

namespace quorvane::test {
namespace {

// No target is here to work out the damage dealt, so ActualDamage is filled in by hand with the
// same amount.
Damage Hit(float value) {
    Damage damage(value, value, {}, nullptr, RangeType::MELEE, DamageType::DEFAULT);
    damage.ActualDamage = value;
    return damage;
}

TEST(AutoPlayReport, IsOneJsonLineAndOnlyAStallFailsTheProcess) {
    // Health is written with two decimals and the times with one: 0.624 gives 0.62, 212.44 gives
    // 212.4.
    AutoPlayReport report{3, AutoPlayResult::Victory, 10, 0.624f, 212.44, 0.93, "9f3a61c0"};
    EXPECT_EQ(report.ToJson(),
              R"({"stage":3,"result":"victory","waves":10,"castleHealth":0.62,"gameSeconds":212.4,)"
              R"("wallSeconds":0.9,"checksum":"9f3a61c0"})");
    EXPECT_EQ(report.ExitStatus(), 0);
    report.result = AutoPlayResult::Defeat;
    EXPECT_NE(report.ToJson().find(R"("result":"defeat")"), std::string::npos);
    EXPECT_EQ(report.ExitStatus(), 0);
    report.result = AutoPlayResult::Stalled;
    EXPECT_NE(report.ToJson().find(R"("result":"stalled")"), std::string::npos);
    EXPECT_EQ(report.ExitStatus(), 1);
}

TEST(AutoPlayChecksum, FollowsEveryHitAndPickInOrder) {
    AutoPlayChecksum first, second, swapped, fewer;
    for (AutoPlayChecksum* sum : {&first, &second}) {
        sum->AddHit(Hit(4));
        sum->AddPick("card.tower", 0);
        sum->AddHit(Hit(2.5f));
    }
    // The same three events as in first with the two hits exchanged, which a plain sum could not
    // tell apart.
    swapped.AddHit(Hit(2.5f));
    swapped.AddPick("card.tower", 0);
    swapped.AddHit(Hit(4));
    fewer.AddHit(Hit(4));
    fewer.AddPick("card.tower", 0);

    EXPECT_EQ(first.ToHex(), second.ToHex());
    EXPECT_EQ(first.ToHex().size(), 8u);
    EXPECT_NE(first.Value(), swapped.Value());
    EXPECT_NE(first.Value(), fewer.Value());
    EXPECT_EQ(first.Hits(), 2);
    EXPECT_EQ(first.Picks(), 1);

    AutoPlayChecksum otherSource;
    otherSource.AddPick("card.tower", 1);
    AutoPlayChecksum sameSource;
    sameSource.AddPick("card.tower", 0);
    EXPECT_NE(otherSource.Value(), sameSource.Value());
}

}  // namespace
}  // namespace quorvane::test
