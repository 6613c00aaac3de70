/*
 * Drives AIJsonValidator with proposals built in memory and compares what it returns and what it
 * logs. Most tests start from ValidProposal, change cells through the Cells helper, then open a
 * log capture so that only the validator's own lines land in it. Logged splits that capture by
 * level: broken rules are expected as errors with a false result, mirror and power misses as
 * warnings that leave the result true. StandardCatalog supplies the unit configuration, and the
 * exact wording and order of the messages are part of what is checked.
 */
#include "catalog_fixture.h"

#include "tools/stage_generation/proposal_validator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

namespace quorvane::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A valid proposal of `waves` waves: six warriors in the centre, an ogre on every mini-boss wave and a
// dragon on every boss wave.
AIStageResponse ValidProposal(int waves) {
    // The wave list and each wave's cell list start out present and empty, so both can be pushed
    // to at once. Special units are pushed last, and the cases below rely on this when they use
    // back() or pop_back() to reach the ogre or the dragon.
    AIStageResponse response;
    for (int i = 0; i < waves; ++i) {
        AIWaveData wave;
        wave.waveIndex = i;
        wave.cells->push_back({0, -4, "enemy.warrior", 6});
        // Counted from zero, so indices 4, 14 and 24 are the fifth, fifteenth and twenty-fifth
        // waves.
        if (i % 10 == 4)
            wave.cells->push_back({0, -2, "enemy.ogre", 1});
        // Indices 9 and 19 are the tenth and twentieth waves.
        if (i % 10 == 9)
            wave.cells->push_back({0, -2, "enemy.dragon", 1});
        response.waves->push_back(wave);
    }
    return response;
}

// Picks the wave by its position in the list, not by its waveIndex. Both lists must be present,
// since they are dereferenced unchecked, and the reference dangles once a wave is added to the
// response.
std::vector<AIGridCellData>& Cells(AIStageResponse& response, int wave) {
    return *(*response.waves)[wave].cells;
}

// The lines logged at a level, without the level's name.
std::vector<std::string> Logged(const log::Capture& captured, const std::string& level) {
    std::vector<std::string> lines;
    // A line counts only if it starts with the level and a space, so a level's name inside a
    // message does not match. The cut of size plus one drops that space too: "warn " is five
    // characters.
    for (const std::string& line : Lines(captured.Text()))
        if (line.rfind(level + " ", 0) == 0)
            lines.push_back(line.substr(level.size() + 1));
    return lines;
}

// Twenty waves take in two mini-boss waves (indices 4 and 14) and two boss waves (9 and 19).
TEST(AIJsonValidator, AcceptsAProposalThatKeepsEveryRule) {
    StandardCatalog catalog;
    const AIStageResponse response = ValidProposal(20);
    log::Capture captured;
    EXPECT_TRUE(AIJsonValidator().Validate(&response, catalog.config, 20));
    // Validate is silent on success at every level, unlike ValidateExtended, whose mirror and
    // power checks report a pass as info.
    EXPECT_EQ(captured.Text(), "");
}

