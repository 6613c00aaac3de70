// The stage generation tools over the game's own content: the prompt built from the shipped generation
// asset, a model's answer checked and turned into a wave file that the game loads.

#include "catalog_fixture.h"
#include "defs/game_definitions.h"

#include "battle/battle_scene.h"
#include "battle/waves/enemy_config.h"
#include "battle/waves/wave_spawn_patterns_json_loader.h"
#include "battle/waves/waves_kinds.h"
#include "defs/stages/stage_data.h"
#include "defs/stages/stage_rules.h"
#include "tools/stage_generation/chat_json.h"
#include "tools/stage_generation/chat_provider_config.h"
#include "tools/stage_generation/generation_prompt.h"
#include "tools/stage_generation/proposal_validator.h"
#include "tools/stage_generation/stage_generation_data.h"
#include "tools/stage_generation/wave_pattern_converter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>

namespace quorvane::test {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The game's content, read with the kinds the battle tests know and the stage generation asset.
class GameContentWithGeneration {
  public:
    // All three registrations have to come before Load, which reads the folder with the kinds
    // known by then. The database is handed the registry while it is still empty.
    explicit GameContentWithGeneration(const std::string& folder) : database(kinds) {
        RegisterBattleKinds(kinds);
        RegisterChatKinds(kinds);
        RegisterStageGenerationKinds(kinds);
        database.Load(folder);
    }

    // Declared before the database because members are built in this order and the database is
    // constructed from the registry. Destruction runs the other way, so the registry also outlives
    // it.
    KindRegistry kinds;
    ContentDatabase database;
};

// What a model might answer for the shipped stage: ten symmetric waves within their power targets, the
// blackguard on wave 5 and the lich on wave 10.
constexpr const char* CannedAnswer = R"({"waves": [
  {"waveIndex": 0, "cells": [{"x": 0, "z": -4, "unitGuid": "enemy.zombie", "amount": 10}]},
  {"waveIndex": 1, "cells": [{"x": -2, "z": -4, "unitGuid": "enemy.zombie", "amount": 8},
                             {"x": 2, "z": -4, "unitGuid": "enemy.zombie", "amount": 8}]},
  {"waveIndex": 2, "cells": [{"x": 0, "z": -4, "unitGuid": "enemy.skeleton", "amount": 13},
                             {"x": -2, "z": -2, "unitGuid": "enemy.bonearcher", "amount": 5},
                             {"x": 2, "z": -2, "unitGuid": "enemy.bonearcher", "amount": 5}]},
  {"waveIndex": 3, "cells": [{"x": -2, "z": -4, "unitGuid": "enemy.skeleton", "amount": 8},
                             {"x": 0, "z": -4, "unitGuid": "enemy.skeleton", "amount": 8},
                             {"x": 2, "z": -4, "unitGuid": "enemy.skeleton", "amount": 8},
                             {"x": 0, "z": -2, "unitGuid": "enemy.necromancer", "amount": 4}]},
  {"waveIndex": 4, "cells": [{"x": 0, "z": -4, "unitGuid": "enemy.blackguard", "amount": 1},
                             {"x": -2, "z": -4, "unitGuid": "enemy.zombie", "amount": 6},
                             {"x": 2, "z": -4, "unitGuid": "enemy.zombie", "amount": 6},
                             {"x": -2, "z": -2, "unitGuid": "enemy.ghost", "amount": 6},
                             {"x": 2, "z": -2, "unitGuid": "enemy.ghost", "amount": 6}]},
  {"waveIndex": 5, "cells": [{"x": -2, "z": -4, "unitGuid": "enemy.skeleton", "amount": 10},
                             {"x": 0, "z": -4, "unitGuid": "enemy.skeleton", "amount": 10},
                             {"x": 2, "z": -4, "unitGuid": "enemy.skeleton", "amount": 10},
                             {"x": -2, "z": -2, "unitGuid": "enemy.bonearcher", "amount": 7},
                             {"x": 2, "z": -2, "unitGuid": "enemy.bonearcher", "amount": 7}]},
  {"waveIndex": 6, "cells": [{"x": 0, "z": -4, "unitGuid": "enemy.zombie", "amount": 16},
                             {"x": -2, "z": -4, "unitGuid": "enemy.zombie", "amount": 10},
                             {"x": 2, "z": -4, "unitGuid": "enemy.zombie", "amount": 10},
                             {"x": 0, "z": -2, "unitGuid": "enemy.necromancer", "amount": 6}]},
  {"waveIndex": 7, "cells": [{"x": -2, "z": -6, "unitGuid": "enemy.skeleton", "amount": 10},
                             {"x": 0, "z": -6, "unitGuid": "enemy.skeleton", "amount": 12},
                             {"x": 2, "z": -6, "unitGuid": "enemy.skeleton", "amount": 10},
                             {"x": -2, "z": -4, "unitGuid": "enemy.zombie", "amount": 6},
                             {"x": 2, "z": -4, "unitGuid": "enemy.zombie", "amount": 6},
                             {"x": -2, "z": -2, "unitGuid": "enemy.necromancer", "amount": 4},
                             {"x": 2, "z": -2, "unitGuid": "enemy.necromancer", "amount": 4}]},
  {"waveIndex": 8, "cells": [{"x": -4, "z": -4, "unitGuid": "enemy.zombie", "amount": 8},
                             {"x": 4, "z": -4, "unitGuid": "enemy.zombie", "amount": 8},
                             {"x": -2, "z": -4, "unitGuid": "enemy.skeleton", "amount": 10},
                             {"x": 0, "z": -4, "unitGuid": "enemy.skeleton", "amount": 12},
                             {"x": 2, "z": -4, "unitGuid": "enemy.skeleton", "amount": 10},
                             {"x": -2, "z": -2, "unitGuid": "enemy.bonearcher", "amount": 8},
                             {"x": 2, "z": -2, "unitGuid": "enemy.bonearcher", "amount": 8}]},
  {"waveIndex": 9, "cells": [{"x": 0, "z": -4, "unitGuid": "enemy.lich", "amount": 1},
                             {"x": -2, "z": -4, "unitGuid": "enemy.skeleton", "amount": 8},
                             {"x": 2, "z": -4, "unitGuid": "enemy.skeleton", "amount": 8},
                             {"x": -2, "z": -2, "unitGuid": "enemy.necromancer", "amount": 4},
                             {"x": 2, "z": -2, "unitGuid": "enemy.necromancer", "amount": 4},
                             {"x": 0, "z": -2, "unitGuid": "enemy.bonearcher", "amount": 8}]}
]})";

