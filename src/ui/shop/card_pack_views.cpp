/*
 * Builds the node trees for the pack and chest openings and wires them to the components that play
 * them. Each popup is a dimmed root with a "Content" node, which holds a stage, drawn first, and
 * the end controls over it. The stage's pictures go to an opening animation, and two further
 * components share that animation, one of them also taking the skip, next and result parts.
 * Widgets are made before the components that refer to them, so the popup's own component is added
 * last, on a root that is already inactive. The builders pass plain references and pointers into
 * the tree, so these are good only while the nodes exist.
 */
#include "ui/shop/card_pack_views.h"

#include "core/sound/audio_service.h"
#include "engine/scene/node.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/shadow.h"
#include "engine/widgets/text.h"
#include "ui/kit/kit.h"
#include "ui/kit/ui_button_click.h"
#include "ui/menu/menu_views.h"
#include "ui/rewards/ui_reward_chest.h"
#include "ui/rewards/ui_unit_card_reward_element.h"
#include "ui/shop/card_pack_animation_config.h"
#include "ui/shop/ui_card_pack_open_animation.h"
#include "ui/shop/ui_card_reveal_animation.h"
#include "ui/shop/ui_line_streak.h"
#include "ui/shop/ui_reward_card_pack.h"
#include "ui/shop/ui_reward_chest_animations.h"

