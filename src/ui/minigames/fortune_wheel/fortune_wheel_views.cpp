/*
 * Builds the whole popup as a node tree in code and hands its live pieces to the components that
 * run it. The helpers make one effect, one slot and one result row; the builder places them round
 * a shared wheel centre, gives the effects to the two presentations and passes everything to the
 * popup component. Nearly all of it is laid out once, while result rows are made later through a
 * factory the result view keeps. The slots show placeholder icons until the popup fills the wheel.
 */
#include "ui/minigames/fortune_wheel/fortune_wheel_views.h"

#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "ui/kit/kit.h"
#include "ui/kit/theme.h"
#include "ui/kit/ui_button_click.h"
#include "ui/minigames/fortune_wheel/ui_fortune_wheel_element.h"
#include "ui/minigames/fortune_wheel/ui_fortune_wheel_popup.h"
#include "ui/minigames/fortune_wheel/ui_fortune_wheel_result_view.h"
#include "ui/minigames/fortune_wheel/ui_max_fortune_wheel_animation.h"
#include "ui/minigames/fortune_wheel/ui_normal_fortune_wheel_animation.h"
#include "ui/minigames/fortune_wheel/ui_particle_effect.h"
#include "ui/minigames/fortune_wheel/ui_stars_animation.h"

#include <glm/gtc/constants.hpp>

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace quorvane {
namespace {

// Sets the spacing of the ring, the number of elements the popup asks the system to fill, and the
// number of reveal sounds in each slot.
constexpr int kSlots = 16;
// Neighbouring slot centres lie about 152 apart at this radius (2 * 390 * sin 11.25°), so slots
// 136 wide stay clear of each other. More slots or a smaller radius would use up that gap.
constexpr float kRingRadius = 390;
// The slots, the disc, the stars, the central firework and the Spin button are all placed from
// this point, so they move together.
constexpr glm::vec2 kWheelCentre{0, 130};
constexpr std::array<const char*, 5> kConfettiColours{"#ffcb30", "#f0484f", "#3d9bff", "#6fd63c", "#a95cf5"};

// Pieces of one picture, tinted in turn, under a new effect node at the position.
UIParticleEffect& AddEffect(Node& parent, const std::string& name, glm::vec2 position,
                            const std::string& sprite, int pieces, glm::vec2 pieceSize,
                            UIParticleEffect::Settings settings, const std::vector<const char*>& colours) {
    // The effect node has no size of its own: every piece starts at its middle.
    Node& node = AddRectChild(parent, name).Place({0.5f, 0.5f}, position, {0, 0}).GetNode();
    std::vector<Image*> images;
    for (int i = 0; i < pieces; ++i) {
        RectTransform& piece =
            AddRectChild(node, "Piece" + std::to_string(i)).Place({0.5f, 0.5f}, {0, 0}, pieceSize);
        Image& image = piece.GetNode().AddComponent<Image>(sprite);
        // Pieces can fly across the buttons, so they must not catch taps.
        image.SetRaycastTarget(false);
        // An empty list leaves the pieces untinted and also keeps the modulo below from dividing
        // by zero. With five colours, pieces 0, 5 and 10 share the first.
        if (!colours.empty())
            image.SetColor(Color::Hex(colours[static_cast<std::size_t>(i) % colours.size()]));
        images.push_back(&image);
        piece.GetNode().SetActive(false);
    }
    UIParticleEffect& effect = node.AddComponent<UIParticleEffect>(std::move(images), settings);
    node.SetActive(false);
    return effect;
}

// Angles run anticlockwise from the right, so the index is subtracted from a quarter turn to go
// clockwise. Slot 0 lands at (0, 520), slot 4 at (390, 130) and slot 8 at (0, -260).
glm::vec2 SlotPosition(int index) {
    // Slot 0 at the top, then clockwise.
    const float angle = glm::half_pi<float>() - glm::two_pi<float>() * static_cast<float>(index) / kSlots;
    return kWheelCentre + kRingRadius * glm::vec2(std::cos(angle), std::sin(angle));
}

// Both marks are left switched on here; RefreshView puts them away when the popup fills the wheel.
UIFortuneWheelElement& AddSlot(Node& wheel, int index, const Theme& theme) {
    RectTransform& rect = AddRectChild(wheel, "Slot" + std::to_string(index))
                              .Place({0.5f, 0.5f}, SlotPosition(index), {136, 136});
    Node& node = rect.GetNode();
    Image& well = node.AddComponent<Image>("ui/well", ImageType::Sliced);
    well.SetRaycastTarget(false);
    Image& focus = kit::AddPanel(node, "FocusMark", "ui/slot-highlight");
    RectOf(focus).Stretch(-14);
    focus.SetColor(theme.GetRamp(Ramp::Gold).light);
    focus.SetRaycastTarget(false);
    Image& icon = kit::AddPicture(node, "Icon", "icons/star");
    RectOf(icon).Stretch(18);
    Image& selected = kit::AddPanel(node, "SelectedMark", "ui/slot-target");
    RectOf(selected).Stretch(-10);
    selected.SetColor(theme.GetRamp(Ramp::Green).light);
    selected.SetRaycastTarget(false);
    // The check is a child of the selected mark, so switching that one node shows or hides both.
    Image& check = kit::AddPicture(selected.GetNode(), "Check", "icons/check");
    RectOf(check).Place({1, 0}, {-6, 6}, {52, 52});
    UIParticleEffect& focusEffect =
        AddEffect(node, "FocusEffect", {0, 0}, "fx/spark", 5, {26, 26}, {0.35f, 160, 0, {}}, {"#fff09a"});
    UIParticleEffect& selectedEffect = AddEffect(node, "SelectedEffect", {0, 0}, "icons/star", 8, {34, 34},
                                                 {0.9f, 300, -500, {}}, {"#ffcb30", "#fff09a"});
    // Every slot carries the full set, because the sound follows the place in the reveal and any
    // slot may come at any place. The values run from 0.5 for the first to 0.95 for the sixteenth,
    // alternating the two sounds.
    std::vector<SoundData> sounds;
    // Each winner of a reveal a little higher than the last.
    for (int i = 0; i < kSlots; ++i)
        sounds.push_back(SoundData{{i % 2 == 0 ? "coin" : "magic"}, 0.5f + 0.03f * static_cast<float>(i)});
    // The parts are matched by position. The icon and the focus mark are both images, as the two
    // effects share a type, so swapping either pair would still compile.
    return node.AddComponent<UIFortuneWheelElement>(UIFortuneWheelElement::Parts{
        icon, focusEffect, focus, selectedEffect, selected.GetNode(), std::move(sounds)});
}

// The outer node has the fixed size that the column lines up, while the visible row is a stretched
// child and is what the element receives as its row.
UIFortuneWheelResultElement& AddResultRow(Node& container, const Theme& theme) {
    RectTransform& rect = AddRectChild(container, "UIFortuneWheelResultElement").SetSizeDelta({860, 118});
    Node& row = AddRectChild(rect.GetNode(), "Container").Stretch().GetNode();
    row.AddComponent<Image>("ui/panel-paper", ImageType::Sliced).SetRaycastTarget(false);
    Image& well = kit::AddPanel(row, "IconWell", "ui/well");
    RectOf(well).Place(
        {0, 0.5f}, {14, 0},
        {UIFortuneWheelResultElement::ICON_WELL_SIZE, UIFortuneWheelResultElement::ICON_WELL_SIZE});
    Image& icon = kit::AddPicture(well.GetNode(), "Icon", "icons/star");
    RectOf(icon).Stretch(10);
    Text& title = kit::AddText(row, "Title", theme, "", TextRole::Heading);
    // The style is copied, changed and set back, so the heading role stays as it is for other
    // texts. Outline and shadow are dropped for plain ink on the paper panel.
    TextStyle plain = title.Style();
    plain.color = theme.ink;
    plain.outline = 0;
    plain.dropShadow = 0;
    plain.overflow = TextOverflow::ShrinkToFit;
    title.SetStyle(plain);
    // The title ends 8 + 52 = 60 below the top of the row, which leaves 58 of the 118 for the
    // description and its lower margin.
    RectOf(title).Place({0, 1}, {130, -8}, {700, 52}).SetPivot({0, 1});
    Text& description = kit::AddText(row, "Description", theme, "", TextRole::Sentence);
    TextStyle lines = description.Style();
    lines.color = theme.shade;
    lines.overflow = TextOverflow::ShrinkToFit;
    lines.minSize = 12;
    description.SetStyle(lines);
    // Below the title, as tall as the row leaves it.
    RectOf(description).Stretch(130, 16, 30, 60);
    return rect.GetNode().AddComponent<UIFortuneWheelResultElement>(
        UIFortuneWheelResultElement::Parts{row, icon, title, description});
}

// The curve's time is the sum of the waits so far and its value is the next wait: 0.03 seconds at
// the start, 0.05 after four seconds and 0.16 after eight. At the starting pace a lap of sixteen
// slots takes about half a second.
Curve DelayCurve() {
    // Quick at first, slowing to a crawl over the first eight seconds.
    return Curve({{0, 0.03f, 0, 0.004f}, {4, 0.05f, 0.01f, 0.02f}, {8, 0.16f, 0.04f, 0}});
}

}  // namespace

// The caller still has to call Inject on the returned popup before showing it, since filling the
// wheel needs the system.
UIFortuneWheelPopup& BuildFortuneWheelPopup(Node& safe, const Theme& theme) {
    RectTransform& rootRect = AddRectChild(safe, "UIFortuneWheelPopup").Stretch();
    rootRect.SetDrawOrder(3200);
    Node& root = rootRect.GetNode();
    // Unlike the pictures above it, the dimmer is not taken out of raycasts, so taps beside the
    // buttons can stop here.
    Image& dimmer = AddRectChild(root, "Background").Stretch().GetNode().AddComponent<Image>();
    dimmer.SetColor(theme.ink.WithAlpha(0.8f));

    RectTransform& ribbon = AddRectChild(root, "Ribbon").Place({0.5f, 0.5f}, {0, 720}, {820, 170});
    ribbon.GetNode().AddComponent<Image>("ui/ribbon").SetRaycastTarget(false);
    Text& title = kit::AddText(ribbon.GetNode(), "Title", theme, "Fortune Wheel", TextRole::Title);
    RectOf(title).Stretch(80, 44, 80, 18);

    Node& wheel = AddRectChild(root, "Wheel").Stretch().GetNode();
    Image& disc = kit::AddPanel(wheel, "Disc", "ui/panel");
    // The disc is 970 across, so it reaches 485 from the centre, while a slot at the top or side
    // ends at 390 + 68 = 458.
    RectOf(disc).Place({0.5f, 0.5f}, kWheelCentre, {2 * kRingRadius + 190, 2 * kRingRadius + 190});
    disc.SetRaycastTarget(false);
    std::vector<UIFortuneWheelElement*> elements;
    // Element i must be slot i: the popup fills the elements by position and the spin steps
    // through them in this order.
    for (int index = 0; index < kSlots; ++index)
        elements.push_back(&AddSlot(wheel, index, theme));

    Node& stars = AddRectChild(root, "Stars").Stretch().GetNode();
    std::vector<Node*> starNodes;
    for (int i = 0; i < 8; ++i) {
        // Eight steps of 0.785 radians, about 45 degrees, make one turn. The start at 0.4 keeps
        // the stars off the axes, the first at about (470, 329).
        const glm::vec2 at = kWheelCentre + (kRingRadius + 120) * glm::vec2(std::cos(0.4f + 0.785f * i),
                                                                            std::sin(0.4f + 0.785f * i));
        Image& star = kit::AddPicture(stars, "Star" + std::to_string(i), "icons/star");
        RectOf(star).Place({0.5f, 0.5f}, at, {64, 64});
        star.SetRaycastTarget(false);
        starNodes.push_back(&star.GetNode());
    }
    stars.AddComponent<UIStarsAnimation>(std::move(starNodes));
    // The spin switches this node on when the wheel slows, and HideEffects switches it off.
    stars.SetActive(false);

    const std::vector<const char*> colours(kConfettiColours.begin(), kConfettiColours.end());
    UIParticleEffect& firework =
        AddEffect(root, "Firework", kWheelCentre, "fx/spark", 18, {40, 40}, {0.9f, 520, -300, {}}, colours);
    std::vector<UIParticleEffect*> fireworks;
    const std::array<glm::vec2, 6> bursts{
        {{-330, 560}, {330, 560}, {0, 620}, {-420, -340}, {420, -340}, {0, -420}}};
    for (std::size_t i = 0; i < bursts.size(); ++i)
        fireworks.push_back(&AddEffect(root, "Firework" + std::to_string(i), bursts[i], "fx/spark", 16,
                                       {38, 38}, {0.9f, 480, -300, {}}, colours));
    UIParticleEffect& confetti = AddEffect(root, "Confetti", {0, 700}, "ui/pill", 48, {22, 40},
                                           {2.4f, 120, -420, {540, 120}}, colours);

    Node& animations = AddRectChild(root, "Animations").Stretch().GetNode();
    // Both presentations share the one stars node, which works because the popup picks a single
    // presentation for each showing.
    auto& normal = animations.AddComponent<UINormalFortuneWheelAnimation>(&firework, &stars);
    auto& max = animations.AddComponent<UIMaxFortuneWheelAnimation>(&confetti, &stars, std::move(fireworks));

    kit::ButtonParts start =
        kit::AddButton(root, "StartButton", theme, Ramp::Gold, {300, 150}, "Spin!", TextRole::MainButton);
    // The button sits inside the ring, whose slots leave a clear radius of about 322 at the sides
    // and the top.
    start.rect.SetAnchor({0.5f, 0.5f}).SetPivot({0.5f, 0.5f}).SetAnchoredPosition(kWheelCentre);
    UIButtonClick& startClick = start.rect.GetNode().AddComponent<UIButtonClick>(start.button);

    // The winners, over the whole wheel once it has stopped, between the title and the Continue button.
    RectTransform& results =
        AddRectChild(root, "UIFortuneWheelResultView").Place({0.5f, 0.5f}, {0, 35}, {1010, 1190});
    // The panel spans from 630 down to -560, so it ends just under the ribbon's lower edge at 635
    // and well above the Continue button's top at -645.
    Node& resultNode = results.GetNode();
    resultNode.AddComponent<Image>("ui/panel", ImageType::Sliced);
    Text& heading = kit::AddText(resultNode, "Heading", theme, "You won", TextRole::Title);
    RectOf(heading).Place({0.5f, 1}, {0, -30}, {800, 90}).SetPivot({0.5f, 1});
    RectTransform& list =
        AddRectChild(resultNode, "Selected").Place({0.5f, 1}, {0, -140}, {860, 920}).SetPivot({0.5f, 1});
    // Seven rows take 7 * 118 + 6 * 12 = 898 of the 920 available; an eighth would need 1028.
    list.GetNode().AddComponent<Column>().SetSpacing(12).SetAlignment(Align::Center, Align::Start);
    Text& prompt =
        kit::AddText(resultNode, "TapToContinue", theme, "Your upgrades are in play", TextRole::Heading);
    RectOf(prompt).Place({0.5f, 0}, {0, 40}, {800, 70}).SetPivot({0.5f, 0});
    // The factory outlives this call, so it holds a pointer to the caller's theme and nothing
    // local. The theme must live as long as the view can make rows.
    const Theme* look = &theme;
    auto& resultView = resultNode.AddComponent<UIFortuneWheelResultView>(
        list.GetNode(),
        [look](Node& container) -> UIFortuneWheelResultElement& { return AddResultRow(container, *look); },
        prompt.GetNode());
    resultNode.SetActive(false);

    kit::ButtonParts next = kit::AddButton(root, "ContinueButton", theme, Ramp::Green, {380, 150}, "Continue",
                                           TextRole::MainButton);
    next.rect.SetAnchor({0.5f, 0.5f}).SetPivot({0.5f, 0.5f}).SetAnchoredPosition({0, -720});
    UIButtonClick& continueClick = next.rect.GetNode().AddComponent<UIButtonClick>(next.button);

    // Hidden first: it fills the wheel each time it is shown.
    root.SetActive(false);
    // The two clicks have the same type, so their order alone decides which button spins and which
    // closes.
    return root.AddComponent<UIFortuneWheelPopup>(UIFortuneWheelPopup::Parts{
        startClick, continueClick, DelayCurve(), resultView, normal, max, std::move(elements)});
}

}  // namespace quorvane
