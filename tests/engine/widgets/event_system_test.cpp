/*
 * Checks how pointer and key events travel: from a point through the raycast to the front-most
 * hit, then up its ancestors until a handler takes them. Journals on different nodes write into
 * one shared log, so a test can compare the exact order of calls. The handler that took a press is
 * remembered and gets the up, while drags and clicks look for a handler of their own. Other tests
 * hide or destroy nodes inside a handler, use several fingers at once, and follow key focus and
 * toggle groups.
 */
#include "engine/base/input.h"
#include "engine/widgets/button.h"
#include "engine/widgets/number_field.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "widget_fixture.h"

#include <string>
#include <vector>

namespace quorvane::testing {
namespace {

// Writes what it hears into a journal and answers as told.
class Journal : public PointerHandler {
  public:
    // The log is held by reference, so it must outlive the last event sent to the journal. With
    // handles false the journal still records what it hears but lets it bubble on.
    Journal(std::vector<std::string>& log, std::string tag, std::uint16_t kinds, bool handles = true)
        : _log(log), _tag(std::move(tag)), _kinds(kinds), _handles(handles) {}
    // The mask decides which events the journal is offered at all; a kind left out passes it by
    // and leaves no entry.
    std::uint16_t Accepts() const override { return _kinds; }
    bool OnPointerDown(const PointerData&) override { return Note("down"); }
    bool OnPointerUp(const PointerData&) override { return Note("up"); }
    bool OnPointerEnter(const PointerData&) override { return Note("enter"); }
    bool OnPointerExit(const PointerData&) override { return Note("exit"); }
    bool OnPointerClick(const PointerData&) override { return Note("click"); }
    bool OnBeginDrag(const PointerData&) override { return Note("begin"); }
    bool OnDrag(const PointerData&) override { return Note("drag"); }
    bool OnEndDrag(const PointerData&) override { return Note("end"); }

  private:
    // Writes the entry before answering, so an event that is turned down shows in the log as well.
    bool Note(const char* what) {
        _log.push_back(_tag + ":" + what);
        return _handles;
    }
    std::vector<std::string>& _log;
    std::string _tag;
    std::uint16_t _kinds;
    bool _handles;
};

constexpr std::uint16_t kPressAndClick = PointerKind::Down | PointerKind::Up | PointerKind::Click;
constexpr std::uint16_t kDrags = PointerKind::BeginDrag | PointerKind::Drag | PointerKind::EndDrag;

TEST_F(WidgetTest, LiftedNodeIsHitAboveTheDimmerAndEverythingElseIsBlocked) {
    Button& play = AddImage(Root(), "Play", {540, 400}, {300, 160}).GetNode().AddComponent<Button>();
    Button& shop = AddImage(Root(), "Shop", {540, 800}, {300, 160}).GetNode().AddComponent<Button>();
    RectTransform& dimmer = AddImage(Root(), "Dimmer", {540, 960}, {1080, 1920});
    // An alpha of 0.6 does not let pointers through: a translucent image blocks like an opaque
    // one.
    dimmer.GetNode().GetComponent<Image>()->SetColor(Color{0, 0, 0, 0.6f});
    int plays = 0, shops = 0;
    auto a = play.onClick.Connect([&] { ++plays; });
    auto b = shop.onClick.Connect([&] { ++shops; });

    Tap({540, 400});
    Tap({540, 800});
    EXPECT_EQ(plays + shops, 0) << "the dimmer covers both buttons";

    // Play at 3 now lies above the dimmer at 2, while Shop has no override and stays under both.
    play.GetNode().GetComponent<RectTransform>()->SetDrawOrder(3);
    dimmer.SetDrawOrder(2);
    Tap({540, 400});
    Tap({540, 800});
    EXPECT_EQ(plays, 1);
    EXPECT_EQ(shops, 0);
    EXPECT_EQ(events.Raycast(Window({540, 400}))->node, &play.GetNode());
    // Hits come front to back, so the dimmer is second. Shop lies elsewhere and the root has no
    // image of its own, which leaves two.
    const auto all = events.RaycastAll(Window({540, 400}));
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1].node, &dimmer.GetNode());

    // An empty value removes the override, and sibling order decides again.
    play.GetNode().GetComponent<RectTransform>()->SetDrawOrder(std::nullopt);
    Tap({540, 400});
    EXPECT_EQ(plays, 1) << "put back, it is under the dimmer again";
}

