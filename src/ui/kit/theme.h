#pragma once
// The look every view is built with: the palette's ramps, the type scale and the sizes of controls, read
// from content/ui/theme.json so that no view carries a colour or a size of its own.
//
// Buttons, cards and chests are recoloured by swapping the gold (or blue, or wood) ramp of their art for
// another before it is rasterised; ButtonSprite names such a variant.

#include "engine/base/ordered_map.h"
#include "engine/gfx/color.h"
#include "engine/gfx/text.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <optional>
#include <string>

namespace quorvane {

class KindRegistry;

enum class Ramp { Gold, Green, Blue, Red, Purple, Grey, Panel };
BOOST_DESCRIBE_ENUM(Ramp, Gold, Green, Blue, Red, Purple, Grey, Panel)

// What a text is for decides its font and size.
enum class TextRole { MainButton, Title, Heading, Number, Label, Sentence };

struct ColorRamp {
    Color base, dark, light;
};
BOOST_DESCRIBE_STRUCT(ColorRamp, (), (base, dark, light))

struct TypeSizes {
    float mainButton = 80, title = 62, heading = 48, number = 38, label = 33, sentence = 31;
};
BOOST_DESCRIBE_STRUCT(TypeSizes, (), (mainButton, title, heading, number, label, sentence))

struct Theme {
    std::string guid;
    Color ink = Color::Hex("#2b1d3f");
    Color shade = Color::Hex("#3a1a78");
    Color cream = Color::Hex("#fff3d6");
    Color well = Color::Hex("#241d4d");
    OrderedMap<Ramp, ColorRamp> ramps;
    TypeSizes sizes;
    float outline = 0.1f;  // of the font size, in ink
    float drop = 0.07f;    // an ink copy this much of the size lower
    float buttonHeight = 120;
    float mainButtonHeight = 176;
    float minimumTap = 110;

    const ColorRamp& GetRamp(Ramp ramp) const;
    // Titles, buttons and numbers: the display font, white with its ink outline and drop.
    TextStyle Display(float size) const;
    TextStyle Style(TextRole role) const;
    // The button art with its gold ramp swapped for `ramp`.
    std::string ButtonSprite(Ramp ramp) const;
};
BOOST_DESCRIBE_STRUCT(Theme, (),
                      (guid, ink, shade, cream, well, ramps, sizes, outline, drop, buttonHeight,
                       mainButtonHeight, minimumTap))

// The content folder "ui" holds the theme.
void RegisterThemeKinds(KindRegistry& kinds);
// The theme of a content folder; the built-in defaults, with the errors logged, when it cannot be read.
Theme LoadTheme(const std::string& contentFolder);

}  // namespace quorvane
