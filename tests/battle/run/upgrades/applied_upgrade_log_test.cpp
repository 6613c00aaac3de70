/*
 * Turns a list of applied upgrades and their sources into one text field and back. Entries are
 * joined by bars, and each is a guid, a colon and a source name; reading looks the guids up in a
 * map and drops what it cannot find.
 */
#include "battle/run/upgrades/applied_upgrade_log_entry.h"
#include "upgrades_world.h"

#include <gmock/gmock.h>

namespace quorvane::test {
namespace {

using ::testing::IsEmpty;
using ::testing::Optional;
using ::testing::Pair;

TEST(AppliedUpgradeLog, WritesEachUpgradeWithItsSourceAndReadsItBack) {
    UpgradesWorld world(DefinitionFiles{{"upgrades/a.json", R"({"guid": "a", "$type": "RewardUpgrade"})"},
                                        {"upgrades/b.json", R"({"guid": "b:c", "$type": "RewardUpgrade"})"}});
    // The second guid contains a colon itself, so reading must split at the last colon:
    // b:c:FortuneWheel gives b:c and FortuneWheel.
    const BaseGameplayUpgrade& a = world.Upgrade("a");
    const BaseGameplayUpgrade& b = world.Upgrade("b:c");
    EXPECT_EQ(AppliedUpgradeLogEntry::FormatCsvField({}), "");
    const std::string text = AppliedUpgradeLogEntry::FormatCsvField(
        {{&a, UpgradeSource::Default}, {&b, UpgradeSource::FortuneWheel}, {&a, UpgradeSource::Reroll}});
    EXPECT_EQ(text, "a:Default|b:c:FortuneWheel|a:Reroll");

    const std::map<std::string, const BaseGameplayUpgrade*, std::less<>> byGuid{{"a", &a}, {"b:c", &b}};
    // Six pieces between the bars, three of them kept: blanks around a piece are trimmed, the
    // empty piece is skipped, and the last two name no guid in the map.
    const auto read =
        AppliedUpgradeLogEntry::ParseCsvField(" " + text + " || missing:BossChest | :Default", byGuid);
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(read[1].Upgrade, &b);
    EXPECT_EQ(read[1].Source, UpgradeSource::FortuneWheel);
    EXPECT_EQ(read[2].Source, UpgradeSource::Reroll);
    EXPECT_THAT(AppliedUpgradeLogEntry::ParseCsvField("", byGuid), IsEmpty());
}

TEST(AppliedUpgradeLog, ATokenWithoutAReadableSourceIsAGuidFromAnOffer) {
    struct Case {
        const char* token;
        const char* guid;
        UpgradeSource source;
    };
    // A colon splits the token only with a guid before it and a known source name after it;
    // otherwise the whole token, colon included, is the guid.
    for (const Case& c : {Case{"a", "a", UpgradeSource::Default}, Case{"a:", "a:", UpgradeSource::Default},
                          Case{"a:Shop", "a:Shop", UpgradeSource::Default},
                          Case{":Reroll", ":Reroll", UpgradeSource::Default},
                          Case{"a:MysteryShop", "a", UpgradeSource::MysteryShop}}) {
        SCOPED_TRACE(c.token);
        EXPECT_THAT(AppliedUpgradeLogEntry::TryParseCsvToken(c.token), Optional(Pair(c.guid, c.source)));
    }
    EXPECT_EQ(AppliedUpgradeLogEntry::TryParseCsvToken(""), std::nullopt);
}

}  // namespace
}  // namespace quorvane::test