// GoogleTest builds a new fixture for each test, so each one loads the content afresh and no test
// sees another's changes.
class ShippedStageGeneration : public ::testing::Test {
  protected:
    ShippedStageGeneration() : content(QUORVANE_TEST_CONTENT) {
        // EXPECT is used because the ASSERT macros return from the function, which a constructor
        // does not allow. A bad load therefore does not stop here, and each test asserts on data
        // before using it.
        EXPECT_THAT(ErrorsOfThisLayer(content.database), IsEmpty())
            << ToString(ErrorsOfThisLayer(content.database));
        data = content.database.Find<AIStageGenerationData>("ai_stage_generation.stage_04");
    }

    // Must come before data, which is looked up in this content's database.
    GameContentWithGeneration content;
    // Stays null if the asset is not found.
    const AIStageGenerationData* data = nullptr;
};

// Walks the path from the asset through the generation context to the prompt text, then looks for
// the pieces a model needs to answer within the rules.
TEST_F(ShippedStageGeneration, BuildsThePromptFromTheShippedAsset) {
    // These four stop the test at the first missing reference, so the lines below can follow the
    // pointers.
    ASSERT_NE(data, nullptr);
    ASSERT_NE(data->StageData(), nullptr);
    ASSERT_NE(data->SpawnPatternsSettings(), nullptr);
    ASSERT_NE(data->AIProviderConfig(), nullptr);
    // The asset's wave count has to agree with the stage it generates for, or the prompt would ask
    // for the wrong number of waves.
    EXPECT_EQ(data->TotalWaves(), data->StageData()->GetWavesCount());
    // Freshly loaded content has no generation under way.
    EXPECT_EQ(data->GeneratedOutputData().GenerationStatus(), "Idle");

    // Filled from the asset alone. UnitConfig is kept as an address, so the asset has to outlive
    // the context; here the fixture holds it for the whole test.
    AIStageGenerationContext context;
    context.StageData = data->StageData();
    context.UnitConfig = &data->UnitConfig();
    context.TotalWaves = data->TotalWaves();
    context.FirstWavePower = data->FirstWavePower();
    context.LastWavePower = data->LastWavePower();
    context.StageDescription = data->StageDescription();
    EXPECT_EQ(context.DebugStageSettings(), data->StageData()->DebugStageSettings());

    const std::string prompt =
        AIPromptBuilder::BuildPrompt(context.TotalWaves, context.StageDescription, *context.UnitConfig,
                                     context.FirstWavePower, context.LastWavePower);
    // Each unit has to appear twice, once in the "(guid: ...)" form and once in a table row with
    // its power. Checking both means that a unit left out of either place is caught.
    for (const UnitData* unit : data->UnitConfig().GetAllUnits()) {
        // An entry that is null ends the test here, before its guid is read.
        ASSERT_NE(unit, nullptr);
        EXPECT_THAT(prompt, HasSubstr("(guid: `" + unit->Guid() + "`)"));
        EXPECT_THAT(prompt, HasSubstr(fmt::format(" | {} | `{}` |", unit->Power(), unit->Guid())));
    }
    // A row with fixed values, which the loop above cannot replace: it pins the display name and
    // the boss mark as well as the power.
    EXPECT_THAT(prompt, HasSubstr("| Lich (Boss) | 2600 | `enemy.lich` |"));
    // The row of the last wave: number 10, index 9, target 5900, and a range of 15 percent either
    // way, 5900 * 0.85 = 5015 to 5900 * 1.15 = 6785. It shows the model the same kind of range
    // that the validator later measures against.
    EXPECT_THAT(prompt, HasSubstr("| 10 | 9 | 5900 | 5015-6785 |"));
    // The description has to come through word for word under its heading, with a blank line on
    // both sides.
    EXPECT_THAT(prompt, HasSubstr("## Stage-Specific Instructions\n\n" + data->StageDescription() + "\n\n"));
}

