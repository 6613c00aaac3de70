/*
 * Turns a seed into a bot's name. Generate opens one random stream on the seed, spends the first
 * draw on a style and leaves the following draws to the word, number and ornament choices of that
 * style. The draws share that stream, so adding, dropping or reordering one changes what is picked
 * after it. Nothing trims the result: the length limit holds through the word lengths and the
 * budget handed to the number.
 */
#include "core/formats/fake_player_name_generator.h"

#include "core/formats/fake_player_words.h"
#include "core/random/seeded_random.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace quorvane {
namespace {

using Words = FakePlayerWords;

// Every draw is taken in a fixed order, so that a seed always names the same player.
class NameDraws {
  public:
    explicit NameDraws(std::int32_t seed) : _random(seed) {}

    // The upper bound is never drawn: Next(2) gives 0 or 1, and Pick can use the result as an
    // index.
    int Next(int n) { return _random.Next(0, n); }
    int Next(int min, int max) { return _random.Next(min, max); }
    template <std::size_t N>
    std::string Pick(const std::array<std::string_view, N>& words) {
        return std::string(words[static_cast<std::size_t>(Next(static_cast<int>(N)))]);
    }

    std::string SingleWord() {
        return Next(2) != 0 ? Pick(Words::WORD_SUFFIXES) : Pick(Words::STANDALONE_NAMES);
    }
    std::string Compound() {
        // Drawn in a statement of its own, because C++ leaves open which side of a + is evaluated
        // first.
        std::string prefix = Pick(Words::WORD_PREFIXES);
        return prefix + Pick(Words::WORD_SUFFIXES);
    }

    // Needs a budget of at least 2. With 4 or more a year such as 1998 is possible, with 3 "2k7"
    // or "482", with 2 just two digits, "57" or "04". A test skipped for lack of room spends no
    // draw.
    std::string NumberSuffix(int budget) {
        if (budget >= 4 && Next(6) == 0)
            return std::to_string(Next(1990, 2010));
        if (budget >= 3) {
            if (Next(4) == 0)
                return "2k" + std::to_string(Next(10));
            if (Next(3) == 0)
                return std::to_string(Next(100, 1000));
        }
        if (Next(2) != 0)
            return std::to_string(Next(10, 100));
        return "0" + std::to_string(Next(1, 10));
    }

  private:
    SeededRandom _random;
};

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// "Hunter" becomes "Hntr", but "Wolf" would shrink to "Wlf", under four letters, and stays whole.
// The first letter is kept even when it is a vowel.
std::string DropVowels(const std::string& word) {
    if (word.empty())
        return word;
    std::string kept(1, word[0]);
    for (std::size_t i = 1; i < word.size(); ++i)
        if (std::string_view("aeiouAEIOU").find(word[i]) == std::string_view::npos)
            kept += word[i];
    return kept.size() < 4 ? word : kept;
}

// k, from 0 to 5, selects one letter and its digit. With k = 0 "Atlas" becomes "Atl4s": the first
// letter is spared, later matches change in either case.
std::string Leet(std::string word, int k) {
    constexpr std::string_view sources = "aeiost", targets = "431057";
    for (std::size_t i = 1; i < word.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(word[i])) == sources[static_cast<std::size_t>(k)])
            word[i] = targets[static_cast<std::size_t>(k)];
    return word;
}

enum class Style { Standalone, Compound, Numbered, Separated, Titled, Tagged, Clipped };
// The weights add up to 100, the range PickStyle draws from, so each is a percentage.
constexpr std::array<std::pair<Style, int>, 7> STYLE_WEIGHTS{{{Style::Standalone, 22},
                                                              {Style::Compound, 20},
                                                              {Style::Numbered, 18},
                                                              {Style::Separated, 14},
                                                              {Style::Titled, 12},
                                                              {Style::Tagged, 8},
                                                              {Style::Clipped, 6}}};

// A roll of 45 falls to 23, then 3, then -15, which makes it Numbered. The draws come by reference
// so that the roll is spent in the caller's stream.
Style PickStyle(NameDraws& draws) {
    int r = draws.Next(100);
    for (const auto& [style, weight] : STYLE_WEIGHTS) {
        r -= weight;
        if (r < 0)
            return style;
    }
    // Reached only if the weights add up to less than 100.
    return Style::Standalone;
}

}  // namespace

std::string FakePlayerNameGenerator::Generate(std::int32_t seed) {
    NameDraws draws(seed);
    switch (PickStyle(draws)) {
        case Style::Standalone: {
            std::string word = draws.Pick(Words::STANDALONE_NAMES);
            return draws.Next(4) == 0 ? Lower(word) : word;
        }
        case Style::Compound:
            return draws.Compound();
        case Style::Numbered: {
            std::string base = draws.Next(2) != 0 ? draws.Pick(Words::STANDALONE_NAMES) : draws.Compound();
            // The longest compound has 12 letters, which leaves 2 of the 14, the least that
            // NumberSuffix needs.
            const int budget = static_cast<int>(MAX_NAME_LENGTH) - static_cast<int>(base.size());
            return base + draws.NumberSuffix(budget);
        }
        case Style::Separated: {
            std::string prefix = draws.Pick(Words::WORD_PREFIXES);
            std::string suffix = draws.Pick(Words::WORD_SUFFIXES);
            // The separator is the third draw, after both words, although it stands between them.
            std::string name = prefix + draws.Pick(Words::SEPARATORS) + suffix;
            return draws.Next(3) != 0 ? Lower(name) : name;
        }
        case Style::Titled: {
            std::string title = draws.Pick(Words::TITLES);
            return title + draws.SingleWord();
        }
        case Style::Tagged: {
            std::string word = draws.SingleWord();
            return word + draws.Pick(Words::TAGS);
        }
        case Style::Clipped: {
            std::string word =
                draws.Next(2) != 0 ? DropVowels(draws.SingleWord()) : draws.Pick(Words::SHORT_HANDLES);
            return draws.Next(3) == 0 ? Leet(word, draws.Next(6)) : word;
        }
    }
    return {};
}

}  // namespace quorvane