namespace quorvane {
namespace {

// Size of the pack's container; the pictures inside are a little smaller, 260 by 330 for the
// closed pack.
constexpr glm::vec2 kPackSize{300, 380};
constexpr glm::vec2 kCardSize{300, 400};

// Centres the picture on its parent at exactly the given size. Aspect is not preserved, so the
// sprite is stretched to fill it, and raycasts are off so that an effect lying over a button
// doesn't take its clicks. Callers that need another place move the result with
// SetAnchoredPosition.
Image& AddEffectPicture(Node& parent, std::string name, std::string sprite, glm::vec2 size) {
    Image& image = kit::AddPicture(parent, std::move(name), std::move(sprite));
    RectOf(image).Place({0.5f, 0.5f}, {0, 0}, size);
    image.SetRaycastTarget(false);
    image.SetPreserveAspect(false);
    return image;
}

// Makes a streak on an inactive node, so a new one stays unseen until its effect switches it on.
// The effects get this both as their first line and, through a factory, as the way to make more.
UILineStreak& AddLine(Node& parent, const char* name) {
    Image& image = AddEffectPicture(parent, name, "fx/streak", {64, 16});
    Node& node = image.GetNode();
    node.SetActive(false);
    return node.AddComponent<UILineStreak>(image, RectOf(image));
}

// Like AddLine, starts inactive; it returns the bare image, since a spark has no component of its
// own.
Image& AddSpark(Node& parent, const char* name, glm::vec2 size) {
    Image& image = AddEffectPicture(parent, name, "fx/glint", size);
    image.GetNode().SetActive(false);
    return image;
}

// The pack's timeline of tweens, its halves and its charge.
UICardPackOpenAnimation& BuildPackAnimation(Node& stage, const CardPackAnimationConfig& config,
                                            Node* impactTarget) {
    // Made before the pack, so it lies beneath it: siblings are drawn in order, later ones on top.
    Image& spot = AddEffectPicture(stage, "PackSpot", "fx/light-spot", {720, 720});
    Node& chargeNode = AddRectChild(stage, "Charge").Place({0.5f, 0.5f}, {0, 0}, {10, 10}).GetNode();
    UILineStreak& streak = AddLine(chargeNode, "Streak");
    Image& dot = AddSpark(chargeNode, "Dot", {24, 24});
    // AddSpark gives the glint sprite, so the dot replaces it here. The factory below makes the
    // same change, and the two must stay alike or later dots would differ from the first.
    dot.SetSprite("fx/dot");
    // The factories can be called after this function returns, so they copy a pointer to the node.
    // That node also carries the charge component they are given to.
    Node* chargeParent = &chargeNode;
    auto& charge = chargeNode.AddComponent<UICardPackChargeEffect>(UICardPackChargeEffect::Parts{
        streak, dot, [chargeParent]() -> UILineStreak& { return AddLine(*chargeParent, "Streak"); },
        [chargeParent]() -> Image& {
            Image& copy = AddSpark(*chargeParent, "Dot", {24, 24});
            copy.SetSprite("fx/dot");
            return copy;
        }});

    Node& container = AddRectChild(stage, "Pack").Place({0.5f, 0.5f}, {0, 0}, kPackSize).GetNode();
    // A separate node inside the container lets the shake move the pictures without disturbing the
    // container's own position.
    Node& shake = AddRectChild(container, "Shake").Stretch().GetNode();
    Image& center = AddEffectPicture(shake, "Closed", "packs/pack", {260, 330});
    // Moved down within the container: 330 tall and centred at -23, the picture runs from -188 to
    // 142, while the container runs from -190 to 190.
    RectOf(center).SetAnchoredPosition({0, -23});
    Node& centerNode = center.GetNode();
    // Drawn under the pack: the white outline close in, the coloured glow wider.
    auto& glowShadow = centerNode.AddComponent<Shadow>(Color::White().WithAlpha(0), glm::vec2{0, 0}, 36);
    // Both shadows start at zero alpha, so the pack shows neither outline nor glow until something
    // raises it.
    auto& outlineShadow = centerNode.AddComponent<Shadow>(Color::White().WithAlpha(0), glm::vec2{0, 0}, 10);
    Image& up = AddEffectPicture(shake, "Up", "packs/pack-up", {260, 146});
    Image& down = AddEffectPicture(shake, "Down", "packs/pack-down", {260, 196});
    // The halves start hidden and the closed picture does not, so switching the container on shows
    // a whole pack.
    up.GetNode().SetActive(false);
    down.GetNode().SetActive(false);
    container.SetActive(false);
    // Parts is filled by position. The outline shadow goes before the glow, the reverse of the
    // order in which they were made, and both have the same type, so a swap would still compile.
    // The impact target may be null.
    return stage.AddComponent<UICardPackOpenAnimation>(
        UICardPackOpenAnimation::Parts{container, shake, center, outlineShadow, glowShadow, up, down, spot,
                                       charge, impactTarget, SoundData{{"pack_split"}, 1.0f}},
        config);
}

// Builds the card's half of the stage. The card element and its face come back through the two
// reference parameters, which are set just before the return, so the caller can read them once the
// call is done. Children are added from back to front: rays, spot, glow, explosion, card, stars.
UICardRevealAnimation& BuildRevealAnimation(Node& stage, const Theme& theme,
                                            const CardPackAnimationConfig& config,
                                            UIUnitCardRewardElement*& cardElement, Node*& cardFace,
                                            float cardScale) {
    Node& reveal = AddRectChild(stage, "CardReveal").Place({0.5f, 0.5f}, {0, 0}, kCardSize).GetNode();
    Image& rays = AddEffectPicture(reveal, "Rays", "fx/pack-rays", {980, 980});
    rays.GetNode().SetActive(false);
    Image& spot = AddEffectPicture(reveal, "Spot", "fx/light-spot", {760, 760});
    Node& glow = AddRectChild(reveal, "Glow").Place({0.5f, 0.5f}, {0, 0}, kCardSize).GetNode();
    // The group sits on the glow node and not on the halo, so one alpha fades whatever is put
    // under the glow.
    auto& glowGroup = glow.AddComponent<CanvasGroup>();
    // At 1.45 times the card, the halo is 435 by 580 and shows 67.5 past each side and 90 past the
    // top and bottom.
    AddEffectPicture(glow, "Halo", "fx/card-glow", kCardSize * 1.45f);

    // Just an origin for the burst: its children are centred on it and have their own sizes, so
    // its 10 by 10 doesn't limit them.
    Node& explosionNode = AddRectChild(reveal, "Explosion").Place({0.5f, 0.5f}, {0, 0}, {10, 10}).GetNode();
    Image& flash = AddEffectPicture(explosionNode, "Flash", "fx/light-spot", {160, 160});
    Image& burstGlow = AddEffectPicture(explosionNode, "BurstGlow", "fx/card-glow", kCardSize);
    flash.GetNode().SetActive(false);
    burstGlow.GetNode().SetActive(false);
    UILineStreak& line = AddLine(explosionNode, "Line");
    Image& spark = AddSpark(explosionNode, "Spark", {24, 24});
    // As with the charge, the factories copy a pointer to the node that carries the effect, and
    // build lines and sparks just like the first ones.
    Node* explosionParent = &explosionNode;
    auto& explosion = explosionNode.AddComponent<UICardExplosionEffect>(UICardExplosionEffect::Parts{
        line, spark, flash, burstGlow,
        [explosionParent]() -> UILineStreak& { return AddLine(*explosionParent, "Line"); },
        [explosionParent]() -> Image& {
            return AddSpark(*explosionParent, "Spark", {24, 24});
        }});

    // The card, scaled as a whole by the reveal; its face is what a flip turns.
    Node& card = AddRectChild(reveal, "Card").Place({0.5f, 0.5f}, {0, 0}, kCardSize).GetNode();
    Node& face = AddRectChild(card, "Face").Stretch().GetNode();
    // The scale goes on the face and not on the card, because the reveal drives the card's scale.
    // The two multiply: a card at 1.2 with a cardScale of 0.5 shows at 0.6.
    face.SetLocalScale(cardScale);
    UIUnitCardRewardElement& element = BuildPackCardFace(face, theme, kCardSize);
    // The builder gives its root a fixed size; stretching it makes it follow the face instead.
    RectOf(element).Stretch();
    // The clip is inset by 12 on each side, 276 by 376 for this card, so the flare stays within
    // the frame. The flare is 520 tall, so its ends are cut off.
    Node& flareClip = AddRectChild(face, "FlareClip").Stretch(12, 12, 12, 12).GetNode();
    flareClip.AddComponent<RectClip>();
    Image& flare = AddEffectPicture(flareClip, "Flare", "fx/flare", {70, 520});
    flare.SetAlpha(0.8f);

    // Stars round the card, in their authored places.
    Node& starsNode = AddRectChild(reveal, "Stars").Place({0.5f, 0.5f}, {0, 0}, kCardSize).GetNode();
    // The two lists run in parallel: the glow at an index is the shadow of the big star at the
    // same index, so they must be filled together.
    std::vector<Image*> bigStars;
    std::vector<Shadow*> glows;
    // Offsets from the card's centre. The card reaches 150 to each side and 200 up and down, so
    // each star's centre lies outside it: at x = -190 a star is 40 past the left edge.
    const glm::vec2 bigPlaces[] = {{-190, 170}, {200, 90}, {-170, -190}, {180, -200}};
    for (glm::vec2 place : bigPlaces) {
        Image& star = AddEffectPicture(starsNode, "BigStar", "icons/star", {86, 86});
        RectOf(star).SetAnchoredPosition(place);
        glows.push_back(
            &star.GetNode().AddComponent<Shadow>(Color::White().WithAlpha(0.7f), glm::vec2{0, 0}, 14));
        bigStars.push_back(&star);
    }
    std::vector<Image*> smallStars;
    const glm::vec2 smallPlaces[] = {{-120, 250}, {150, 240}, {230, -40}, {-230, 10}, {0, -260}, {90, -250}};
    for (glm::vec2 place : smallPlaces) {
        Image& star = AddEffectPicture(starsNode, "SmallStar", "fx/glint", {44, 44});
        RectOf(star).SetAnchoredPosition(place);
        smallStars.push_back(&star);
    }
    Node* starsParent = &starsNode;
    auto& stars = starsNode.AddComponent<UICardStarsEffect>(UICardStarsEffect::Parts{
        starsNode, bigStars, glows, smallStars, [starsParent]() -> Image& {
            // Extra stars use the big star's sprite and size but have no shadow, so they are not
            // part of the glow list.
            Image& copy = AddEffectPicture(*starsParent, "TwinkleStar", "icons/star", {86, 86});
            return copy;
        }});

    // The frame's glow keeps to the card's rounded outline, behind the face.
    Node& shadowNode = AddRectChild(face, "FrameShadow").Stretch().GetNode();
    // Being the newest child, it would be drawn over the whole face; index 0 puts it behind the
    // frame, picture and text.
    shadowNode.SetSiblingIndex(0);
    Image& shape = shadowNode.AddComponent<Image>("fx/card-shape");
    // The shape itself is invisible and is there to give the shadow its outline.
    shape.SetColor(Color::Clear());
    shape.SetRaycastTarget(false);
    Shadow& frameShadow = shadowNode.AddComponent<Shadow>(Color::White(), glm::vec2{0, 0}, 40);
    // Off until the reveal, which gets a pointer to it, turns it on.
    frameShadow.SetEnabled(false);
    // The caller dereferences both pointers after this call, so they must be set on each path out
    // of the function.
    cardElement = &element;
    cardFace = &face;
    return reveal.AddComponent<UICardRevealAnimation>(
        UICardRevealAnimation::Parts{card, glow, glowGroup, spot, rays, flare.GetNode(), &frameShadow,
                                     explosion, stars},
        config);
}

// The popup's button for one more pack, bound to the pack's alternative purchase when the popup opens.
UIPurchaseButton& AddPackPurchaseButton(Node& parent, const Theme& theme,
                                        const UIPurchaseButton::Systems& systems) {
    const glm::vec2 size{380, 120};
    // The holder has the fixed place and carries the purchase component; the button is stretched
    // to fill it.
    RectTransform& holder = AddRectChild(parent, "SecondaryPurchase");
    holder.Place({0.5f, 0}, {0, 60}, size);
    kit::ButtonParts button = kit::AddButton(holder.GetNode(), "Button", theme, Ramp::Gold, size);
    button.rect.Stretch();
    UIButtonClick& click = button.rect.GetNode().AddComponent<UIButtonClick>(button.button);
    Node& face = button.face.GetNode();
    Image& priceIcon = kit::AddPicture(face, "PriceIcon", "");
    // Price icon and hourglass share one spot, -0.28 * 380 = -106.4 from the middle, so they would
    // cover each other if both were visible. The icon has no sprite yet.
    RectOf(priceIcon).Place({0.5f, 0.55f}, {-size.x * 0.28f, 0}, {60, 60});
    Image& skipIt = kit::AddPicture(face, "SkipIt", "icons/hourglass");
    RectOf(skipIt).Place({0.5f, 0.55f}, {-size.x * 0.28f, 0}, {60, 60});
    Text& price = kit::AddText(face, "Price", theme, "", TextRole::Heading);
    // The first inset, 0.3 * 380 = 114, starts the price just past the icon, whose right edge is
    // at 190 - 106.4 + 30 = 113.6. Change the factors together.
    RectOf(price).Stretch(size.x * 0.3f, 18, 14, 6);
    UIPurchaseButton::Parts parts{click, price};
    parts.priceIcon = &priceIcon;
    parts.skipItMark = &skipIt.GetNode();
    parts.rewardSourceContainer = &button.rect;
    return holder.GetNode().AddComponent<UIPurchaseButton>(parts, systems);
}

// The dimmed screen an opening plays on, with the rays behind it; what the opening shows goes under the
// "Content" it returns.
Node& AddOpeningBackdrop(Node& root) {
    // The dimming image is on the root itself, so it lies behind all of the root's children.
    Image& background = root.AddComponent<Image>();
    background.SetColor(Color::Hex("#241d4d").WithAlpha(0.94f));
    Image& rays = kit::AddPicture(root, "Backdrop", "scenery/rays");
    RectOf(rays).Stretch();
    rays.SetAlpha(0.35f);
    rays.SetRaycastTarget(false);
    // Added after the rays, so what is put in it is drawn over them. The backdrop stays outside
    // this node, so moving or scaling the content leaves the dimming in place.
    return AddRectChild(root, "Content").Stretch().GetNode();
}

// What every opening ends on: the result grid of a multi-draw opening, the offer of another draw, the way on,
// and the buttons that skip the reveals or go to the next one; all hidden until the animations show them.
struct OpeningEndParts {
    // References into the node tree, which owns the objects; this struct just carries them from
    // the builder to the popup.
    Node& result;
    UICardPackResultView& resultView;
    Node& more;
    UIPurchaseButton* secondary;  // none without the purchase systems
    Node& carryOn;
    // The click of the button inside carryOn, so it can't be pressed while carryOn is inactive.
    UIButtonClick& close;
    UIButtonClick& skip;
    UIButtonClick& next;
};

// Used by both popups, which call it after their stage is in place so that the controls are drawn
// over it.
OpeningEndParts BuildOpeningEnd(Node& content, const Theme& theme, const RewardCardPackSetup& setup) {
    Node& result = AddRectChild(content, "Result").Place({0.5f, 0.5f}, {0, 90}, {1000, 1180}).GetNode();
    Text& resultTitle = kit::AddText(result, "ResultTitle", theme, "YOU GOT", TextRole::Title);
    RectOf(resultTitle).Place({0.5f, 1}, {0, 40}, {900, 90});
    Node& gridParent = AddRectChild(result, "Cards").Stretch(0, 0, 0, 40).GetNode();
    Node& grid = AddRectChild(gridParent, "Grid").Stretch().GetNode();
    const glm::vec2 cell{230, 300}, spacing{36, 44};
    auto& gridLayout = grid.AddComponent<Grid>();
    gridLayout.SetCellSize(cell).SetSpacing(spacing).SetColumns(4);
    gridLayout.SetPadding({20, 20, 30, 30});
    // Fits the height alone, so the grid grows with its rows while its width stays that of its
    // parent.
    auto& fitter = grid.AddComponent<ContentSizeFitter>(false, true);
    // The factory makes cards later and holds a pointer to the theme, so the theme must outlive
    // the popup.
    const Theme* style = &theme;
    // The cell, spacing, column count of 4 and both 30s repeat what the grid layout was given
    // above, so a change to the layout must be made here too.
    auto& resultView = result.AddComponent<UICardPackResultView>(
        UICardPackResultView::Parts{grid, gridLayout, fitter, cell, spacing, 4, 30, 30,
                                    [style, cell](Node& under) -> UIUnitCardRewardElement& {
                                        // The face takes 92 percent of the cell's height, 276 of
                                        // 300, which leaves 24 free between rows beyond the
                                        // spacing.
                                        return BuildPackCardFace(under, *style, cell * glm::vec2(1, 0.92f));
                                    }},
        setup.shownCards);
    result.SetActive(false);

    // Further draws, and the way on.
    Node& more = AddRectChild(content, "More").Place({0.5f, 0}, {0, 420}, {700, 150}).GetNode();
    // Without purchase systems this stays null and "More" has no children, but the node still
    // exists, so the animations can take it by reference either way.
    UIPurchaseButton* secondary = nullptr;
    if (setup.purchases != nullptr) {
        Text& moreLabel = kit::AddText(more, "MoreLabel", theme, "Open another", TextRole::Label);
        RectOf(moreLabel).Place({0.5f, 1}, {0, 10}, {600, 50});
        secondary = &AddPackPurchaseButton(more, theme, *setup.purchases);
    }
    more.SetActive(false);
    Node& carryOn = AddRectChild(content, "Continue").Place({0.5f, 0}, {0, 210}, {560, 160}).GetNode();
    kit::ButtonParts continueButton = kit::AddButton(carryOn, "ContinueButton", theme, Ramp::Green,
                                                     {460, 140}, "CONTINUE", TextRole::Heading);
    continueButton.rect.SetAnchor({0.5f, 0.5f}).SetPivot({0.5f, 0.5f}).SetAnchoredPosition({0, 0});
    UIButtonClick& close = continueButton.rect.GetNode().AddComponent<UIButtonClick>(continueButton.button);
    carryOn.SetActive(false);

    kit::ButtonParts skip =
        kit::AddButton(content, "SkipButton", theme, Ramp::Blue, {240, 120}, "SKIP", TextRole::Heading);
    // The pivot is the button's own top right corner, so the offset is the gap to that corner of
    // the content: 40 in and 170 down.
    skip.rect.SetAnchor({1, 1}).SetPivot({1, 1}).SetAnchoredPosition({-40, -170});
    UIButtonClick& skipClick = skip.rect.GetNode().AddComponent<UIButtonClick>(skip.button);
    skip.rect.GetNode().SetActive(false);
    kit::ButtonParts next =
        kit::AddButton(content, "NextButton", theme, Ramp::Green, {240, 120}, "NEXT", TextRole::Heading);
    // Next covers 180 to 300 above the bottom edge and so overlaps the Continue holder; the two
    // are not meant to be seen together.
    next.rect.SetAnchor({0.5f, 0}).SetPivot({0.5f, 0.5f}).SetAnchoredPosition({0, 240});
    UIButtonClick& nextClick = next.rect.GetNode().AddComponent<UIButtonClick>(next.button);
    next.rect.GetNode().SetActive(false);
    // Matches the struct by position. The last three are all UIButtonClick, so a wrong order would
    // compile and swap the buttons' actions.
    return {result, resultView, more, secondary, carryOn, close, skipClick, nextClick};
}

}  // namespace

// Lays the face out in the art's own units and scales them by k, so one set of numbers serves each
// size. At a width of 300, k is 1.25 and the 180 icon becomes 225; in a 230 wide result cell, k is
// about 0.96. Just the width counts: the height stretches the frame but not the parts on it.
UIUnitCardRewardElement& BuildPackCardFace(Node& parent, const Theme& theme, glm::vec2 size) {
    Node& root = AddRectChild(parent, "UIUnitCardRewardElement").Place({0.5f, 0.5f}, {0, 0}, size).GetNode();
    const float k = size.x / 240.0f;  // the card art's own width
    Image& outline = kit::AddPicture(root, "Outline", "ui/card");
    // A negative inset makes the outline larger than the frame by 6 * k on each side, 7.5 at a
    // width of 300. Added first, it lies behind the frame and shows as a rim.
    RectOf(outline).Stretch(-6 * k);
    outline.SetRaycastTarget(false);
    Image& frame = kit::AddPicture(root, "Frame", "ui/card");
    RectOf(frame).Stretch();
    frame.SetPreserveAspect(false);
    // Picture, title and amount are left empty here for the element to fill in.
    Image& icon = kit::AddPicture(root, "Icon", "");
    icon.SetPreserveAspect(true);
    RectOf(icon).Place({0.5f, 1}, {0, -124 * k}, {180 * k, 180 * k});
    Text& title = kit::AddText(root, "Title", theme, "", TextRole::Label);
    RectOf(title).Place({0.5f, 0}, {0, 52 * k}, {196 * k, 44 * k});
    Text& amount = kit::AddText(root, "Amount", theme, "", TextRole::Number);
    RectOf(amount).Place({0.5f, 0}, {0, -36 * k}, {200 * k, 56 * k});
    RectTransform& mark = kit::AddPill(root, "NewMark", theme, "NEW", TextRole::Label);
    // The mark is centred on the top edge, so half of its 56 stands above the card. Its size is
    // not multiplied by k, so it is the same on large and small faces.
    mark.SetAnchor({0.5f, 1}).SetPivot({0.5f, 0.5f}).SetSizeDelta({140, 56}).SetAnchoredPosition({0, 0});
    // Recolours the pill by its sprite; this relies on the pill's own node carrying the Image.
    mark.GetNode().GetComponent<Image>()->SetSprite(theme.ButtonSprite(Ramp::Red));
    Image& burst = kit::AddPicture(root, "Burst", "fx/glint");
    RectOf(burst).Place({1, 1}, {-18 * k, -18 * k}, {70 * k, 70 * k});
    UIUnitCardRewardElement::Parts parts{icon, frame, outline, amount, &burst.GetNode(), &mark.GetNode()};
    parts.title = &title;
    // Each card of a grid pops in with a chime.
    static const SoundData kAppear{{"chime_mid"}, 0.6f};
    // Parts takes an address, which is why the sound is static: a local one would be gone once
    // this returns. All faces share it.
    parts.appearSound = &kAppear;
    return root.AddComponent<UIUnitCardRewardElement>(parts);
}

CardPackStageParts BuildCardPackStage(Node& parent, const Theme& theme, const CardPackAnimationConfig& config,
                                      Node* impactTarget, float cardScale) {
    Node& stage = AddRectChild(parent, "CardPackStage").Place({0.5f, 0.5f}, {0, 0}, {1000, 1000}).GetNode();
    // Built before the reveal and raised over it afterwards by looking up the child named "Pack",
    // so that name must match the one given in BuildPackAnimation. Its spot and charge are
    // separate children and stay behind the card.
    UICardPackOpenAnimation& pack = BuildPackAnimation(stage, config, impactTarget);
    UIUnitCardRewardElement* card = nullptr;
    Node* face = nullptr;
    // Fills in card and face, which are null until then and are dereferenced in the return.
    UICardRevealAnimation& reveal = BuildRevealAnimation(stage, theme, config, card, face, cardScale);
    // The pack is drawn over the card, whose reveal starts only as the pack splits.
    if (Node* packNode = stage.Find("Pack"))
        packNode->SetAsLastSibling();
    return {stage, pack, reveal, *card, *face};
}

UIRewardCardPack& BuildRewardCardPackPopup(Node& parent, const Theme& theme,
                                           const RewardCardPackSetup& setup) {
    Node& root = AddRectChild(parent, "UIRewardCardPack").Stretch().GetNode();
    Node& content = AddOpeningBackdrop(root);
    Node& stageHolder = AddRectChild(content, "Stage").Place({0.5f, 0.5f}, {0, 160}, {1000, 1000}).GetNode();
    // Enlarges the whole stage, so the 300 by 400 card appears at 390 by 520.
    stageHolder.SetLocalScale(1.3f);
    // The content is the impact target, so a split shakes the stage together with the controls
    // added below, but not the backdrop, which is outside it.
    CardPackStageParts stage = BuildCardPackStage(stageHolder, theme, setup.config, &content, 1.0f);
    auto& opening = root.AddComponent<UIRewardCardPackOpeningAnimation>(
        UIRewardCardPackOpeningAnimation::Parts{stage.card, stage.cardFace, stage.pack, stage.reveal,
                                                setup.flipSfx},
        setup.shownCards);
    // The pack animation plays its sounds through a function it is given; the popup sends them to
    // the audio service.
    stage.pack.SetSfxPlayer([](const SoundData& sound) { AudioService::PlaySfx(&sound); });

    // Comes after the stage so that the buttons and the result grid are drawn over the pack and
    // card.
    OpeningEndParts end = BuildOpeningEnd(content, theme, setup);
    RectTransform& tip = kit::AddPill(content, "TutorialTip", theme,
                                      "Cards you already own upgrade your deck", TextRole::Sentence);
    tip.SetAnchor({0.5f, 0}).SetPivot({0.5f, 0.5f}).SetSizeDelta({880, 90}).SetAnchoredPosition({0, 600});
    tip.GetNode().SetActive(false);

    // Both components drive the same opening and the same end nodes. This one needs no more than
    // the offer and the way on, while the other also takes skip, next, the result grid and the
    // tip.
    auto& one = root.AddComponent<UIRewardCardPackAnimationOne>(opening, end.more, end.carryOn);
    auto& multiple =
        root.AddComponent<UIRewardCardPackAnimationMultiple>(UIRewardCardPackAnimationMultiple::Parts{
            end.skip, end.next, end.resultView, end.more, end.carryOn, end.result, &tip.GetNode(), opening});
    // The popup is built hidden; whoever opens it must activate the root.
    root.SetActive(false);
    return root.AddComponent<UIRewardCardPack>(
        UIRewardCardPack::Parts{end.close, nullptr, end.secondary, one, multiple}, setup.cards,
        setup.inventory, setup.analytics, setup.unlockScreens, setup.cohort);
}

// Follows the same steps as the pack popup, with a chest in place of the pack stage, so there is
// no reveal animation or sound player to set up.
UIRewardChest& BuildRewardChestPopup(Node& parent, const Theme& theme, const RewardCardPackSetup& setup) {
    Node& root = AddRectChild(parent, "UIRewardChest").Stretch().GetNode();
    Node& content = AddOpeningBackdrop(root);

    Node& stage = AddRectChild(content, "Stage").Place({0.5f, 0.5f}, {0, -160}, {1000, 1000}).GetNode();
    Image& glow = AddEffectPicture(stage, "Glow", "fx/light-spot", {760, 760});
    glow.SetColor(Color::Hex("#fff09a").WithAlpha(0.7f));
    Node& closedContainer =
        AddRectChild(stage, "ClosedChest").Place({0.5f, 0.5f}, {0, 0}, {420, 420}).GetNode();
    // The picture and its container go to different owners: UIRewardChest takes the image, the
    // opening animation the node around it. The open chest is split in the same way.
    Image& closed = kit::AddPicture(closedContainer, "Chest", "chests/wood-closed");
    RectOf(closed).Stretch();
    Node& openContainer = AddRectChild(stage, "OpenChest").Place({0.5f, 0.5f}, {0, 0}, {420, 420}).GetNode();
    Node& openChest = AddRectChild(openContainer, "Chest").Stretch().GetNode();
    Image& open = kit::AddPicture(openChest, "Picture", "chests/wood-open");
    RectOf(open).Stretch();
    Node& card = AddRectChild(stage, "Card").Place({0.5f, 0.5f}, {0, 0}, {300, 400}).GetNode();
    UIUnitCardRewardElement& element = BuildPackCardFace(card, theme, {300, 400});
    RectOf(element).Stretch();
    auto& opening = root.AddComponent<UIRewardChestOpeningAnimation>(
        UIRewardChestOpeningAnimation::Parts{element, card, closedContainer, openContainer, openChest,
                                             setup.flipSfx},
        setup.shownCards);

    OpeningEndParts end = BuildOpeningEnd(content, theme, setup);
    auto& one = root.AddComponent<UIRewardChestAnimationOne>(opening, end.more, end.carryOn);
    // The null stands where the pack popup passes its tutorial tip; a chest has none.
    auto& multiple = root.AddComponent<UIRewardChestAnimationMultiple>(UIRewardChestAnimationMultiple::Parts{
        end.skip, end.next, end.resultView, end.more, end.carryOn, end.result, nullptr, opening});
    root.SetActive(false);
    // Here the secondary purchase is the last part, after the two animations, unlike in the pack's
    // Parts. It is null when the setup has no purchase systems.
    return root.AddComponent<UIRewardChest>(
        UIRewardChest::Parts{end.close, nullptr, closed, open, one, multiple, end.secondary}, setup.cards,
        setup.inventory, setup.analytics, setup.unlockScreens, setup.cohort);
}

}  // namespace quorvane