TEST_F(WidgetTest, CoveredDisabledOrBlockedButtonsCannotBeClicked) {
    RectTransform& panel = AddImage(Root(), "Panel", {540, 960}, {800, 800});
    Button& button =
        AddImage(panel.GetNode(), "Button", {400, 400}, {300, 160}).GetNode().AddComponent<Button>();
    int clicks = 0;
    auto c = button.onClick.Connect([&] { ++clicks; });
    // The panel's lower left corner is at 140, 560, so the button's centre at 400, 400 inside it
    // lands here.
    const glm::vec2 at{540, 960};

    Tap(at);
    EXPECT_EQ(clicks, 1);

    button.SetInteractable(false);
    Tap(at);
    button.SetInteractable(true);
    // The button is switched on again first, so that the group alone can be what stops the next
    // tap.
    auto& group = panel.GetNode().AddComponent<CanvasGroup>();
    group.SetInteractable(false);
    Tap(at);
    EXPECT_EQ(clicks, 1) << "disabled by itself, then by its group";
    EXPECT_FALSE(button.IsInteractable());

    group.SetInteractable(true);
    RectTransform& cover = AddImage(Root(), "Cover", {540, 960}, {200, 200});
    Tap(at);
    EXPECT_EQ(clicks, 1) << "covered by a later sibling";

    // The group sits on the cover itself, so the cover drops out of the raycast and the button
    // behind it is hit.
    cover.GetNode().AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
    Tap(at);
    EXPECT_EQ(clicks, 2) << "a cover that lets pointers through";

    button.GetNode().SetActive(false);
    Tap(at);
    EXPECT_EQ(clicks, 2);
}

TEST_F(WidgetTest, ClickNeedsDownAndUpOnTheSameHandlerWithoutDrag) {
    std::vector<std::string> log;
    RectTransform& list = AddImage(Root(), "List", {540, 960}, {1000, 1000});
    // The list takes drags but no presses, and its items the reverse, so one gesture can involve
    // two handlers.
    list.GetNode().AddComponent<Journal>(log, "list", kDrags);
    RectTransform& a = AddImage(list.GetNode(), "A", {500, 700}, {400, 200});
    a.GetNode().AddComponent<Journal>(log, "a", kPressAndClick);
    RectTransform& b = AddImage(list.GetNode(), "B", {500, 300}, {400, 200});
    b.GetNode().AddComponent<Journal>(log, "b", kPressAndClick);
    // The list's lower left corner is at 40, 460; adding the items' own positions gives these two
    // centres.
    const glm::vec2 onA{540, 1160}, onB{540, 760};

    Press(onA);
    Move(onA + glm::vec2(0, 19.9f));  // under 10 window pixels
    Release(onA + glm::vec2(0, 19.9f));
    EXPECT_EQ(log, (std::vector<std::string>{"a:down", "a:up", "a:click"}));

    log.clear();
    Press(onA);
    // 40 units are 20 pixels, past the drag threshold. This one move sends both the begin and the
    // first drag, and they go to the list because A does not accept them.
    Move(onA + glm::vec2(0, 40));
    Move(onA + glm::vec2(0, 60));
    // y 1220 is still inside A, which ends at 1260, so it is the drag and not the position that
    // rules out the click. The up comes before the end of the drag.
    Release(onA + glm::vec2(0, 60));
    EXPECT_EQ(log, (std::vector<std::string>{"a:down", "list:begin", "list:drag", "list:drag", "a:up",
                                             "list:end"}));

    log.clear();
    Press(onA);
    // With no move in between, no drag begins even though the release is 200 pixels away. The up
    // goes to A, which took the press, and B hears nothing.
    Release(onB);
    EXPECT_EQ(log, (std::vector<std::string>{"a:down", "a:up"})) << "released on another handler";

    // Whoever handles a press, every press is announced first, with what it hit.
    std::vector<Node*> pressed;
    auto watch = events.onPress.Connect([&](const PointerData& data) { pressed.push_back(data.hit); });
    log.clear();
    Tap(onB);
    // The list starts at x 40, so this point hits nothing; the press is still announced, with a
    // null hit.
    Tap({5, 5});
    EXPECT_EQ(pressed, (std::vector<Node*>{&b.GetNode(), nullptr}));
    EXPECT_EQ(log.front(), "b:down");
    EXPECT_TRUE(a.ContainsWindowPoint(Window(onA)));
    EXPECT_FALSE(a.ContainsWindowPoint(Window(onB)));
}

