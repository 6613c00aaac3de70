/*
 * Puts the equipment systems and the gear page into one fixture, so that a test changes a system
 * or presses a button and reads the outcome off the node tree. GearLooks loads the rarities and
 * stat titles, while UIEquipmentTest owns the systems as members and hands them to the views
 * through Systems. A test first gives itself items with Own where it needs them, then calls Show,
 * which builds the page. From then on it acts through Click or the systems and reads through At,
 * Shown and TextAt.
 */
#pragma once
// The gear screens as the menu builds them, over the equipment test content, with the rarities and stat
// titles of fixtures/ and the project's theme. Each test shows the gear page; buttons are pressed by
// their path under the canvas.

#include "defs/items/items_kinds.h"
#include "defs/items/rarity.h"
#include "defs/stats/player_stat_config.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "meta/equipment/equipment_equip_alert_system.h"
#include "meta/equipment/equipment_fixture.h"
#include "meta/equipment/equipment_merge_presenter.h"
#include "meta/equipment/equipment_merge_system.h"
#include "meta/equipment/equipment_upgrade_alert_system.h"
#include "meta/equipment/equipment_upgrade_refund_system.h"
#include "meta/stats/stats_kinds.h"
#include "ui/equipment/equipment_views.h"
#include "ui/kit/ui_button_click.h"
#include "ui/ui_fixture.h"

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace quorvane::testing {

// The registry is declared before the database that is built on it, so it exists first and is
// destroyed last. The kinds are registered before Load, which needs them to read the fixture
// files.
struct GearLooks {
    GearLooks() : database(kinds) {
        RegisterItemsKinds(kinds);
        RegisterStatsKinds(kinds);
        loaded = database.Load(std::filesystem::path(QUORVANE_TEST_CONTENT).parent_path() /
                               "tests/ui/equipment/fixtures");
    }
    const RarityConfig& Rarities() const { return *database.Find<RarityConfig>("rarity_config.test"); }
    const PlayerStatInfoCollection& Infos() const {
        return *database.Find<PlayerStatInfoCollection>("player_stat_infos.test");
    }
    KindRegistry kinds;
    ContentDatabase database;
    bool loaded = false;
};

class UIEquipmentTest : public UITest {
  protected:
    UIEquipmentTest() {
        inventory.Load(content.Catalogue(), {});
        equipAlert.Initialize();
        upgradeAlert.Initialize();
        merge.Initialize();
    }
    // The views let go of the systems while these still live: the scene is the base's, and outlives them.
    ~UIEquipmentTest() override { Canvas().SetActive(false); }
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, and the message carries the
        // database's own errors.
        ASSERT_TRUE(content.loaded) << ToString(content.database.Errors());
        ASSERT_TRUE(looks.loaded) << ToString(looks.database.Errors());
    }

    // Returns the same pointer that it adds, so a test can compare it with the item that a card or
    // slot holds.
    EquipmentItemPtr Own(std::string_view guid, RarityType rarity) {
        EquipmentItemPtr item = equipment.CreateEquipmentItem(content.Data(guid), rarity, false);
        equipment.AddItem(item);
        return item;
    }
    // Builds the page and the panels, and shows the page.
    void Show() {
        // The page stays inactive until its parts are built, so its views become active only when
        // complete.
        page = &AddRectChild(Canvas(), "GearPage").Stretch().GetNode();
        page->SetActive(false);
        // The popups hang under the canvas and not under the page, so their paths start with the
        // popup's own name.
        parts.emplace(BuildGearPage(*page, Canvas(), theme, Systems(), nullptr));
        page->SetActive(true);
        Step();
    }
    // The braces fill the struct by position, so this order must follow its fields.
    EquipmentViewSystems Systems() {
        return {equipment,
                merge,
                presenter,
                equipAlert,
                upgradeAlert,
                refund,
                inventory,
                looks.Rarities(),
                looks.Infos(),
                [](Node& parent, const ShownReward& reward) -> RectTransform& {
                    // Draws a reward as plain text such as "item.coins x40", which the refund test
                    // compares word for word.
                    RectTransform& rect = AddRectChild(parent, "Reward");
                    rect.GetNode().AddComponent<Text>(reward.itemGuid + " x" + std::to_string(reward.amount));
                    return rect;
                }};
    }
    // Throws on a missing node, so a wrong path ends the test with that path in the message.
    Node& At(std::string_view path) const {
        Node* node = canvas->Find(path);
        if (node == nullptr)
            throw std::runtime_error("no node " + std::string(path));
        return *node;
    }
    // Counts the parents too: a node that is on inside a hidden panel is not shown.
    bool Shown(std::string_view path) const { return At(path).IsActiveInHierarchy(); }
    // Gives the text without its colour tags; use GetText on the component to check the tags as
    // well.
    std::string TextAt(std::string_view path) const { return At(path).GetComponent<Text>()->PlainText(); }
    // A click that the button accepts, as a finger's would be.
    void Click(std::string_view path) { At(path).GetComponent<Button>()->onClick.Raise(); }

    // Members are built in this order and later ones take earlier ones: equipment needs content
    // and inventory, merge needs equipment and looks, presenter needs merge.
    test::EquipmentContent content;
    GearLooks looks;
    InventorySystem inventory;
    EquipmentSystem equipment{content.Config(), inventory};
    test::EquipmentRewards grants{content, inventory};
    EquipmentEquipAlertSystem equipAlert{equipment};
    EquipmentUpgradeAlertSystem upgradeAlert{equipment, inventory};
    EquipmentMergeSystem merge{equipment, looks.Rarities()};
    EquipmentMergePresenter presenter{merge};
    EquipmentUpgradeRefundSystem refund{equipment, grants.rewards};
    Theme theme = LoadTheme(QUORVANE_TEST_CONTENT);
    Node* canvas = &Canvas();
    // Null until Show has run, as parts is empty until then.
    Node* page = nullptr;
    std::optional<GearPageParts> parts;
};

}  // namespace quorvane::testing
