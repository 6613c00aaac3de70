/*
 * Lays out four card-pack stages in two rows of two, one for each row of a setup table, and gives
 * them to a single UICardPackAnimationPreview with the sorted configs, a factory for the config
 * buttons and a way to play sounds. The stages are first built on the config that sorts to the
 * front, or on a default one if the content has none. The code here only assembles the parts; what
 * happens after that is up to the preview component.
 */
#include "app/scenes/card_pack_preview_scene.h"

#include "core/sound/audio_service.h"
#include "engine/content/content_database.h"
#include "engine/di/container.h"
#include "engine/gfx/camera.h"
#include "engine/loop/scene_services.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "ui/kit/card_tile.h"
#include "ui/kit/kit.h"
#include "ui/kit/theme.h"
#include "ui/kit/ui_button_click.h"
#include "ui/rewards/ui_unit_card_reward_element.h"
#include "ui/shop/card_pack_animation_config.h"
#include "ui/shop/card_pack_views.h"
#include "ui/shop/ui_card_pack_animation_preview.h"

#include <fmt/format.h>

#include <algorithm>

namespace quorvane {
namespace {

// One row for each cell. The pack's rarity and the card's are separate values, so a row could pair
// a pack with a card of another rarity. The color tints the frame and is also passed as the card's
// own, while fill goes to the frame alone.
struct VariationSetup {
    const char* name;
    RarityType pack, card;
    const char* cardTitle;
    const char* cardIcon;
    Color color, fill;
};

// A card face as the game would show it, without a collection behind it.
ShownCard PreviewCard(const VariationSetup& setup) {
    // The values are matched by position, so they have to follow the order in which ShownCard
    // takes them.
    return ShownCard{setup.cardTitle,
                     "",
                     setup.cardIcon,
                     kit::CardFrameSprite(setup.color, setup.fill),
                     setup.color,
                     true,
                     "icons/star",
                     "Shards",
                     ""};
}

}  // namespace

void BuildCardPackPreviewScene(Scene& scene, di::Container& container) {
    SceneServices::AddTo(scene);
    const Theme& theme = container.Resolve<Theme>();
    const ContentDatabase& content = container.Resolve<ContentDatabase>();
    scene.CreateNode("Camera").AddComponent<Camera>().SetBackground(Color::Hex("#241d4d"));

    // Pointers to the content's own configs, not copies. The list may be empty.
    std::vector<const CardPackAnimationConfig*> configs = content.All<CardPackAnimationConfig>();
    // The shipped config first, the variations after it by name.
    std::sort(configs.begin(), configs.end(),
              [](const CardPackAnimationConfig* a, const CardPackAnimationConfig* b) {
                  // If just one of the two is the default it goes first, even when its name sorts
                  // last; otherwise the names decide. Comparing a config with itself gives false,
                  // which std::sort requires of its ordering.
                  const bool aDefault = a->Guid() == "card_pack_animation.default",
                             bDefault = b->Guid() == "card_pack_animation.default";
                  return aDefault != bDefault ? aDefault : a->Name() < b->Name();
              });
    // Static, so that the reference handed to the stages stays valid after this function has
    // returned.
    static const CardPackAnimationConfig empty;
    const CardPackAnimationConfig& first = configs.empty() ? empty : *configs.front();

    Node& root = scene.CreateNode("UICardPackPreview");
    root.AddComponent<RectTransform>();
    root.AddComponent<Canvas>();
    Node& safe = AddRectChild(root, "Safe").Stretch().GetNode();
    safe.AddComponent<SafeArea>();
    Image& backdrop = kit::AddPicture(safe, "Backdrop", "scenery/rays");
    RectOf(backdrop).Stretch();
    backdrop.SetAlpha(0.3f);
    // The picture covers the whole safe area, so it must not take presses meant for the toggles
    // and buttons.
    backdrop.SetRaycastTarget(false);

    Text& title = kit::AddText(safe, "ConfigTitle", theme, "", TextRole::Title);
    RectOf(title).Place({0.5f, 1}, {0, -68}, {1000, 84});
    TextStyle notesStyle = theme.Style(TextRole::Sentence);
    notesStyle.color = theme.cream;
    // The notes sit in a box of fixed size, so a long text is made smaller rather than running out
    // of it.
    notesStyle.overflow = TextOverflow::ShrinkToFit;
    Text& notes = AddRectChild(safe, "ConfigNotes")
                      .Place({0.5f, 1}, {0, -162}, {980, 96})
                      .GetNode()
                      .AddComponent<Text>("", notesStyle);
    notes.SetRaycastTarget(false);

    const VariationSetup setups[] = {
        {"Common", RarityType::COMMON, RarityType::COMMON, "Archer", "buildings/archer-tower",
         Color::Hex("#93a4c8"), Color::Hex("#65719c")},
        {"Rare", RarityType::RARE, RarityType::RARE, "Knight", "buildings/barracks", Color::Hex("#3d9bff"),
         Color::Hex("#2468d6")},
        {"Epic", RarityType::EPIC, RarityType::EPIC, "Mage", "buildings/mage-tower", Color::Hex("#a95cf5"),
         Color::Hex("#7236c9")},
        {"Legendary", RarityType::LEGENDARY, RarityType::LEGENDARY, "Dawn Statue", "buildings/holy-statue",
         Color::Hex("#ffcb30"), Color::Hex("#f0931c")}};
    std::vector<UICardPackPreviewVariation*> variations;
    // Paired with setups by index, and the loop counts setups alone: a fifth setup needs a fifth
    // place here.
    const glm::vec2 places[] = {{-270, 400}, {270, 400}, {-270, -310}, {270, -310}};
    for (std::size_t i = 0; i < std::size(setups); ++i) {
        const VariationSetup& setup = setups[i];
        Node& cell = AddRectChild(safe, fmt::format("Variation{}", setup.name))
                         .Place({0.5f, 0.5f}, places[i], {530, 700})
                         .GetNode();
        Node& holder = AddRectChild(cell, "Holder").Stretch().GetNode();
        // Only the stage is shrunk: the holder fills the 530 by 700 cell and so covers about 329
        // by 434 of it. The label and the sound toggle hang on the cell itself and keep their full
        // size.
        holder.SetLocalScale(0.62f);
        CardPackStageParts stage = BuildCardPackStage(holder, theme, first, &cell);
        stage.card.Construct(PreviewCard(setup), 1);
        Text& label = kit::AddText(cell, "Label", theme, setup.name, TextRole::Heading);
        RectOf(label).Place({0.5f, 0}, {-40, -10}, {360, 60});
        kit::ButtonParts sound = kit::AddButton(cell, "SoundToggle", theme, Ramp::Blue, {110, 110});
        sound.rect.SetAnchor({1, 0}).SetPivot({1, 0.5f}).SetAnchoredPosition({-10, -10});
        auto& toggle = sound.rect.GetNode().AddComponent<Toggle>();
        // A horn for the pack's sounds, ticked while they are heard.
        RectOf(kit::AddPicture(sound.face.GetNode(), "Horn", "icons/horn")).Stretch(20);
        Image& mark = kit::AddPicture(sound.face.GetNode(), "Check", "icons/check");
        RectOf(mark).Place({1, 0}, {-4, 4}, {52, 52}).SetPivot({1, 0});
        toggle.SetCheckmark(&mark.GetNode());
        // Just the last row, Legendary, starts ticked, so that four packs playing together do not
        // all sound at once.
        toggle.SetIsOn(i == 3, false);
        variations.push_back(&cell.AddComponent<UICardPackPreviewVariation>(UICardPackPreviewVariation::Parts{
            stage.pack, stage.reveal, &toggle, setup.pack, setup.card, 1.5f}));
    }

    Node& buttons = AddRectChild(safe, "ConfigButtons").Place({0.5f, 0}, {0, 120}, {1000, 130}).GetNode();
    // The button factory below is stored by the preview and called after this function's locals
    // are gone, so it captures pointers to the theme and the row instead of references to local
    // names.
    const Theme* style = &theme;
    Node* row = &buttons;
    // Shared, so that copies of the factory go on with the same numbering instead of each starting
    // again at 0.
    auto made = std::make_shared<int>(0);
    const auto makeButton = [style, row, made]() -> UICardPackAnimationPreview::ConfigButton {
        const int index = (*made)++;
        kit::ButtonParts button = kit::AddButton(*row, fmt::format("ConfigButton{}", index), *style,
                                                 Ramp::Grey, {300, 120}, "Config", TextRole::Label);
        // Indices 0, 1 and 2 are centred at -330, 0 and 330. At a width of 300 they reach 480 to
        // either side, which fits the row's 1000.
        button.rect.SetAnchor({0.5f, 0.5f}).SetAnchoredPosition({-330.0f + 330.0f * index, 0});
        UIButtonClick& click = button.rect.GetNode().AddComponent<UIButtonClick>(button.button);
        return {click, button.face, *button.label};
    };
    // The sound player is passed in as a function, so the preview gets its sounds through this
    // callback.
    root.AddComponent<UICardPackAnimationPreview>(UICardPackAnimationPreview::Parts{
        variations, configs, makeButton, title, notes,
        [](const SoundData& sound) { AudioService::PlaySfxOneShot(sound.audioClip.name, sound.volume); }});
}

}  // namespace quorvane
