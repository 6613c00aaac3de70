/*
 * Folds hits and picks byte by byte into one running hash. The multiply after each xor makes the
 * order count, and unsigned overflow simply wraps.
 */
#include "tools/autoplay/auto_play_checksum.h"

#include "battle/combat/damage.h"

#include <fmt/format.h>

namespace quorvane {

void AutoPlayChecksum::Add(const void* bytes, std::size_t count) {
    const auto* data = static_cast<const unsigned char*>(bytes);
    for (std::size_t i = 0; i < count; ++i) {
        _hash ^= data[i];
        _hash *= 16777619u;
    }
}

void AutoPlayChecksum::AddHit(const Damage& damage) {
    ++_hits;
    AddValue(damage.FinalValue);
    AddValue(damage.ActualDamage);
    // Cast to a fixed width, so the enum adds four bytes whatever its underlying type.
    AddValue(static_cast<std::int32_t>(damage.DamageType));
    AddValue(damage.HasCrit);
}

void AutoPlayChecksum::AddPick(std::string_view upgradeGuid, int source) {
    ++_picks;
    Add(upgradeGuid.data(), upgradeGuid.size());
    AddValue(static_cast<std::int32_t>(source));
}

std::string AutoPlayChecksum::ToHex() const {
    // Padded with zeros: a hash of 0x1a2b reads 00001a2b.
    return fmt::format("{:08x}", _hash);
}

}  // namespace quorvane
