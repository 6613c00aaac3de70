/*
 * Builds reward elements as node trees in code and wraps each layout in a closure that the rewards
 * factory can call as often as it needs. A closure first makes a root of one common size, hangs
 * the pictures and texts under it, and last adds the element component that holds references to
 * those parts. The closures keep the addresses of the theme and the item message, so both must
 * outlive the templates.
 */
#include "ui/project/reward_element_templates.h"

#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "ui/kit/kit.h"
#include "ui/kit/theme.h"
#include "ui/kit/ui_button_click.h"
#include "ui/rewards/ui_equipment_reward_element.h"
#include "ui/rewards/ui_reward_element.h"
#include "ui/rewards/ui_unit_card_reward_element.h"

namespace quorvane {
namespace {

constexpr glm::vec2 kElementSize{220, 260};

// Centres the root on its parent at the common element size; a list that wants another size
// changes the rect afterwards.
Node& AddElementRoot(Node& parent, const char* name) {
    return AddRectChild(parent, name).Place({0.5f, 0.5f}, {0, 0}, kElementSize).GetNode();
}

Text& AddAmount(Node& root, const Theme& theme) {
    Text& amount = kit::AddText(root, "Amount", theme, "", TextRole::Number);
    RectOf(amount).Place({0.5f, 0}, {0, 34}, {200, 56});
    return amount;
}

// The whole element takes the tap; the picture sinks while it is pressed.
UIButtonClick* AddTellingTap(Node& root, Image& picture, const UIItemMessage* itemMessage) {
    // Without an item message no button is made, and the element component receives null for its
    // tap.
    if (itemMessage == nullptr)
        return nullptr;
    // The clear image spans the root's 220 by 260, so the tap area covers the gaps around the icon
    // too.
    root.AddComponent<Image>().SetColor(Color::Clear());
    return &root.AddComponent<UIButtonClick>(root.AddComponent<Button>(), &RectOf(picture));
}

}  // namespace

UIRewardsFactory::Templates RewardElementTemplates(const Theme& theme, UIItemMessage* itemMessage) {
    // The closures run long after this call has returned, so they capture a pointer to the theme
    // and not the local reference.
    const Theme* style = &theme;
    UIRewardsFactory::Templates templates;
    templates.generic = [style, itemMessage](Node& parent) -> UIRewardElement& {
        Node& root = AddElementRoot(parent, "UIRewardElement");
        Image& background = kit::AddPanel(root, "Background", "ui/panel-paper");
        RectOf(background).Stretch();
        Image& icon = kit::AddPicture(root, "Icon", "icons/coin");
        // A 140 square centred 30 above the middle of a 260 tall root runs from 90 to 230 above
        // its bottom edge, which leaves the strip below for the amount.
        RectOf(icon).Place({0.5f, 0.5f}, {0, 30}, {140, 140});
        Text& amount = AddAmount(root, *style);
        RectTransform& badge = kit::AddBadge(root, *style, "x2");
        badge.SetAnchor({1, 1}).SetAnchoredPosition({-20, -20});
        // Built switched off, and its node goes to the element component, so a fresh element shows
        // no badge.
        badge.GetNode().SetActive(false);
        UIButtonClick* tap = AddTellingTap(root, icon, itemMessage);
        return root.AddComponent<UIRewardElement>(icon, amount, &badge.GetNode(), &background, tap,
                                                  itemMessage);
    };
    // The item message is not captured here, so equipment elements have no tap even when the
    // caller passes one.
    templates.equipment = [style](Node& parent) -> UIEquipmentRewardElement& {
        Node& root = AddElementRoot(parent, "UIEquipmentRewardElement");
        Image& frame = kit::AddPanel(root, "Frame", "ui/panel-paper");
        RectOf(frame).Stretch();
        Image& typeBackground = kit::AddPicture(root, "TypeBackground", "ui/badge");
        RectOf(typeBackground).Place({0, 1}, {40, -40}, {64, 64});
        Image& typeOutline = kit::AddPicture(typeBackground.GetNode(), "TypeOutline", "icons/helmet");
        // The outline is a child of the type background and is inset by 8 on each side, so it
        // measures 48 within the 64 square and moves with it.
        RectOf(typeOutline).Stretch(8);
        Image& icon = kit::AddPicture(root, "Icon", "icons/helmet");
        RectOf(icon).Place({0.5f, 0.5f}, {0, 30}, {140, 140});
        return root.AddComponent<UIEquipmentRewardElement>(UIEquipmentRewardElement::Parts{
            icon, frame, typeBackground, typeOutline, AddAmount(root, *style)});
    };
    templates.unitCard = [style, itemMessage](Node& parent) -> UIUnitCardRewardElement& {
        Node& root = AddElementRoot(parent, "UIUnitCardRewardElement");
        Image& frame = kit::AddPanel(root, "Frame", "ui/card");
        RectOf(frame).Stretch();
        Image& outline = kit::AddPicture(root, "Outline", "ui/card");
        // A negative inset grows the rect: the outline reaches 6 past the root on each side, 232
        // by 272.
        RectOf(outline).Stretch(-6);
        Image& icon = kit::AddPicture(root, "Icon", "buildings/barracks");
        icon.SetPreserveAspect(true);
        RectOf(icon).Place({0.5f, 0.5f}, {0, 30}, {160, 160});
        RectTransform& mark = kit::AddBadge(root, *style, "NEW");
        mark.SetAnchor({0.5f, 1}).SetAnchoredPosition({0, -10});
        mark.GetNode().SetActive(false);
        UIButtonClick* tap = AddTellingTap(root, icon, itemMessage);
        return root.AddComponent<UIUnitCardRewardElement>(UIUnitCardRewardElement::Parts{
            icon, frame, outline, AddAmount(root, *style), nullptr, &mark.GetNode(), tap, itemMessage});
    };
    return templates;
}

}  // namespace quorvane
