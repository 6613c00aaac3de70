#pragma once
// The names of the bot players on the generated leaderboards. A name depends on its seed alone, so a
// leaderboard can be recomputed on any device instead of being saved.

#include <cstdint>
#include <string>

namespace quorvane {

class FakePlayerNameGenerator {
  public:
    static constexpr std::size_t MAX_NAME_LENGTH = 14;

    static std::string Generate(std::int32_t seed);
};

}  // namespace quorvane
