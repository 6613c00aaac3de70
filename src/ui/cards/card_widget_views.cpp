/*
 * Builds three widgets for the card popups: the list of bonus rows, the main action button with
 * its message bubble, and the claim button with its floating reward. Each builder lays out the
 * nodes first and then hands references to them to one component, which drives them from there.
 * Parts that show only on occasion, such as the bubble, the rune badge and the sparkles, are built
 * up front and left inactive. No later step has to create them, but their nodes must live as long
 * as the component.
 */
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "ui/cards/card_views.h"
#include "ui/cards/ui_collectible_modifier_unlock_animation.h"
#include "ui/cards/ui_collectible_modifiers_view.h"
#include "ui/cards/ui_collectible_reward_button.h"
#include "ui/kit/kit.h"
#include "ui/kit/ui_button_click.h"
#include "ui/kit/ui_button_message.h"

#include <algorithm>

namespace quorvane {
namespace {

// Plain references to widgets owned by the row's nodes, so a copy is cheap and stays valid only as
// long as the row does.
struct RowLook {
    Text& description;
    Text& requirement;
    Image& mark;
    CanvasGroup& group;
};

// One look of a bonus row: its text on the left, the level that opens it on the right.
RowLook AddRowLook(Node& row, const char* name, const Theme& theme, bool locked) {
    // Both looks stretch over the same row with the same insets, so text and mark keep their
    // places when one look gives way to the other.
    Node& look = AddRectChild(row, name).Stretch().GetNode();
    CanvasGroup& group = look.AddComponent<CanvasGroup>();
    TextStyle style = theme.Style(TextRole::Sentence);
    style.color = locked ? theme.cream.WithAlpha(0.55f) : theme.cream;
    style.overflow = TextOverflow::ShrinkToFit;
    style.align = TextAlign::Left;
    // The right inset of 250 keeps long text clear of the level pill and of the rune badge, which
    // spans 167 to 233 from the right edge. Text that does not fit shrinks.
    Text& description =
        AddRectChild(look, "Description").Stretch(84, 0, 250, 0).GetNode().AddComponent<Text>("", style);
    description.SetRaycastTarget(false);
    Image& mark = kit::AddPicture(look, "Mark", locked ? "icons/lock" : "icons/check");
    RectOf(mark).Place({0, 0.5f}, {34, 0}, {48, 48});
    RectTransform& pill = kit::AddPill(look, "Requirement", theme, "", TextRole::Label);
    pill.Place({1, 0.5f}, {-70, 0}, {130, 52});
    if (locked)
        pill.GetNode().GetComponent<Image>()->SetColor(Color::White().WithAlpha(0.6f));
    // The "Text" child is the one the kit's pill creates; the lookup is dereferenced unchecked, so
    // the name has to match.
    return {description, *pill.GetNode().Find("Text")->GetComponent<Text>(), mark, group};
}

// What plays a row's unlock, over both looks: the lock that is tossed, the sweeping highlight beneath the
// text, and the sparkles round the check mark.
UICollectibleModifierUnlockAnimation& AddUnlockAnimation(Node& row, const RowLook& unlocked,
                                                         const RowLook& locked) {
    Image& highlight = kit::AddPanel(row, "Highlight", "ui/bar-fill?35a03a=d98b1c&6fd63c=f5b83a");
    // The highlight follows the row's size: 96% of its width, and 12 less than its height, so 60
    // in a row of 72.
    RectOf(highlight).SetAnchors({0.02f, 0}, {0.98f, 1}).SetSizeDelta({0, -12});
    highlight.SetAlpha(0);
    highlight.SetRaycastTarget(false);
    // Added after the two looks, it would be drawn over them; as the first sibling it lies
    // beneath.
    highlight.GetNode().SetSiblingIndex(0);
    Image& flying = kit::AddPicture(row, "FlyingLock", "icons/lock");
    // Same anchor, offset and size as the mark in the locked look, so the flying lock can take
    // over from it without a visible jump.
    RectOf(flying).Place({0, 0.5f}, {34, 0}, {48, 48});
    flying.GetNode().SetActive(false);
    std::vector<Image*> sparkles;
    for (int i = 0; i < 6; ++i) {
        Image& sparkle = kit::AddPicture(row, "Sparkle" + std::to_string(i), "icons/star");
        RectOf(sparkle).Place({0, 0.5f}, {34, 0}, {26, 26});
        sparkle.GetNode().SetActive(false);
        sparkles.push_back(&sparkle);
    }
    // The locked look comes before the unlocked one here, the reverse of the function's own
    // parameters. Both groups have the same type, so a swap would still compile.
    return row.AddComponent<UICollectibleModifierUnlockAnimation>(UICollectibleModifierUnlockAnimation::Parts{
        locked.group, unlocked.group, locked.mark, flying, "icons/lock-open", RectOf(unlocked.mark),
        highlight, std::move(sparkles)});
}

}  // namespace

UICollectibleModifiersView& AddModifierList(Node& parent, const Theme& theme, float width) {
    RectTransform& list = AddRectChild(parent, "UICollectibleModifiersView");
    list.GetNode()
        .AddComponent<Column>()
        .SetSpacing(4)
        .ControlChildSize(true, true)
        .ExpandChildren(true, false);
    // Rows are built whenever the view asks for one, after this function has returned: the width
    // is copied, but the theme is held by reference and must outlive the list.
    return list.GetNode().AddComponent<UICollectibleModifiersView>(
        list, [&theme, width](Node& root) -> UICollectibleModifierElement& {
            RectTransform& row = AddRectChild(root, "UICollectibleModifierElement");
            row.SetSize({width, 72});
            // The column controls its children's size, so the height is also given as a preferred
            // height for the layout to read.
            row.GetNode().AddComponent<LayoutElement>().preferredHeight = 72;
            Image& divider = kit::AddPanel(row.GetNode(), "Divider", "ui/well");
            RectOf(divider)
                .SetAnchors({0.04f, 1}, {0.96f, 1})
                .SetSizeDelta({0, 4})
                .SetAnchoredPosition({0, 0});
            divider.SetRaycastTarget(false);
            const RowLook unlocked = AddRowLook(row.GetNode(), "Unlocked", theme, false);
            const RowLook locked = AddRowLook(row.GetNode(), "Locked", theme, true);
            // The braces fill only the first six members, in declaration order; the optional ones
            // are set by name below. Reordering the struct would change what these values mean.
            UICollectibleModifierElement::Parts parts{unlocked.group.GetNode(), unlocked.description,
                                                      &unlocked.requirement,    locked.group.GetNode(),
                                                      locked.description,       locked.requirement};
            parts.divider = &divider.GetNode();
            parts.unlockAnimation = &AddUnlockAnimation(row.GetNode(), unlocked, locked);
            // The rune's badge, left of the level; a tap on it tells about the rune.
            kit::ButtonParts rune = kit::AddButton(row.GetNode(), "Rune", theme, Ramp::Purple, {66, 66});
            rune.rect.SetAnchor({1, 0.5f}).SetPivot({0.5f, 0.5f}).SetAnchoredPosition({-200, 0});
            Image& runeIcon = kit::AddPicture(rune.face.GetNode(), "Icon", "");
            RectOf(runeIcon).Stretch(8);
            parts.runeContainer = &rune.rect.GetNode();
            parts.runeIcon = &RectOf(runeIcon);
            parts.runeButton = &rune.rect.GetNode().AddComponent<UIButtonClick>(rune.button);
            // The badge starts inactive, so a row shows none until it is switched on.
            rune.rect.GetNode().SetActive(false);
            return row.GetNode().AddComponent<UICollectibleModifierElement>(parts);
        });
}

UIButtonClick& AddActionButton(Node& parent, const Theme& theme, std::string name, Ramp ramp, glm::vec2 size,
                               std::string label) {
    kit::ButtonParts button =
        kit::AddButton(parent, std::move(name), theme, ramp, size, std::move(label), TextRole::MainButton);
    UIButtonClick& click = button.rect.GetNode().AddComponent<UIButtonClick>(button.button);
    // The second sprite is the grey one for the state in which the button cannot act; the first
    // keeps the ramp it was built with.
    click.UseStateSprites(button.face, theme.ButtonSprite(ramp), theme.ButtonSprite(Ramp::Grey));
    RectTransform& bubble = kit::AddPill(button.rect.GetNode(), "Message", theme, "", TextRole::Sentence);
    bubble.GetNode().GetComponent<Image>()->SetSprite("ui/well");
    // The bubble is at least 460 wide so that a sentence fits over a small button: a button of 300
    // gets 460, one of 600 gets 600. Its bottom edge is pinned to the button's top edge, and the
    // next line lifts it by 8.
    bubble.SetAnchor({0.5f, 1}).SetPivot({0.5f, 0}).SetSizeDelta({std::max(size.x, 460.0f), 76});
    bubble.SetAnchoredPosition({0, 8});
    // A raised draw order lets the bubble cover neighbours that would otherwise be drawn over it.
    bubble.SetDrawOrder(600);
    auto& message = bubble.GetNode().AddComponent<UIButtonMessage>(
        *bubble.GetNode().Find("Text")->GetComponent<Text>(), bubble.GetNode().AddComponent<CanvasGroup>());
    bubble.GetNode().SetActive(false);
    // The click component keeps a pointer to the message, which lives on the button's own child
    // and so goes when the button does.
    click.SetButtonMessage(&message);
    return click;
}

UICollectibleRewardButton& AddRewardButton(Node& parent, const Theme& theme) {
    RectTransform& holder = AddRectChild(parent, "UICollectibleRewardButton");
    holder.SetSize({240, 120});
    kit::ButtonParts button = kit::AddButton(holder.GetNode(), "ClaimButton", theme, Ramp::Green, {240, 120});
    // The button fills the holder, so resizing the holder resizes the button too.
    button.rect.Stretch();
    UIButtonClick& click = button.rect.GetNode().AddComponent<UIButtonClick>(button.button);
    Image& icon = kit::AddPicture(button.face.GetNode(), "Icon", "");
    RectOf(icon).Place({0, 0.58f}, {56, 0}, {72, 72});
    Text& amount = kit::AddText(button.face.GetNode(), "Amount", theme, "", TextRole::Number);
    RectOf(amount).Stretch(96, 20, 12, 6);
    kit::AddBadge(button.rect.GetNode(), theme).SetAnchoredPosition({-6, -6});

    // The floating reward hangs from the holder and not from the button, so hiding or scaling the
    // button leaves it alone.
    RectTransform& floating = AddRectChild(holder.GetNode(), "Floating");
    // Anchored to the top edge with its pivot at the bottom, it starts directly above the button
    // and does not cover it.
    floating.SetAnchor({0.5f, 1}).SetPivot({0.5f, 0}).SetSizeDelta({240, 80});
    CanvasGroup& group = floating.GetNode().AddComponent<CanvasGroup>();
    Image& floatingIcon = kit::AddPicture(floating.GetNode(), "Icon", "");
    RectOf(floatingIcon).Place({0, 0.5f}, {60, 0}, {70, 70});
    Text& floatingText = kit::AddText(floating.GetNode(), "Amount", theme, "", TextRole::Number);
    RectOf(floatingText).Stretch(100, 0, 0, 0);
    floating.GetNode().SetActive(false);
    return holder.GetNode().AddComponent<UICollectibleRewardButton>(
        UICollectibleRewardButton::Parts{click, icon, amount, floating, group, floatingIcon, floatingText});
}

}  // namespace quorvane