// Takes one answer through the whole chain: extraction, parsing, validation, conversion to a wave
// file, and a reload of the content with that file in place. A break in any step stops or fails
// the test there.
TEST_F(ShippedStageGeneration, ChecksAnAnswerAndMakesAWaveFileTheGameLoads) {
    ASSERT_NE(data, nullptr);
    // The model's text round the object is cut away as the chat services do it.
    const auto json =
        AIResponseJsonExtractor::ExtractJson(std::string("Here are the waves you asked for:\n```json\n") +
                                             CannedAnswer + "\n```\nEach wave is mirrored.");
    ASSERT_TRUE(json);
    std::string errors;
    // The reason for a refusal goes to errors, so that the assertion below can print it.
    const auto response = AIStageResponse::FromJson(*json, &errors);
    ASSERT_TRUE(response) << errors;
    {
        log::Capture captured;
        // The validator takes a pointer that may be null, hence the address of the optional's
        // value, which is known to be present here.
        EXPECT_TRUE(AIJsonValidator().ValidateExtended(&*response, data->UnitConfig(), data->TotalWaves(),
                                                       data->FirstWavePower(), data->LastWavePower()));
        // The whole log is compared, so any warning or error would show, and the mirror check has
        // to report before the power check.
        EXPECT_EQ(captured.Text(),
                  "info AIJsonValidator: All waves pass symmetry validation\n"
                  "info AIJsonValidator: All waves pass power validation\n");
    }

    // The stage's wave file replaced by the converted answer, in a copy of the game's content.
    const auto file = WavePatternJsonConverter::ConvertToWaveFile(*response, "waves.stage_04", &errors);
    ASSERT_TRUE(file) << errors;
    // The changed content lives in a folder of its own, so the shipped files are never written to.
    TempFolder folder;
    // The copy has to come before the write. Without an overwrite option, copy fails on a file
    // that already exists, and a later copy could not keep the converted waves in any case.
    std::filesystem::copy(QUORVANE_TEST_CONTENT, folder.Path(), std::filesystem::copy_options::recursive);
    folder.Write("waves/stage_04.json", WavePatternJsonConverter::WriteWaveFile(*file));

    // A second, independent database beside the fixture's. Everything below is looked up in this
    // one, so that stage, roster and waves belong together.
    GameContentWithGeneration changed(folder.Path());
    EXPECT_THAT(ErrorsOfThisLayer(changed.database), IsEmpty())
        << ToString(ErrorsOfThisLayer(changed.database));
    // Loading without errors is not enough: the wave and stage rules are run over the changed
    // content as well.
    EXPECT_THAT(CheckWavesRules(changed.database), IsEmpty()) << ToString(CheckWavesRules(changed.database));
    EXPECT_THAT(CheckStageRules(changed.database), IsEmpty()) << ToString(CheckStageRules(changed.database));

    // The waves are reached through the stage, as opposed to being read from the new file
    // directly, which shows that the stage's reference still resolves after the replacement.
    const StageData* stage = changed.database.Find<StageData>("stage.stage_04");
    const EnemyConfig* roster = changed.database.Find<EnemyConfig>("enemy_config.main");
    // The order matters: the stage is tested before its wave reference is followed.
    ASSERT_TRUE(stage && roster && stage->WaveSpawnPatternsJson());
    log::Capture captured;
    const auto waves = WaveSpawnPatternsJsonLoader::Load(*stage->WaveSpawnPatternsJson(), *roster);
    ASSERT_TRUE(waves) << captured.Text();
    // Not even a warning is accepted from the loader.
    EXPECT_EQ(captured.Text(), "");
    ASSERT_EQ(waves->WavesAmount(), 10);
    EXPECT_EQ(stage->GetWavesCount(), 10);
    // The boss wave as the battle fields it: the lich in the centre cell.
    const auto boss = waves->GetWaveSpawnSlots(9);
    // One slot for each of the six cells the answer gives for this wave.
    ASSERT_EQ(boss.size(), 6u);
    // Slots come in order of cell index, not in the answer's order, where the lich is first and
    // this archer last. Cells count along x from -4 in steps of 2, five to a row, starting with
    // the row at z -2. The archer at (0, -2) is column 2 of the first row, so index 2, and only
    // the cell at index 1 comes before it.
    EXPECT_EQ(boss[1].UnitData().Guid(), "enemy.bonearcher");
    EXPECT_EQ(boss[1].CellIndex(), 2);
    EXPECT_EQ(boss[4].UnitData().Guid(), "enemy.lich");
    // (0, -4) is column 2 of the second row: 5 + 2 = 7. The occupied cells are 1, 2, 3, 6, 7 and
    // 8, which puts the lich fifth, and the JSON written from these slots keeps that place.
    EXPECT_EQ(boss[4].CellIndex(), 7);

    // And shown to the model again, it is the answer it was.
    EXPECT_EQ(nlohmann::json::parse(WavePatternJsonConverter::ConvertToJson(*waves))["waves"][9]["cells"][4],
              nlohmann::json::parse(R"({"x": 0, "z": -4, "unitGuid": "enemy.lich", "amount": 1})"));
}

// Turns the shipped waves into a proposal and holds them to the rules a model's answer has to
// meet, so the rules cannot drift away from the game's own content.
TEST_F(ShippedStageGeneration, TheShippedWavesAreAValidProposal) {
    ASSERT_NE(data, nullptr);
    const EnemyConfig* roster = content.database.Find<EnemyConfig>("enemy_config.main");
    // Evaluated from left to right, so no pointer is followed before it has been tested.
    ASSERT_TRUE(roster && data->StageData() && data->StageData()->WaveSpawnPatternsJson());
    const auto waves =
        WaveSpawnPatternsJsonLoader::Load(*data->StageData()->WaveSpawnPatternsJson(), *roster);
    ASSERT_TRUE(waves);
    // Goes through the JSON text, the form in which a model would send it.
    const auto response = AIStageResponse::FromJson(WavePatternJsonConverter::ConvertToJson(*waves));
    ASSERT_TRUE(response);
    log::Capture captured;
    // Validate and not ValidateExtended: the mirror and power checks are not applied to the
    // shipped waves here.
    EXPECT_TRUE(AIJsonValidator().Validate(&*response, data->UnitConfig(), data->TotalWaves()))
        << captured.Text();
}

}  // namespace
}  // namespace quorvane::test
