/*
 * Builds a demo home screen in two layers: world sprites seen by a camera, and a canvas of widgets
 * over them. BuildKitShowcaseScene is the way in: it fills the world, makes the canvas root and
 * passes its Safe child to the builders of the screen's areas one after another. Layout and sample
 * values such as "25/30" are fixed in the code, largely in small local tables that a loop walks.
 * Once the scene runs, small components fit the camera, move the clouds and walkers each frame and
 * answer taps.
 */
#include "ui/kit/kit_showcase.h"

#include "engine/base/event.h"
#include "engine/base/log.h"
#include "engine/content/content_root.h"
#include "engine/di/container.h"
#include "engine/gfx/animator.h"
#include "engine/gfx/camera.h"
#include "engine/gfx/rig_record.h"
#include "engine/gfx/sprite_renderer.h"
#include "engine/gfx/unit_rig.h"
#include "engine/loop/scene_services.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "ui/kit/kit.h"
#include "ui/kit/theme.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace quorvane {
namespace {

// The reference canvas is 19.2 world units high; wider views grow the camera so the island still fits.
class FitWidthCamera : public Component {
  public:
    explicit FitWidthCamera(Camera& camera) : _camera(camera) {}
    void LateUpdate(float) override {
        // An aspect of 0.5 gives max(9.6, 10.8) = 10.8; from 5.4 / 9.6 = 0.5625 upwards the size
        // stays at 9.6. The 0.01 floor keeps a zero aspect from dividing by zero. The size is
        // worked out again on each update, so a resized view is followed.
        _camera.SetOrthographicSize(std::max(9.6f, 5.4f / std::max(_camera.Aspect(), 0.01f)));
    }

  private:
    Camera& _camera;
};

// Walks to and fro along the island's front, turning at each end.
class Stroll : public Component {
  public:
    // `from` must not be greater than `to`, or the clamp in Update has no valid range. Both are
    // local x positions, and the first walk goes right.
    Stroll(float from, float to, float speed) : _from(from), _to(to), _speed(speed) {}
    void Update(float delta) override {
        Node& node = GetNode();
        glm::vec3 position = node.LocalPosition();
        position.x += _direction * _speed * delta;
        // The clamp has to go with the turn: a unit left past its end could still be outside after
        // a shorter next step, and would turn again on the spot. With `to` at 1.6, a step to 1.63
        // is put back to 1.6 and the next one heads left.
        if (position.x > _to || position.x < _from) {
            position.x = std::clamp(position.x, _from, _to);
            _direction = -_direction;
        }
        node.SetLocalPosition(position);
        // Looked up on each update, so a node without a rig still strolls and the order in which
        // the two components are added does not matter.
        if (auto* rig = node.GetComponent<UnitRig>())
            rig->FaceLeft(_direction < 0);
    }

  private:
    float _from, _to, _speed;
    float _direction = 1;
};

// Drifts slowly right, coming back in on the left.
class Drift : public Component {
  public:
    explicit Drift(float speed) : _speed(speed) {}
    void Update(float delta) override {
        glm::vec3 position = GetNode().LocalPosition();
        position.x += _speed * delta;
        // Only the right edge is checked, so a node comes back only with a positive speed. At 0.12
        // units a second the 15 units across take 125 seconds.
        if (position.x > 7.5f)
            position.x = -7.5f;
        GetNode().SetLocalPosition(position);
    }