TEST_F(WidgetTest, NotificationsBubbleUntilHandled) {
    std::vector<std::string> log;
    RectTransform& outer = AddImage(Root(), "Outer", {540, 960}, {800, 800});
    outer.GetNode().AddComponent<Journal>(log, "outer", kPressAndClick);
    // The middle node has no image and cannot be hit itself, yet it hears events that bubble up
    // from the leaf.
    RectTransform& middle = Add(outer.GetNode(), "Middle", {400, 400}, {600, 600});
    middle.GetNode().AddComponent<Journal>(log, "middle", kPressAndClick, false);
    RectTransform& leaf = AddImage(middle.GetNode(), "Leaf", {300, 300}, {200, 200});
    leaf.GetNode().AddComponent<Journal>(log, "leaf", static_cast<std::uint16_t>(PointerKind::Down), false);

    Tap({540, 960});
    // The down passes leaf and middle and is taken by outer, so the up goes straight there and
    // middle gets none. The click starts afresh from the hit node, which is why middle hears it
    // before outer.
    EXPECT_EQ(log, (std::vector<std::string>{"leaf:down", "middle:down", "outer:down", "outer:up",
                                             "middle:click", "outer:click"}));

    // The listener takes the click at the leaf, so it no longer reaches middle or outer. Nothing
    // is connected to its other signals, and the down still bubbles as before.
    auto& listener = leaf.GetNode().AddComponent<PointerListener>();
    int taps = 0;
    auto connection = listener.onClick.Connect([&](const PointerData&) { ++taps; });
    log.clear();
    Tap({540, 960});
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"leaf:down", "middle:down", "outer:down", "outer:up"}));
}

TEST_F(WidgetTest, HandlersMayDestroyWhatCalledThem) {
    RectTransform& card = AddImage(Root(), "Card", {540, 960}, {300, 400});
    auto& button = card.GetNode().AddComponent<Button>();
    int clicks = 0;
    auto played = button.onClick.Connect([&] {
        ++clicks;
        // Destroys the node while its own click signal is still being sent, so the event system
        // must not rely on it after the call returns.
        card.GetNode().Destroy();
    });
    Press({540, 960}, 1);
    Move({560, 960}, 1);
    Release({560, 960}, 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(events.Raycast(Window({540, 960})))
        << "gone at once for hits, though freed at the frame's end";
    Step();
    // After the step the card is gone for good. Moving and tapping at the same spot checks that
    // the pointer kept no link to it from the earlier press.
    Move({540, 960});
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);

    RectTransform& other = AddImage(Root(), "Other", {540, 960}, {300, 400});
    auto& listener = other.GetNode().AddComponent<PointerListener>();
    int ups = 0;
    // Hides the node in the middle of its own press, so the handler remembered for the up is
    // inactive by the time of the release.
    auto down = listener.onDown.Connect([&](const PointerData&) { other.GetNode().SetActive(false); });
    auto up = listener.onUp.Connect([&](const PointerData&) { ++ups; });
    Press({540, 960});
    Move({540, 1200});
    Release({540, 1200});
    EXPECT_EQ(ups, 0) << "a hidden handler hears nothing more";
    // Pointer 0 is the default and stays known after its release, unlike the fingers in the tests
    // below. Its press has to end even though no handler was told.
    ASSERT_TRUE(events.Pointer(0).has_value());
    EXPECT_FALSE(events.Pointer(0)->pressed);
}

TEST_F(WidgetTest, EnterAndExitFollowTheChainUnderThePointer) {
    std::vector<std::string> log;
    const std::uint16_t hover = PointerKind::Enter | PointerKind::Exit;
    RectTransform& panel = AddImage(Root(), "Panel", {540, 960}, {800, 800});
    panel.GetNode().AddComponent<Journal>(log, "panel", hover);
    AddImage(panel.GetNode(), "Button", {400, 400}, {200, 200})
        .GetNode()
        .AddComponent<Journal>(log, "button", hover);

    Move({540, 960});
    // x 840 is off the button, which ends at 640, but on the panel, which ends at 940, so only the
    // button is left.
    Move({540 + 300, 960});
    Move({100, 100});
    // Enters run from the outermost node inwards and exits the other way. Journals answer true by
    // default, and that does not stop the rest of the chain from hearing.
    EXPECT_EQ(log, (std::vector<std::string>{"panel:enter", "button:enter", "button:exit", "panel:exit"}));

    log.clear();
    // A finger has no hover before it touches, so the press brings the enters and the release the
    // exits.
    Press({540, 960}, 2);
    Release({540, 960}, 2);
    EXPECT_EQ(log, (std::vector<std::string>{"panel:enter", "button:enter", "button:exit", "panel:exit"}))
        << "a lifted finger leaves";
}

