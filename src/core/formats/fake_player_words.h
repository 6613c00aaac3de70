/*
 * Holds the word lists as compile-time arrays, from which the name generator draws single entries
 * and joins them. The size written in each type is also the range of the draw, so it must match
 * the number of entries: with a word too few, the array ends in an empty one that can still be
 * drawn. Word lengths matter as well, because the generator does not cut a name that exceeds its
 * limit of 14.
 */
#pragma once
// The words that bot names are made of. A draw picks by position, so changing a list renames every bot.

#include <array>
#include <string_view>

namespace quorvane {

struct FakePlayerWords {
    // Six letters at most: with a six-letter suffix that makes 12, and a numbered name adds at
    // least two digits. A seventh letter could take it to 15.
    static constexpr std::array<std::string_view, 56> WORD_PREFIXES{
        "Dark",   "Iron",   "Storm",  "Frost",  "Blaze",  "Steel",  "Ghost",  "Neon",   "Void",   "Swift",
        "Wild",   "Chaos",  "Toxic",  "Hyper",  "Ultra",  "Turbo",  "Mega",   "Alpha",  "Omega",  "Rogue",
        "Cyber",  "Royal",  "Lunar",  "Solar",  "Grim",   "Rust",   "Ember",  "Onyx",   "Jade",   "Astro",
        "Vapor",  "Doom",   "Rune",   "Sable",  "Night",  "Blood",  "Bone",   "Dusk",   "Dawn",   "Venom",
        "Feral",  "Crypt",  "Static", "Plasma", "Cobalt", "Copper", "Silver", "Golden", "Molten", "Hollow",
        "Arcane", "Savage", "Primal", "Silent", "Frenzy", "Brutal",
    };

    // Also drawn alone as single words. "Storm" is among the prefixes too, so "StormStorm" can
    // come up.
    static constexpr std::array<std::string_view, 56> WORD_SUFFIXES{
        "Wolf",  "Fox",    "Hawk",   "Bear",  "Vantor", "Tiger", "Viper",  "Eagle",  "Blade", "Fang",
        "Claw",  "Spike",  "Rex",    "Ace",   "King",   "Lord",  "Hunter", "Slayer", "Rider", "Knight",
        "Ninja", "Ranger", "Sniper", "Storm", "Fire",   "Ice",   "Rock",   "Star",   "Nova",  "Raven",
        "Crow",  "Owl",    "Bull",   "Boar",  "Shark",  "Snake", "Wing",   "Soul",   "Skull", "Bolt",
        "Beast", "Reaper", "Walker", "Smith", "Titan",  "Golem", "Wraith", "Drake",  "Wyrm",  "Saber",
        "Talon", "Fury",   "Rage",   "Wisp",  "Djinn",  "Heart",
    };

    // Up to eight letters, so a three-letter title or tag makes 11 and a four-digit year 12.
    static constexpr std::array<std::string_view, 64> STANDALONE_NAMES{
        "Kraken",  "Zephyr",   "Nomad",    "Wraith",   "Blitz",    "Cipher",  "Havoc",   "Vertex",
        "Quasar",  "Zenith",   "Maverick", "Tempest",  "Reverb",   "Prowler", "Drifter", "Nocturne",
        "Vandal",  "Bandit",   "Wanderer", "Specter",  "Mirage",   "Ronin",   "Shogun",  "Samurai",
        "Viking",  "Corsair",  "Pirate",   "Warden",   "Sentinel", "Paladin", "Templar", "Crusader",
        "Bishop",  "Rook",     "Gambit",   "Jester",   "Ghoul",    "Goblin",  "Gremlin", "Griffin",
        "Phoenix", "Hydra",    "Chimera",  "Cerberus", "Atlas",    "Hermes",  "Apollo",  "Orion",
        "Draco",   "Lynx",     "Puma",     "Cobra",    "Falcon",   "Osprey",  "Kestrel", "Marauder",
        "Vulture", "Basilisk", "Banshee",  "Echo",     "Rebel",    "Outlaw",  "Vagrant", "Hermit",
    };

    // These skip the dropping of vowels; at most one kind of letter turns into a digit, as in
    // "Z3d".
    static constexpr std::array<std::string_view, 32> SHORT_HANDLES{
        "Zed",  "Kai",  "Rez",  "Vex",  "Nyx",  "Jax", "Dax",  "Zin",  "Hex",  "Jinx", "Loki",
        "Ryu",  "Kaz",  "Bane", "Volt", "Zeal", "Ash", "Fray", "Hush", "Krux", "Mox",  "Vane",
        "Fizz", "Grit", "Quin", "Rax",  "Sol",  "Uzi", "Vox",  "Xan",  "Zap",  "Nero",
    };

    // Joined to the word without a blank, as in "MrKraken".
    static constexpr std::array<std::string_view, 10> TITLES{
        "The", "Mr", "Sir", "Cpt", "Big", "Lil", "Dr", "Old", "Mad", "El",
    };

    static constexpr std::array<std::string_view, 9> TAGS{
        "TV", "YT", "GG", "HD", "OP", "XD", "Pro", "MVP", "X",
    };

    // One character each, so the longest separated name has 6 + 1 + 6 = 13.
    static constexpr std::array<std::string_view, 3> SEPARATORS{
        "_",
        ".",
        "-",
    };
};

}  // namespace quorvane