  private:
    float _speed;
};

// Returns the renderer, so that a caller can still set the pivot or go on to the node and add
// components to it.
SpriteRenderer& AddSprite(Scene& scene, const std::string& name, const std::string& sprite,
                          glm::vec3 position, float scale, int order = 0) {
    Node& node = scene.CreateNode(name);
    node.SetLocalPosition(position);
    node.SetLocalScale(scale);
    SpriteRenderer& renderer = node.AddComponent<SpriteRenderer>(sprite);
    renderer.SetSortingOrder(order);
    return renderer;
}

// Depth comes from the sorting orders: the rays at -100, the clouds at -50, the island at -10, and
// the castle, trees and bush at the default 0. New scenery needs an order that fits between these.
void BuildWorld(Scene& scene, const std::string& content) {
    Node& cameraNode = scene.CreateNode("Camera");
    Camera& camera = cameraNode.AddComponent<Camera>();
    camera.SetBackground(Color::Hex("#3d9bff"));
    cameraNode.AddComponent<FitWidthCamera>(camera);

    SpriteRenderer& rays = AddSprite(scene, "Rays", "scenery/rays", {0, 0, 0}, 1.6f, -100);
    rays.SetPivot({0.5f, 0.5f});
    const glm::vec3 clouds[] = {{-3.9f, 0, 2.6f}, {3.6f, 0, 3.4f}, {-3.4f, 0, -1.6f}, {3.9f, 0, -1.2f}};
    // Speeds run 0.12, 0.17, 0.22 and 0.27, so the clouds drift apart instead of moving as one
    // block.
    for (int i = 0; i < 4; ++i)
        AddSprite(scene, "Cloud" + std::to_string(i), "scenery/cloud", clouds[i], i < 2 ? 0.75f : 0.95f, -50)
            .GetNode()
            .AddComponent<Drift>(0.12f + 0.05f * static_cast<float>(i));

    // The island, props and walkers take their heights as offsets from this value, so changing it
    // moves them together. The castle stands at 0.7 + 0.34 = 1.04.
    const float ground = 0.7f;  // the island's grass, in world z
    AddSprite(scene, "Island", "scenery/island", {0, 0, ground}, 0.95f, -10);
    AddSprite(scene, "PineLeft", "props/pine", {-2.3f, 0, ground + 0.5f}, 0.9f);
    AddSprite(scene, "PineRight", "props/pine", {2.35f, 0, ground + 0.45f}, 0.85f);
    AddSprite(scene, "Castle", "buildings/castle", {0, 0, ground + 0.34f}, 1.08f);
    AddSprite(scene, "TreeLeft", "props/tree", {-2.55f, 0, ground + 0.05f}, 0.8f);
    AddSprite(scene, "TreeRight", "props/tree", {2.6f, 0, ground + 0.1f}, 0.75f);
    AddSprite(scene, "Bush", "props/bush", {1.6f, 0, ground - 0.05f}, 0.6f);

    struct Walker {
        const char* rig;
        float from, to, z, speed, offset;
        bool enemy;
    };
    const Walker walkers[] = {{"archer", -2.4f, -1.2f, ground - 0.12f, 0.35f, 0.0f, false},
                              {"knight", -1.5f, -0.3f, ground - 0.32f, 0.3f, 0.4f, false},
                              {"goblin", 0.6f, 1.6f, ground - 0.28f, 0.4f, 0.2f, true},
                              {"orc", 1.4f, 2.3f, ground - 0.08f, 0.25f, 0.7f, true}};
    for (const Walker& walker : walkers) {
        // A rig whose record does not load is left out, and the rest of the scene is still built.
        const auto record = LoadRigRecord(content + "/rigs/" + walker.rig + ".json");
        if (!record)
            continue;
        Node& unit = scene.CreateNode(walker.rig);
        // Starts halfway along its path: the archer at (-2.4 - 1.2) / 2 = -1.8, from where it
        // reaches its right end, 0.6 units on, in about 1.7 seconds.
        unit.SetLocalPosition({(walker.from + walker.to) / 2, 0, walker.z});
        unit.SetLocalScale(0.95f);
        Animator& animator = unit.AddComponent<Animator>();
        animator.SetBool("IsMove", true);
        animator.SetFloat("CycleOffset", walker.offset);
        unit.AddComponent<UnitRig>(*record);
        unit.AddComponent<Stroll>(walker.from, walker.to, walker.speed);
    }
}

// Every button answers a tap with a bounce and a log line, so that a tap can be seen and checked.
class UIKitShowcase : public Component {
  public:
    // The buttons are looked up here and not on construction, because the component is added to
    // the root before the builders create the widgets below it. A button added after this has run
    // gets no handler.
    void Start() override {
        std::vector<Button*> buttons;
        GetNode().GetComponentsInChildren(buttons);
        for (Button* button : buttons) {
            Node& node = button->GetNode();
            // `node` is itself a reference, so the capture refers to the Node and not to the
            // loop's local, and stays valid once the loop moves on. The node has to outlive the
            // connection.
            _connections += button->onClick.Connect([&node] {
                log::Info("[KitShowcase] {} tapped", node.Name());
                // Without a TweenRunner the tap is still logged, just without the bounce.
                if (auto* tweens = node.GetScene().Service<TweenRunner>())
                    tweens->PunchScale(node, glm::vec3(0.12f), 0.3f).SetUnscaled(true);
            });
        }
    }

