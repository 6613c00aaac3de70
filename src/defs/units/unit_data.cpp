/*
 * Reads authored unit stats, derives a strength figure from them and makes guids for new
 * definitions.
 */
#include "defs/units/unit_data.h"

#include "defs/abilities/ability_data.h"
#include "engine/base/numbers.h"

#include <fmt/core.h>

#include <random>

namespace quorvane {

float UnitData::GetStat(UnitStatType stat) const {
    const auto it = _stats.find(stat);
    return it == _stats.end() ? 0.0f : it->second;
}

std::int32_t UnitData::StatsPower() const {
    const AbilityData* main = MainAbility();
    if (main == nullptr)
        return 0;
    // A missing DAMAGE or HP counts as 0 and makes the whole product 0. With 10, 100 and 1.5 the
    // result is 1500.
    const float power = GetStat(UnitStatType::DAMAGE) * GetStat(UnitStatType::HP) *
                        main->GetFloatStat(AbilityStatType::ATTACK_SPEED);
    return RoundToInt(power);
}

void UnitData::GenerateGuid() {
    // An authoring action, so it draws from the system's entropy and never from the game's streams.
    std::random_device device;
    // Drawn as unsigned because the standard distribution does not accept character types.
    std::uniform_int_distribution<unsigned> byte(0, 255);
    unsigned char bytes[16];
    for (unsigned char& b : bytes)
        b = static_cast<unsigned char>(byte(device));
    // Only the high four bits change: 0xab becomes 0x4b.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0f) | 0x40);  // version 4: random
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3f) | 0x80);  // the standard variant
    std::string text;
    for (int i = 0; i < 16; ++i) {
        // Dashes before these bytes give groups of 8, 4, 4, 4 and 12 digits.
        if (i == 4 || i == 6 || i == 8 || i == 10)
            text += '-';
        text += fmt::format("{:02x}", bytes[i]);
    }
    _guid = std::move(text);
}

}  // namespace quorvane
