// The debug options: an options object's buttons, ranged numbers and read-only texts, the service that keeps
// one object registered on the panel, the panel's widgets over an object, and the game speed option.

#include "tools/options/debug_options.h"
#include "core/time/time_service.h"
#include "engine/base/clock.h"
#include "engine/base/input.h"
#include "engine/loop/device_clock.h"
#include "engine/scene/node.h"
#include "engine/widgets/number_field.h"
#include "engine/widgets/text.h"
#include "tools/debug/debug_service.h"
#include "tools/debug/play_state_debug_containers.h"
#include "tools/options/debug_options_panel.h"
#include "ui/kit/theme.h"
#include "ui/kit/ui_button_click.h"
#include "ui/ui_fixture.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

namespace quorvane {
namespace {

// The options are added in another order than they are shown: "2. Win" before "1. Amounts", and
// Win before Second, whose sort order is -1. The panel therefore has to sort them itself.
class TestOptions final : public DebugOptionsContainer {
  public:
    explicit TestOptions(DebugService& service) : DebugOptionsContainer(service) {
        AddButton("2. Win", "Win", [this] { ++wins; });
        AddNumber(
            "1. Amounts", "Energy", [this] { return energy; }, [this](int value) { energy = value; }, 0, 30);
        AddButton(
            "2. Win", "Second", [this] { ++wins; }, "Second Win", -1);
        AddText(
            "1. Amounts", "Status", [this] { return status; }, "Current Status");
        AddNumber(
            "1. Amounts", "Any", [this] { return any; }, [this](int value) { any = value; });
        // Comes after every option is added, because registering hands the object to the panel at
        // once. RecordingPanel reads the first option inside that call and would find none.
        Register();
    }
    using DebugOptionsContainer::HidePanel;

    int wins = 0;
    int energy = 5;
    int any = 0;
    std::string status = "ready";
};

class RecordingPanel final : public IDebugOptionsPanel {
  public:
    void AddOptions(DebugOptionsContainer& container) override { calls.push_back("add " + Name(container)); }
    // Also reached while an options object is being destroyed, so its options must still exist
    // when it is taken off the panel.
    void RemoveOptions(DebugOptionsContainer& container) override {
        calls.push_back("remove " + Name(container));
    }
    void HidePanel() override { calls.push_back("hide"); }
    // The first option added lends its category as the object's name, so a TestOptions is recorded
    // as "2. Win". An object without options must not be passed, as front() needs one.
    std::string Name(DebugOptionsContainer& container) const { return container.Options().front().category; }
    std::vector<std::string> calls;
};

TEST(DebugOptions, NumbersAreClampedToTheirRangeAndTextsAndButtonsCannotBeWritten) {
    DebugService service;
    TestOptions options(service);
    struct Case {
        // Wider than int, so that a number no int can hold reaches Write whole and is clamped
        // there.
        long long typed;
        int stored;
    };
    for (const Case c : {Case{12, 12}, Case{31, 30}, Case{-4, 0}, Case{5000000000LL, 30}}) {
        EXPECT_TRUE(options.Write("Energy", c.typed));
        EXPECT_EQ(options.energy, c.stored) << c.typed;
    }
    // Without a range, every int is accepted and nothing wider.
    EXPECT_TRUE(options.Write("Any", -7));
    EXPECT_EQ(options.any, -7);
    // The low 32 bits of this number are all zero, so narrowing it to int before clamping would
    // store 0 instead of INT_MAX.
    EXPECT_TRUE(options.Write("Any", 1LL << 40));
    EXPECT_EQ(options.any, INT_MAX);
    EXPECT_FALSE(options.Write("Status", 3));
    EXPECT_FALSE(options.Write("Win", 3));
    // Pressing a number is refused with false, and an unknown name below gets the same answer
    // instead of an error.
    EXPECT_FALSE(options.Press("Energy"));
    EXPECT_FALSE(options.Press("Missing"));
    EXPECT_EQ(options.ReadText("Status"), "ready");
    EXPECT_EQ(options.Find("Status")->DisplayLabel(), "Current Status");
    // An option added without a label shows its name.
    EXPECT_EQ(options.Find("Win")->DisplayLabel(), "Win");
    EXPECT_TRUE(options.Press("Win"));
    EXPECT_EQ(options.wins, 1);
}

// One object at a time: the next replaces the one before on the panel, and an object that goes while it is
// registered is taken off, so the panel never reaches it.
TEST(DebugService, KeepsOneObjectRegisteredAndForgetsOneThatGoes) {
    // Declared before the service, and the service before the objects, so that each is still alive
    // when the later ones go and call it.
    RecordingPanel panel;
    DebugService service(&panel);
    auto menu = std::make_unique<TestOptions>(service);
    EXPECT_EQ(service.CurrentContainer(), menu.get());
    auto stage = std::make_unique<TestOptions>(service);
    EXPECT_EQ(service.CurrentContainer(), stage.get());
    // Both objects are recorded under the same name, so it is the sequence that matters: the old
    // one is taken off before the new one is put on.
    EXPECT_EQ(panel.calls, (std::vector<std::string>{"add 2. Win", "remove 2. Win", "add 2. Win"}));
    // The one replaced goes without touching the panel.
    menu.reset();
    EXPECT_EQ(panel.calls.size(), 3u);
    EXPECT_EQ(service.CurrentContainer(), stage.get());
    stage->HidePanel();
    EXPECT_EQ(panel.calls.back(), "hide");
    stage.reset();
    EXPECT_EQ(service.CurrentContainer(), nullptr);
    EXPECT_EQ(panel.calls.back(), "remove 2. Win");
}

// Searches depth first, the root included, and returns the first match or null. A node already
// marked for destruction is not returned, as it can linger beside a newer one of the same name;
// its children are still searched.
Node* FindNamed(Node& root, std::string_view name) {
    if (root.Name() == name && !root.IsDestroyPending())
        return &root;
    for (std::size_t i = 0; i < root.ChildCount(); ++i)
        if (Node* found = FindNamed(root.Child(i), name))
            return found;
    return nullptr;
}

class DebugOptionsPanelTest : public testing::UITest {
  protected:
    DebugOptionsPanelTest()
        : panel(BuildDebugOptionsPanel(scene.CreateNode("DebugOptionsPanel"), theme)),
          service(&panel),
          options(service) {}