TEST(AIJsonValidator, NamesEveryBrokenRule) {
    struct Case {
        const char* name;
        int waves;
        // Edits a fresh valid proposal in place, so the errors that follow come from this edit
        // alone.
        std::function<void(AIStageResponse&)> breakIt;
        // The complete list in the order logged; an extra, missing or swapped error fails the
        // case.
        std::vector<std::string> errors;
    };
    const Case cases[] = {
        {"a wave short: no boss is missing where no wave is",
         10,
         [](auto& r) { r.waves->pop_back(); },
         {"AIJsonValidator: Expected 10 waves, got 9"}},
        {"a wave's index out of place",
         10,
         [](auto& r) { (*r.waves)[2].waveIndex = 7; },
         {"AIJsonValidator: Wave at position 2 has incorrect index 7"}},
        {"a wave without cells",
         10,
         [](auto& r) { Cells(r, 3).clear(); },
         {"AIJsonValidator: Wave 3 has no cells"}},
        {"a wave whose cell list is null",
         10,
         [](auto& r) { (*r.waves)[3].cells.reset(); },
         {"AIJsonValidator: Wave 3 has no cells"}},
        {"a cell listed three times",
         10,
         [](auto& r) {
             // The valid wave already holds warriors at (0, -4), so these two make three cells in
             // one place. Each repeat after the first is reported, which gives two errors, and a
             // different unit does not excuse the overlap.
             Cells(r, 1).push_back({0, -4, "enemy.archer", 2});
             Cells(r, 1).push_back({0, -4, "enemy.archer", 2});
         },
         {"AIJsonValidator: Wave 1 has duplicate cell at position (0, -4)",
          "AIJsonValidator: Wave 1 has duplicate cell at position (0, -4)"}},
        {"a cell off the grid, of an unknown unit, with no units",
         10,
         [](auto& r) {
             // One cell breaks three rules and gets three errors, so the checks do not stop at the
             // first. X 3 lies between the columns 2 and 4, and 0 is just under the smallest
             // amount.
             Cells(r, 2).push_back({3, -4, "enemy.nobody", 0});
         },
         {"AIJsonValidator: Wave 2 has invalid X position 3. Valid: -4, -2, 0, 2, 4",
          "AIJsonValidator: Wave 2 has unknown unit GUID: enemy.nobody",
          "AIJsonValidator: Wave 2 has invalid amount 0. Must be 1-16"}},
        {"a cell in no row, without a guid, with too many units",
         10,
         [](auto& r) {
             // The counterpart for Z: -3 lies between two rows, 17 is one over the largest amount,
             // and an empty guid is reported as an unknown unit with nothing after the colon.
             Cells(r, 6).push_back({2, -3, "", 17});
         },
         {"AIJsonValidator: Wave 6 has invalid Z position -3. Valid: -2, -4, -6",
          "AIJsonValidator: Wave 6 has unknown unit GUID: ",
          "AIJsonValidator: Wave 6 has invalid amount 17. Must be 1-16"}},
        {"a mini-boss wave without one",
         10,
         [](auto& r) { Cells(r, 4).pop_back(); },
         {"AIJsonValidator: Wave 5 (index 4) must contain a mini-boss"}},
        {"a boss wave whose boss is not in the catalogue",
         10,
         [](auto& r) { Cells(r, 9).back().unitGuid = "enemy.x"; },
         {"AIJsonValidator: Wave 9 has unknown unit GUID: enemy.x",
          "AIJsonValidator: Wave 10 (index 9) must contain a boss"}},
        {"a boss on the mini-boss wave",
         10,
         [](auto& r) {
             // The ogre stays at (0, -2), so the wave still has its mini-boss and the cell at (2,
             // -2) overlaps nothing. Only the misplaced dragon is left to report.
             Cells(r, 4).push_back({2, -2, "enemy.dragon", 1});
         },
         {"AIJsonValidator: Wave 5 (index 4) contains boss \"Dragon\" but bosses are only allowed on waves "
          "10"}},
        {"a mini-boss on the boss wave",
         10,
         [](auto& r) {
             // The dragon is still there, so no missing boss is reported beside the misplaced
             // ogre.
             Cells(r, 9).push_back({2, -2, "enemy.ogre", 1});
         },
         {"AIJsonValidator: Wave 10 (index 9) contains mini-boss \"Ogre\" but mini-bosses are only allowed "
          "on waves 5"}},
        {"bosses out of place in a long stage",
         25,
         [](auto& r) {
             // With 25 waves the messages must list every allowed wave up to the end: bosses on 10
             // and 20, mini-bosses on 5, 15 and 25. These numbers count from one, while the index
             // in brackets counts from zero.
             Cells(r, 0).push_back({2, -2, "enemy.dragon", 1});
             Cells(r, 1).push_back({2, -2, "enemy.ogre", 1});
         },
         {"AIJsonValidator: Wave 1 (index 0) contains boss \"Dragon\" but bosses are only allowed on waves "
          "10, 20",
          "AIJsonValidator: Wave 2 (index 1) contains mini-boss \"Ogre\" but mini-bosses are only allowed on "
          "waves 5, "
          "15, 25"}},
    };
    StandardCatalog catalog;
    for (const Case& c : cases) {
        // Built anew for each case, so one edit cannot leak into the next.
        AIStageResponse response = ValidProposal(c.waves);
        c.breakIt(response);
        log::Capture captured;
        EXPECT_FALSE(AIJsonValidator().Validate(&response, catalog.config, c.waves)) << c.name;
        EXPECT_EQ(Logged(captured, "error"), c.errors) << c.name;
    }
}

TEST(AIJsonValidator, RefusesAMissingResponseOrWaveListAtOnce) {
    StandardCatalog catalog;
    AIStageResponse noWaves;
    // A list that is absent, which is not the same as one with no waves in it.
    noWaves.waves.reset();
    const AIStageResponse* const responses[] = {nullptr, &noWaves};
    for (const AIStageResponse* response : responses) {
        log::Capture captured;
        // The extended call is used to show that neither the mirror nor the power check logs
        // anything once the response or its list is missing.
        EXPECT_FALSE(AIJsonValidator().ValidateExtended(response, catalog.config, 10, 600, 6000));
        EXPECT_THAT(Logged(captured, "error"), ElementsAre(response ? "AIJsonValidator: Waves list is null"
                                                                    : "AIJsonValidator: Response is null"));
        EXPECT_THAT(Logged(captured, "warn"), IsEmpty());
        EXPECT_THAT(Logged(captured, "info"), IsEmpty());
    }
}