  private:
    Connections _connections;
};

// Takes the rect as an argument, so that a long expression yielding one can be placed without a
// local variable.
RectTransform& Place(RectTransform& rect, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    return rect.Place(anchor, position, size);
}

void BuildHeader(Node& canvas, const Theme& theme) {
    Image& strip = kit::AddPanel(canvas, "Header", "ui/bar-strip");
    RectTransform& header = *strip.GetNode().GetComponent<RectTransform>();
    header.SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetSizeDelta({0, 150}).SetAnchoredPosition({0, 0});
    // The row is a sibling of the strip, not its child. Its size delta of -40 makes it 40 narrower
    // than the parent, 20 on each side with the centred pivot, so its contents keep off the edges
    // while the strip runs the full width.
    Node& row = AddRectChild(canvas, "HeaderRow")
                    .SetAnchors({0, 1}, {1, 1})
                    .SetPivot({0.5f, 1})
                    .SetSizeDelta({-40, 130})
                    .SetAnchoredPosition({0, -4})
                    .GetNode();

    kit::ButtonParts avatar = kit::AddAvatar(row, theme);
    RectTransform& level = AddRectChild(avatar.rect.GetNode(), "Level");
    // Centred 8 units in from the avatar's lower right corner, so the 60-unit badge hangs out by
    // 30 - 8 = 22 on both sides. Its image takes no raycasts, which leaves taps there to the
    // avatar.
    level.SetAnchor({1, 0}).SetPivot({0.5f, 0.5f}).SetSizeDelta({60, 60}).SetAnchoredPosition({-8, 8});
    level.GetNode().AddComponent<Image>("ui/badge?f0484f=ffcb30&b82a4a=f0931c").SetRaycastTarget(false);
    kit::AddText(level.GetNode(), "Value", theme, "7", TextRole::Number)
        .GetNode()
        .GetComponent<RectTransform>()
        ->Stretch(4);

    struct Counter {
        const char* name;
        const char* icon;
        const char* value;
        float x;
    };
    const Counter counters[] = {{"Energy", "icons/energy", "25/30", 190},
                                {"Gems", "icons/gem", "340", 490},
                                {"Coins", "icons/coin", "12.4K", 790}};
    for (const Counter& counter : counters)
        kit::AddCounter(row, counter.name, theme, counter.icon, counter.value, counter.x, 210);
}

// Stacks three pieces by their centres below the top edge: the stage pill spans 220 to 296, the
// ribbon 289 to 447 and the best-wave pill 455 to 517. The first two overlap by 7 and the last
// keeps a gap of 8, so a changed height or offset affects its neighbours.
void BuildStageTitle(Node& canvas, const Theme& theme) {
    RectTransform& stage = kit::AddPill(canvas, "StageNumber", theme, "Stage 3", TextRole::Label);
    stage.SetAnchor({0.5f, 1}).SetPivot({0.5f, 0.5f}).SetSizeDelta({230, 76}).SetAnchoredPosition({0, -258});
    stage.GetNode().GetComponent<Image>()->SetColor(theme.ink.WithAlpha(1));
    // Relies on the pill's text child being named "Text", as the result of Find is used directly.
    stage.GetNode().Find("Text")->GetComponent<Text>()->SetColor(theme.GetRamp(Ramp::Gold).base);

    RectTransform& ribbon = AddRectChild(canvas, "StageTitle");
    ribbon.SetAnchor({0.5f, 1})
        .SetPivot({0.5f, 0.5f})
        .SetSizeDelta({700, 158})
        .SetAnchoredPosition({0, -368});
    ribbon.GetNode().AddComponent<Image>("ui/ribbon").SetRaycastTarget(false);
    Text& name = kit::AddText(ribbon.GetNode(), "Name", theme, "Mossy Meadow", TextRole::Title);
    name.GetNode().GetComponent<RectTransform>()->Stretch(90, 40, 90, 18);
    name.SetFontSize(76);

    RectTransform& best = kit::AddPill(canvas, "BestWave", theme, "Best wave: 7 / 10", TextRole::Sentence);
    best.SetAnchor({0.5f, 1}).SetPivot({0.5f, 0.5f}).SetSizeDelta({300, 62}).SetAnchoredPosition({0, -486});
    Text& bestText = *best.GetNode().Find("Text")->GetComponent<Text>();
    // The Sentence role wraps, which would break a long line inside this 62-unit pill. The style
    // is a copy, so the change reaches the text only through SetStyle.
    TextStyle style = bestText.Style();
    style.overflow = TextOverflow::ShrinkToFit;
    bestText.SetStyle(style);
}

void BuildSideButtons(Node& canvas, const Theme& theme) {
    struct Side {
        const char* name;
        const char* icon;
        float x, y;  // from the top-left or top-right corner
        bool left, badge;
    };
    // Both columns use positive distances and the sign is applied below: Daily lands at (86, -450)
    // from the top left corner, Offer at (-86, -450) from the top right. Centred at 86, a 124-unit
    // button leaves 86 - 62 = 24 to the side.
    const Side sides[] = {{"Daily", "icons/calendar", 86, 450, true, true},
                          {"Quests", "icons/scroll", 86, 630, true, true},
                          {"Offer", "icons/gift", 86, 450, false, false},
                          {"Patrol", "icons/hourglass", 86, 630, false, false}};
    for (const Side& side : sides) {
        kit::ButtonParts button = kit::AddButton(canvas, side.name, theme, Ramp::Panel, {124, 124});
        // Replaces whatever face sprite AddButton chose for the ramp.
        button.face.SetSprite("ui/panel");
        button.rect.SetAnchor({side.left ? 0.0f : 1.0f, 1})
            .SetPivot({0.5f, 0.5f})
            .SetAnchoredPosition({side.left ? side.x : -side.x, -side.y});
        Place(*kit::AddPicture(button.rect.GetNode(), "Icon", side.icon)
                   .GetNode()
                   .GetComponent<RectTransform>(),
              {0.5f, 0.58f}, {0, 0}, {84, 84});
        Text& label = kit::AddText(button.rect.GetNode(), "Label", theme, side.name, TextRole::Label);
        Place(*label.GetNode().GetComponent<RectTransform>(), {0.5f, 0}, {0, 8}, {150, 46});
        if (side.badge)
            kit::AddBadge(button.rect.GetNode(), theme);
    }
}

// Each of the three stops on the bar has a chest and a caption at the same index, so the arrays
// and the loop's count must change together.
void BuildChestTrack(Node& canvas, const Theme& theme) {
    Image& panel = kit::AddPanel(canvas, "StageChests");
    RectTransform& rect = *panel.GetNode().GetComponent<RectTransform>();
    rect.SetAnchor({0.5f, 0}).SetPivot({0.5f, 0.5f}).SetSizeDelta({820, 290}).SetAnchoredPosition({0, 600});

    const char* chests[] = {"icons/chest?ffcb30=93a4c8&f0931c=65719c&fff09a=dbe6f5",
                            "icons/chest?c47f42=3d9bff", "icons/chest?c47f42=a95cf5"};
    const char* labels[] = {"Clear", "50% health", "Full health"};
    const float xs[] = {-270, 0, 270};
    // Half full, which puts the end of the fill at the middle stop, x = 0 on the centred bar.
    kit::BarParts track = kit::AddBar(panel.GetNode(), "Track", theme, "", 0.5f, "");
    track.rect.SetAnchor({0.5f, 0.5f})
        .SetPivot({0.5f, 0.5f})
        .SetSizeDelta({560, 34})
        .SetAnchoredPosition({0, -26});
    for (int i = 0; i < 3; ++i) {
        Image& chest = kit::AddPicture(panel.GetNode(), std::string("Chest") + std::to_string(i), chests[i]);
        Place(*chest.GetNode().GetComponent<RectTransform>(), {0.5f, 1}, {xs[i], -22},
              {i == 1 ? 132.0f : 112.0f, 112});
        RectTransform& stop = AddRectChild(panel.GetNode(), std::string("Stop") + std::to_string(i));
        // The factor pulls the outer stops in: 270 * 0.93 = 251.1, plus half of the stop's 52,
        // gives 277.1, just inside the track's end at 280.
        Place(stop, {0.5f, 0.5f}, {xs[i] * 0.93f, -26}, {52, 52});
        // The split follows the half-full bar: the two stops it has reached share one recolouring,
        // and the one beyond gets another.
        stop.GetNode()
            .AddComponent<Image>(i < 2 ? "ui/badge?f0484f=6fd63c&b82a4a=35a03a"
                                       : "ui/badge?f0484f=65719c&b82a4a=2f3a86")
            .SetRaycastTarget(false);
        if (i == 0)
            Place(*kit::AddPicture(stop.GetNode(), "Check", "icons/check")
                       .GetNode()
                       .GetComponent<RectTransform>(),
                  {0.5f, 0.5f}, {0, 0}, {34, 34});
        TextStyle caption = theme.Style(TextRole::Sentence);
        caption.overflow = TextOverflow::ShrinkToFit;
        Text& text = AddRectChild(panel.GetNode(), std::string("Label") + std::to_string(i))
                         .Place({0.5f, 0}, {xs[i], 44}, {250, 48})
                         .GetNode()
                         .AddComponent<Text>(labels[i], caption);
        text.SetRaycastTarget(false);
    }
    // Finds the middle chest by the name built in the loop, so a change to that prefix has to be
    // made here too.
    kit::AddBadge(*panel.GetNode().Find("Chest1"), theme);
}

void BuildPlayButton(Node& canvas, const Theme& theme) {
    kit::ButtonParts play =
        kit::AddButton(canvas, "PlayButton", theme, Ramp::Gold, {500, 196}, "PLAY", TextRole::MainButton);
    // With its centre at 318 and a height of 196 the button ends at 416; the chest panel begins at
    // 600 - 145 = 455, which leaves 39 between them.
    play.rect.SetAnchor({0.5f, 0}).SetPivot({0.5f, 0.5f}).SetAnchoredPosition({0, 318});
    play.label->GetNode().GetComponent<RectTransform>()->Stretch(30, 84, 30, 8);
    play.label->SetFontSize(92);
    Node& cost = AddRectChild(play.rect.GetNode(), "Cost").Place({0.5f, 0}, {0, 58}, {160, 60}).GetNode();
    // The row does not size its children, so the bolt and the amount get their own sizes below: 56
    // + 6 + 44 makes 106 units of content.
    cost.AddComponent<Row>().SetSpacing(6).ControlChildSize(false, false);
    cost.AddComponent<ContentSizeFitter>(true, false);
    Image& bolt = kit::AddPicture(cost, "Energy", "icons/energy");
    bolt.GetNode().GetComponent<RectTransform>()->SetSize({56, 56});
    Text& amount = kit::AddText(cost, "Amount", theme, "5", TextRole::Heading);
    amount.GetNode().GetComponent<RectTransform>()->SetSize({44, 60});
}

void BuildTabBar(Node& canvas, const Theme& theme) {
    Image& bar = kit::AddPanel(canvas, "TabBar", "ui/bar-strip");
    RectTransform& rect = *bar.GetNode().GetComponent<RectTransform>();
    rect.SetAnchors({0, 0}, {1, 0}).SetPivot({0.5f, 0}).SetSizeDelta({0, 186}).SetAnchoredPosition({0, 0});
    struct Tab {
        const char* name;
        const char* icon;
        const char* badge;
    };
    const Tab tabs[] = {{"Shop", "icons/shop", nullptr},
                        {"Cards", "icons/cards", "2"},
                        {"Battle", "icons/swords", nullptr},
                        {"Gear", "icons/helmet", nullptr},
                        {"Arena", "icons/trophy", nullptr}};
    // A tab's size comes from a 1080-unit width, 216 for each, but its place is a fraction of the
    // bar: 0.1, 0.3, 0.5, 0.7 and 0.9. On a wider bar the tabs spread apart without growing.
    // Another tab means changing the 5 here, in the loop and in the anchor.
    const float width = 1080.0f / 5;
    for (int i = 0; i < 5; ++i) {
        // The selection is fixed to Battle, and a tap does not move it. The selected tab is 286 by
        // 224, so it stands 38 above the 186-unit bar.
        const bool selected = i == 2;
        RectTransform& tab = AddRectChild(bar.GetNode(), tabs[i].name);
        tab.SetAnchor({(static_cast<float>(i) + 0.5f) / 5, 0})
            .SetPivot({0.5f, 0})
            .SetSizeDelta({selected ? width + 70 : width, selected ? 224.0f : 176.0f});
        if (selected)
            tab.GetNode().AddComponent<Image>("ui/tab", ImageType::Sliced);
        else
            tab.GetNode().AddComponent<Image>().SetColor(Color::Clear());
        tab.GetNode().AddComponent<Button>();
        Image& icon = kit::AddPicture(tab.GetNode(), "Icon", tabs[i].icon);
        Place(*icon.GetNode().GetComponent<RectTransform>(), {0.5f, 1}, {0, selected ? -84.0f : -62.0f},
              selected ? glm::vec2(120, 120) : glm::vec2(100, 100));
        Text& label = kit::AddText(tab.GetNode(), "Label", theme, tabs[i].name,
                                   selected ? TextRole::Heading : TextRole::Label);
        Place(*label.GetNode().GetComponent<RectTransform>(), {0.5f, 0}, {0, selected ? 40.0f : 30.0f},
              {width, 56});
        // Hung on the icon and not on the tab, so the badge follows the icon's different place and
        // size when selected.
        if (tabs[i].badge)
            kit::AddBadge(icon.GetNode(), theme, tabs[i].badge).SetAnchoredPosition({-8, -6});
    }
}

}  // namespace

// The container must be able to resolve both Theme and ContentRoot.
void BuildKitShowcaseScene(Scene& scene, di::Container& container) {
    SceneServices::AddTo(scene);
    const Theme& theme = container.Resolve<Theme>();
    const std::string& content = container.Resolve<ContentRoot>().path;
    BuildWorld(scene, content);

    Node& root = scene.CreateNode("UIKitShowcase");
    root.AddComponent<RectTransform>();
    root.AddComponent<Canvas>();
    root.AddComponent<UIKitShowcase>();
    // The builders anchor to this node, so the edges they measure from are the ones SafeArea
    // leaves. UIKitShowcase sits on the root above it and so reaches the buttons of all areas.
    Node& safe = AddRectChild(root, "Safe").Stretch().GetNode();
    safe.AddComponent<SafeArea>();
    BuildHeader(safe, theme);
    BuildStageTitle(safe, theme);
    BuildSideButtons(safe, theme);
    BuildChestTrack(safe, theme);
    BuildPlayButton(safe, theme);
    BuildTabBar(safe, theme);
}

}  // namespace quorvane