    Node& Root() { return panel.GetNode(); }
    // Raises the click signal directly, without pointer input, so it works on a hidden button too.
    // The step afterwards lets the scene take up the change. If the node is missing, the assertion
    // leaves this helper only, and the test goes on.
    void Click(const std::string& name) {
        Node* node = FindNamed(Root(), name);
        ASSERT_NE(node, nullptr) << name;
        node->GetComponent<UIButtonClick>()->OnClick()();
        Step();
    }
    // A node that does not exist and one that is inactive, itself or through a parent, both count
    // as not shown.
    bool Shown(const std::string& name) {
        Node* node = FindNamed(Root(), name);
        return node != nullptr && node->IsActiveInHierarchy();
    }

    // The members are built in this order: the theme for the panel, the panel for the service, and
    // the options last, since their constructor registers them and so reaches the panel.
    Theme theme = LoadTheme(QUORVANE_TEST_CONTENT);
    DebugOptionsPanel& panel;
    DebugService service;
    TestOptions options;
};

// F1 shows the categories in name order; a heading shows its category alone, options by sort order; the
// close button and F1 hide it.
TEST_F(DebugOptionsPanelTest, ShowsOneCategoryAtATimeAndOpensAndClosesWithF1) {
    EXPECT_FALSE(panel.IsShown());
    panel.OnKey({"F2", true});
    EXPECT_FALSE(panel.IsShown());
    panel.OnKey({"F1", true});
    Step();
    ASSERT_TRUE(panel.IsShown());
    // The node's name drops the dot and the space of the category: "1. Amounts" becomes
    // Category_1Amounts.
    EXPECT_TRUE(Shown("Category_1Amounts"));
    EXPECT_TRUE(Shown("Category_2Win"));
    EXPECT_FALSE(Shown("Option_Win"));
    // Headings and options are looked up under this one node, and their sibling indices give the
    // order in which they are shown.
    Node& content = *FindNamed(Root(), "Category_1Amounts")->Parent();
    EXPECT_LT(FindNamed(Root(), "Category_1Amounts")->SiblingIndex(),
              FindNamed(Root(), "Category_2Win")->SiblingIndex());

    Click("Category_2Win");
    EXPECT_FALSE(Shown("Category_1Amounts"));
    ASSERT_TRUE(Shown("Option_Second"));
    // Second has the sort order -1 and comes before Win, although it was added later.
    EXPECT_LT(FindNamed(content, "Option_Second")->SiblingIndex(),
              FindNamed(content, "Option_Win")->SiblingIndex());
    EXPECT_EQ(FindNamed(content, "Option_Second")->GetComponentInChildren<Text>()->GetText(), "Second Win");
    Click("Option_Win");
    EXPECT_EQ(options.wins, 1);
    // Clicking the heading of the category that is open goes back to the list of all categories.
    Click("Category_2Win");
    EXPECT_TRUE(Shown("Category_1Amounts"));

    Click("DebugOptionsClose");
    EXPECT_FALSE(panel.IsShown());
    // The same key opens and closes: the first press shows the panel and the second hides it.
    panel.OnKey({"F1", true});
    panel.OnKey({"F1", true});
    EXPECT_FALSE(panel.IsShown());
}

// A typed number is clamped to the option's range before it is written, and the read-only text shows the
// value read when the panel is shown.
TEST_F(DebugOptionsPanelTest, TypedNumbersAreClampedAndTextsAreReadAgainWhenShown) {
    panel.Show();
    Click("Category_1Amounts");
    NumberField* field = FindNamed(Root(), "Option_Energy")->GetComponentInChildren<NumberField>();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->Value(), 5);
    field->SetEditText("99");
    // Ending the edit commits the text: 99 is clamped to 30, and the field then shows the stored
    // value, not the typed one.
    field->EndEdit();
    EXPECT_EQ(options.energy, 30);
    EXPECT_EQ(field->Value(), 30);

