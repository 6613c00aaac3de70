#pragma once
// Shuffles a list in place on the caller's random channel, so that a seeded channel gives a repeatable
// order: the upgrade offers shuffle on "upgrade", the boss chest's on "boss_chest". A list of one item or
// none draws nothing.

#include "core/random/random_service.h"

#include <string_view>
#include <utility>

namespace quorvane {

template <class List>
void Shuffle(List& list, std::string_view channel = {}) {
    for (auto i = static_cast<std::int32_t>(list.size()) - 1; i > 0; --i) {
        const std::int32_t j = RandomService::GetInt(0, i + 1, channel);
        using std::swap;
        swap(list[i], list[j]);
    }
}

}  // namespace quorvane
