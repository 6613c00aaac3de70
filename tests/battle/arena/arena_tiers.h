/*
 * Turns a list of Tier values into loaded ArenaConfig and ArenaTierData objects. The constructor
 * writes one JSON file for each tier and a config file that lists their guids into a temporary
 * folder, then loads that folder through a ContentDatabase; the accessors read from the database.
 */
#pragma once
// A hand-made arena configuration for the arena's tests: tiers of given ratings and multipliers (health
// and damage alike), read as content is.

#include "defs/arena/arena_config.h"
#include "defs/arena/arena_kinds.h"
#include "engine/content/content_database.h"
#include "engine/content/kind_registry.h"
#include "engine/platform/temp_folder.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace quorvane::test {

struct Tier {
    int requiredRating;
    float multiplier;
};

class ArenaTiers {
  public:
    explicit ArenaTiers(const std::vector<Tier>& tiers, int castleMin = 100, int castleMax = 100) {
        RegisterArenaKinds(_kinds);
        const std::filesystem::path folder = _temp.Path();
        std::filesystem::create_directories(folder / "arena/tiers");
        std::filesystem::create_directories(folder / "arena/config");
        std::string list;
        for (std::size_t i = 0; i < tiers.size(); ++i) {
            const std::string guid = fmt::format("arena_tier.t{}", i);
            // The separator goes before every guid but the first: two tiers give "arena_tier.t0",
            // "arena_tier.t1".
            list += fmt::format("{}\"{}\"", i ? ", " : "", guid);
            // The stream is a temporary, closed at the end of this statement, so the file is
            // complete before Load reads it. Doubled braces are fmt's escape for a literal brace.
            std::ofstream(folder / fmt::format("arena/tiers/t{}.json", i))
                << fmt::format(R"({{"guid": "{}", "requiredRating": {}, "enemyHpMultiplier": {},
                                  "enemyDamageMultiplier": {}, "enemyCastleHpMin": {}, "enemyCastleHpMax": {}}})",
                               guid, tiers[i].requiredRating, tiers[i].multiplier, tiers[i].multiplier,
                               castleMin, castleMax);
        }
        std::ofstream(folder / "arena/config/arena.json")
            << fmt::format(R"({{"guid": "arena.config", "tiers": [{}]}})", list);
        _content = std::make_unique<ContentDatabase>(_kinds);
        _content->Load(folder);
        // The message is evaluated only on failure, so front() is not called on an empty list.
        EXPECT_TRUE(_content->Errors().empty()) << _content->Errors().front().message;
    }

    const ArenaConfig& Config() const { return *_content->Find<ArenaConfig>("arena.config"); }
    const ArenaTierData& TierAt(std::size_t i) const { return *Config().Tiers()[i]; }

  private:
    // Declared before the database that is built from it, and so destroyed after it.
    KindRegistry _kinds;
    TempFolder _temp;
    std::unique_ptr<ContentDatabase> _content;
};

}  // namespace quorvane::test