TEST_F(WidgetTest, FingersAreTrackedApart) {
    std::vector<std::string> log;
    AddImage(Root(), "Left", {270, 960}, {400, 400})
        .GetNode()
        .AddComponent<Journal>(log, "left", kPressAndClick | kDrags);
    AddImage(Root(), "Right", {810, 960}, {400, 400})
        .GetNode()
        .AddComponent<Journal>(log, "right", kPressAndClick);

    Press({270, 960}, 1);
    Press({810, 960}, 2);
    // 140 units are 70 pixels, so finger 1 starts a drag. Finger 2 must still get its click, as
    // the drag belongs to one pointer and not to the whole system.
    Move({270, 1100}, 1);
    Release({810, 960}, 2);
    ASSERT_EQ(events.Pointers().size(), 1u);
    EXPECT_EQ(events.Pointers()[0].finger, 1);
    EXPECT_TRUE(events.Pointers()[0].dragging);
    Release({270, 1100}, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"left:down", "right:down", "left:begin", "left:drag", "right:up",
                                             "right:click", "left:up", "left:end"}));
    EXPECT_TRUE(events.Pointers().empty());

    log.clear();
    Press({270, 960}, 1);
    // Ends the press as a release would, with an up to its handler, but without a click although
    // the finger is still on the image.
    events.CancelAll();
    EXPECT_EQ(log, (std::vector<std::string>{"left:down", "left:up"})) << "cancelled: no click";
}

TEST_F(WidgetTest, KeysGoToTheFocusedFieldThenToTheGlobalHandler) {
    RectTransform& box = AddImage(Root(), "Amount", {540, 960}, {400, 120});
    auto& field = box.GetNode().AddComponent<NumberField>();
    auto& shown = AddRectChild(box.GetNode(), "Value").GetNode().AddComponent<Text>();
    field.SetRange(1, 50);
    field.SetText(&shown);
    std::vector<int> values;
    auto changed = field.onValueChanged.Connect([&](int v) { values.push_back(v); });
    std::vector<std::string> unhandled;
    auto global = events.onKey.Connect([&](const KeyEvent& key) { unhandled.push_back(key.name); });

    // Nothing has the focus yet, so the key goes to the global handler and HandleKey reports it as
    // not handled.
    EXPECT_FALSE(events.HandleKey({"7"}));
    Tap({540, 960});
    EXPECT_EQ(events.Focus(), &field);
    // The field refuses "A", which passes on to the global handler. It drops "9" for length but
    // keeps it from going further, so "9" is missing from the unhandled list.
    for (const char* key : {"7", "A", "Keypad 5", "9"})
        events.HandleKey({key});
    EXPECT_EQ(shown.GetText(), "75") << "letters are dropped, two digits is all 50 needs";
    // Return ends the edit: 75 is clamped to the range's 50, and this is when the change is
    // reported, not at each digit.
    events.HandleKey({"Return"});
    EXPECT_EQ(field.Value(), 50);
    EXPECT_EQ(shown.GetText(), "50");

    // The field keeps the focus after Return, so two backspaces empty the "50".
    events.HandleKey({"Backspace"});
    events.HandleKey({"Backspace"});
    Tap({100, 100});  // pressing elsewhere takes the focus away and ends the edit
    EXPECT_EQ(events.Focus(), nullptr);
    EXPECT_EQ(field.Value(), 1) << "an empty field is the minimum";
    EXPECT_EQ(values, (std::vector<int>{50, 1}));
    EXPECT_EQ(unhandled, (std::vector<std::string>{"7", "A"}));
}

TEST_F(WidgetTest, ToggleGroupKeepsOneOn) {
    auto& group = Root().AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        // The centres are 180, 540 and 900, so the taps at x 540 below land on the second tab.
        RectTransform& tab = AddImage(Root(), "Tab" + std::to_string(i), {180.0f + 360 * i, 100}, {300, 150});
        auto& toggle = tab.GetNode().AddComponent<Toggle>();
        Node& mark = AddRectChild(tab.GetNode(), "On").GetNode();
        toggle.SetCheckmark(&mark);
        toggle.SetGroup(&group);
        toggles.push_back(&toggle);
    }
    toggles[0]->SetIsOn(true);
    Tap({540, 100});
    EXPECT_FALSE(toggles[0]->IsOn());
    EXPECT_TRUE(toggles[1]->IsOn());
    EXPECT_EQ(group.ActiveToggle(), toggles[1]);
    // The checkmark node is switched on and off with its toggle, also when the group does the
    // switching.
    EXPECT_TRUE(toggles[1]->GetNode().Find("On")->IsActiveSelf());
    EXPECT_FALSE(toggles[0]->GetNode().Find("On")->IsActiveSelf());

    Tap({540, 100});
    EXPECT_TRUE(toggles[1]->IsOn()) << "the one that is on stays on";
    // Once switching off is allowed, tapping the active toggle leaves the group with none on.
    group.SetAllowSwitchOff(true);
    Tap({540, 100});
    EXPECT_EQ(group.ActiveToggle(), nullptr);
}

}  // namespace
}  // namespace quorvane::testing