    Text* status = FindNamed(*FindNamed(Root(), "Option_Status"), "Value")->GetComponent<Text>();
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->GetText(), "ready");
    options.status = "changed";
    options.energy = 12;
    panel.HidePanel();
    panel.Show();
    // The pointers taken before hiding are still used here, so the rows have to be refreshed in
    // place and not built anew when the panel is shown.
    EXPECT_EQ(status->GetText(), "changed");
    EXPECT_EQ(field->Value(), 12);
    options.status = "told";
    // Raised while the panel stays open, the signal brings the changed text over without hiding
    // and showing it again.
    options.PropertyChanged.Raise(std::string());
    EXPECT_EQ(status->GetText(), "told");
}

// The options object goes with its scene: the panel drops its rows and shows none of its options.
TEST_F(DebugOptionsPanelTest, AnObjectThatGoesLeavesThePanelEmpty) {
    panel.Show();
    {
        // Its constructor registers it, which takes the fixture's own options off the panel.
        TestOptions stage(service);
        EXPECT_EQ(panel.Container(), &stage);
        Click("Category_2Win");
        EXPECT_TRUE(Shown("Option_Win"));
    }
    Step();
    // The fixture's options are still alive but do not come back: the one replaced is forgotten,
    // so the panel is left with none.
    EXPECT_EQ(panel.Container(), nullptr);
    EXPECT_EQ(service.CurrentContainer(), nullptr);
    EXPECT_FALSE(Shown("Option_Win"));
    EXPECT_TRUE(Shown("NoOptions"));
}

TEST(GameSpeed, ReadsTheTimeScaleAsTheNearestWholeNumberWithHalvesToEven) {
    VirtualDeviceClock clock{0};
    FixedTimeZone zone{TimeSpan(0, 0, 0)};
    TimeService time{clock, zone};
    struct Case {
        float scale;
        int read;
    };
    // 2.5 and 3.5 lie halfway and go to the even neighbour, 2 and 4. Adding a half and cutting off
    // the rest would read 2.5 as 3.
    for (const Case c : {Case{2.5f, 2}, Case{3.5f, 4}, Case{1.4f, 1}, Case{7, 7}}) {
        TimeService::SetTimeScale(c.scale);
        EXPECT_EQ(ReadGameSpeed(), c.read) << c.scale;
    }
}

}  // namespace
}  // namespace quorvane