TEST(AIJsonValidator, WarnsOfCellsWithoutTheirMirrorImage) {
    StandardCatalog catalog;
    AIStageResponse response = ValidProposal(2);
    // This pair agrees on the unit but not on the amount, 5 against 6, and is reported once from
    // each side.
    Cells(response, 0).push_back({2, -4, "enemy.warrior", 5});
    Cells(response, 0).push_back({-2, -4, "enemy.warrior", 6});
    // Nothing stands at (-4, -2), so this cell gives a single warning.
    Cells(response, 0).push_back({4, -2, "enemy.archer", 3});
    // Here the amounts agree and the units differ, again reported from both sides. Altogether 2 +
    // 1 + 2 gives the five violations in the closing line, which is itself a sixth warning.
    Cells(response, 1).push_back({-4, -6, "enemy.archer", 3});
    Cells(response, 1).push_back({4, -6, "enemy.warrior", 3});
    log::Capture captured;
    AIJsonValidator().ValidateSymmetry(response);
    EXPECT_THAT(
        Logged(captured, "warn"),
        ElementsAre(
            "AIJsonValidator: Wave 0 symmetry violation - cell (2, -4) has amount 5 but mirror (-2, -4) has "
            "6",
            "AIJsonValidator: Wave 0 symmetry violation - cell (-2, -4) has amount 6 but mirror (2, -4) has "
            "5",
            "AIJsonValidator: Wave 0 symmetry violation - cell at (4, -2) has no mirror at (-4, -2)",
            "AIJsonValidator: Wave 1 symmetry violation - cell (-4, -6) has unit enemy.archer but mirror (4, "
            "-6) has enemy.warrior",
            "AIJsonValidator: Wave 1 symmetry violation - cell (4, -6) has unit enemy.warrior but mirror "
            "(-4, "
            "-6) has enemy.archer",
            "AIJsonValidator: Found 5 symmetry violations across all waves"));

    log::Capture clean;
    // The centre column is its own mirror image, so a proposal with cells at x 0 only passes.
    AIJsonValidator().ValidateSymmetry(ValidProposal(3));
    EXPECT_THAT(Logged(clean, "info"), ElementsAre("AIJsonValidator: All waves pass symmetry validation"));
    EXPECT_THAT(Logged(clean, "warn"), IsEmpty());
}

TEST(AIJsonValidator, WarnsOfWavesOffTheirPowerTargetWithoutFailingTheProposal) {
    StandardCatalog catalog;
    // Targets 600, 3300 and 6000 with ranges 510-690, 2805-3795 and 5100-6900.
    AIStageResponse response;
    // The targets run evenly from first to last: the middle of three is 600 + (6000 - 600) / 2 =
    // 3300. Each range is 15 percent either way, so 600 gives 510 to 690.
    for (int i = 0; i < 3; ++i)
        response.waves->push_back({i, std::vector<AIGridCellData>{}});
    // A warrior counts 100, so five make 500. The unknown unit adds nothing, even with 16 of them.
    Cells(response, 0) = {{0, -4, "enemy.warrior", 5}, {0, -2, "enemy.nobody", 16}};  // 500: under
    Cells(response, 1) = {{0, -4, "enemy.dragon", 1}, {0, -2, "enemy.warrior", 3}};   // 3300: on target
    // Two dragons at 3000 and nine warriors make 6900, exactly the upper bound, which is still
    // accepted.
    Cells(response, 2) = {{0, -4, "enemy.dragon", 2}, {0, -2, "enemy.warrior", 9}};   // 6900: the high end
    {
        log::Capture captured;
        AIJsonValidator().ValidatePower(response, catalog.config, 3, 600, 6000);
        EXPECT_THAT(
            Logged(captured, "warn"),
            ElementsAre(
                "AIJsonValidator: Wave 0 power violation - current: 500, target: 600, acceptable: 510-690",
                "AIJsonValidator: Found 1 power violations across all waves"));
    }
    // Six warriors make 600, which puts the only failing wave on its target.
    Cells(response, 0)[0].amount = 6;
    log::Capture captured;
    AIJsonValidator().ValidatePower(response, catalog.config, 3, 600, 6000);
    EXPECT_THAT(Logged(captured, "info"), ElementsAre("AIJsonValidator: All waves pass power validation"));

    // Power warnings leave the result alone.
    AIStageResponse offTarget = ValidProposal(3);
    log::Capture extended;
    EXPECT_TRUE(AIJsonValidator().ValidateExtended(&offTarget, catalog.config, 3, 6000, 9000));
    // Each wave has a power of 600 against targets of 6000, 7500 and 9000: three warnings and the
    // closing count. The mirror check adds none, as all the warriors stand in the centre column.
    EXPECT_EQ(Logged(extended, "warn").size(), 4u);
    EXPECT_THAT(Logged(extended, "error"), IsEmpty());
}

}  // namespace
}  // namespace quorvane::test
