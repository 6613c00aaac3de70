/*
 * Reads the theme record over its built-in defaults and derives from it what views ask for. Style
 * picks a size by role and hands all but sentences to Display. ButtonSprite goes through GetRamp
 * both for the colours to replace and for their replacements, so a ramp absent from the record
 * still resolves.
 */
#include "ui/kit/theme.h"

#include "engine/base/log.h"
#include "engine/content/record_binding.h"

#include <fstream>
#include <sstream>

namespace quorvane {
namespace {

// Drops the "#" and anything after the six colour digits: "#ffcb30" becomes "ffcb30".
std::string Digits(const Color& color) {
    return color.ToHex().substr(1, 6);
}

}  // namespace

// A ramp the theme lacks comes back as the built-in gold, which is static because the returned
// reference must outlive the call.
const ColorRamp& Theme::GetRamp(Ramp ramp) const {
    static const ColorRamp gold{Color::Hex("#ffcb30"), Color::Hex("#f0931c"), Color::Hex("#fff09a")};
    const auto found = ramps.find(ramp);
    return found != ramps.end() ? found->second : gold;
}

TextStyle Theme::Display(float size) const {
    TextStyle style;
    style.font = "title";
    style.size = size;
    // Outline and drop grow with the text: at the default heading size of 48 they are 4.8 and
    // 3.36.
    style.outline = outline * size;
    style.outlineColor = ink;
    style.dropShadow = drop * size;
    style.overflow = TextOverflow::ShrinkToFit;
    return style;
}

TextStyle Theme::Style(TextRole role) const {
    switch (role) {
        case TextRole::MainButton:
            return Display(sizes.mainButton);
        case TextRole::Title:
            return Display(sizes.title);
        case TextRole::Heading:
            return Display(sizes.heading);
        case TextRole::Number:
            return Display(sizes.number);
        case TextRole::Label:
            return Display(sizes.label);
        case TextRole::Sentence:
            break;
    }
    TextStyle sentence;
    sentence.font = "body";
    sentence.size = sizes.sentence;
    sentence.overflow = TextOverflow::Wrap;
    return sentence;
}

std::string Theme::ButtonSprite(Ramp ramp) const {
    if (ramp == Ramp::Gold)
        return "ui/button";
    const ColorRamp& gold = GetRamp(Ramp::Gold);
    const ColorRamp& to = GetRamp(ramp);
    return "ui/button?" + Digits(gold.base) + "=" + Digits(to.base) + "&" + Digits(gold.dark) + "=" +
           Digits(to.dark) + "&" + Digits(gold.light) + "=" + Digits(to.light);
}

void RegisterThemeKinds(KindRegistry& kinds) {
    kinds.Register<Theme>();
    kinds.AddFolder<Theme>("ui");
}

Theme LoadTheme(const std::string& contentFolder) {
    const std::string path = contentFolder + "/ui/theme.json";
    Theme theme;
    std::ifstream stream(path, std::ios::binary);
    if (!stream) {
        log::Error("[Theme] Cannot read {}; the built-in look is used", path);
        return theme;
    }
    std::stringstream text;
    text << stream.rdbuf();
    ReadContext context("ui/theme.json");
    // A failed read is logged and the theme is still returned, so the caller gets no sign of it.
    if (!ReadRecord(text.str(), theme, context))
        for (const ContentError& error : context.Errors())
            log::Error("[Theme] {}", error.ToString());
    return theme;
}

}  // namespace quorvane

QUORVANE_BIND_RECORD(quorvane::Theme);
