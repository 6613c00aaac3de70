/*
 * Builds the real menu first, then looks up its nodes and adds a chest button, the chest popup and
 * the component that joins them. A click takes one key from the inventory and hands the queue an
 * event that opens the popup. The inventory's key count is shared by the label on the button, the
 * top-up in Start and the check on each click. A menu node or chest record that is not there stops
 * the build with di::Error.
 */
#include "app/scenes/menu_shell_scene.h"

#include "app/scenes/menu_scene.h"
#include "app/scenes/menu_shell_chest.h"
#include "core/notifications/notification_service.h"
#include "defs/items/purchase_data.h"
#include "defs/items/rarity.h"
#include "engine/base/event.h"
#include "engine/base/log.h"
#include "engine/content/content_database.h"
#include "engine/di/component_injection.h"
#include "engine/di/container.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "meta/economy/economy_event.h"
#include "meta/economy/inventory_item.h"
#include "meta/economy/inventory_system.h"
#include "meta/event_queue/event_queue_system.h"
#include "ui/kit/kit.h"
#include "ui/kit/theme.h"
#include "ui/kit/ui_button_click.h"
#include "ui/popups/popup_frame.h"
#include "ui/popups/ui_base_popup.h"
#include "ui/popups/ui_popup_appear_animation.h"
#include "ui/rewards/ui_inventory_amount_element.h"

#include <memory>
#include <string>

namespace quorvane {
namespace {

constexpr const char* kKey = "item.key";
// Enough for three chests, of one, two and two cards by the count in OpenChest.
constexpr int kKeysWhenNoneHeld = 3;

// Turns a lookup into a reference or fails while the scene is being built, before a null could
// reach a component. The path serves only the message, so it can be a description such as "home
// page".
Node& Require(Node* node, const char* path) {
    if (node == nullptr)
        throw di::Error(std::string("the menu shell builds on the menu scene's ") + path +
                        ", which it lacks");
    return *node;
}

// At the island's right, under the free gift and level with the stage chests: the chest, with the keys
// held under it.
UIButtonClick& BuildChestButton(Node& home, const Theme& theme, InventorySystem& inventory) {
    kit::ButtonParts chest = kit::AddButton(home, "ChestButton", theme, Ramp::Purple, {170, 200});
    chest.rect.SetAnchor({1, 1}).SetPivot({0.5f, 0.5f}).SetAnchoredPosition({-110, -850});
    Node& face = chest.face.GetNode();
    RectOf(kit::AddPicture(face, "Picture", "chests/wood-closed")).Place({0.5f, 1}, {0, -12}, {124, 124});
    Image& key = kit::AddPicture(face, "Key", "icons/key");
    RectOf(key).Place({0.5f, 0}, {-26, 18}, {50, 50});
    Text& held = kit::AddText(face, "Keys", theme, "", TextRole::Number);
    RectOf(held).Place({0.5f, 0}, {26, 18}, {60, 50});
    // When the inventory has no entry for the key, the button is still made, but without the
    // component that keeps its amount shown. Start then adds no keys, and a click answers "No keys
    // left".
    if (const InventoryItem* keys = inventory.GetItem(kKey))
        chest.rect.GetNode().AddComponent<UIInventoryAmountElement>(inventory, *keys->InventoryItemData(),
                                                                    chest.rect, key, held);
    return chest.rect.GetNode().AddComponent<UIButtonClick>(chest.button);
}

// Starts the shell's flow once the scene has started, and answers its chest button.
class UIMenuShellDemo : public Component {
  public:
    // Holds references, so the button, the popup and the chest record must all outlive the
    // component.
    struct Parts {
        UIButtonClick& chestButton;
        UIRewardChest& chest;
        const ChestData& chestData;
    };

    UIMenuShellDemo(Parts parts, InventorySystem& inventory, EventQueueSystem& queue,
                    NotificationService& notifications)
        : _parts(parts), _inventory(inventory), _queue(queue), _notifications(notifications) {}

    void Start() override {
        const InventoryItem* keys = _inventory.GetItem(kKey);
        // Tops up only from zero or below: a player with one key keeps exactly one. A key the
        // inventory does not have is left alone.
        if (keys != nullptr && keys->Amount() <= 0) {
            _inventory.AddAmount(kKey, kKeysWhenNoneHeld);
            log::Info("[MenuShellScene] No keys held: {} given for the chest", kKeysWhenNoneHeld);
        }
        // The handler captures this, so its connection is kept in a member and not beyond the
        // component's own life.
        _connections += _parts.chestButton.OnClick().Connect([this] { OpenChest(); });
    }

  private:
    // A key opens the wooden chest at once, outside the queue's order; the first holds one card, every
    // later one two.
    void OpenChest() {
        // Looked up again on each click, because earlier chests and the rest of the menu can
        // change the amount.
        const InventoryItem* keys = _inventory.GetItem(kKey);
        if (keys == nullptr || keys->Amount() <= 0) {
            _notifications.Enqueue("No keys left");
            return;
        }
        // One price serves both the removal and the economy event, so what is taken and what is
        // reported cannot differ.
        const PriceData key(keys->InventoryItemData(), 1);
        // Taken before the popup opens, so a second click already sees the lower count: with one
        // key held, it gets "No keys left".
        _inventory.RemoveAmount(key);
        // The post-increment compares the old count: 0 gives one card, 1 and above give two. The
        // count starts again with each new scene.
        ChestPurchaseHolder holder{&_parts.chestData, _chestsOpened++ == 0 ? 1 : 2,
                                   EconomyEvent{"chest_key", "home", {key}}};
        _queue.ExecuteImmediate(std::make_shared<OpenHeroChestQueueEvent>(_parts.chest, std::move(holder)));
    }

    Parts _parts;
    InventorySystem& _inventory;
    EventQueueSystem& _queue;
    NotificationService& _notifications;
    int _chestsOpened = 0;
    Connections _connections;
};

}  // namespace

void BuildMenuShellScene(Scene& scene, di::Container& container) {
    // Must come first, since the lookups below search for nodes that this call creates.
    BuildMenuScene(scene, container);
    Node& root = Require(scene.Find("UIMenuScene"), "root");
    Node& safe = Require(root.Find("Safe"), "safe area");
    Node& home = Require(safe.Find("Pages/BattlePage"), "home page");

    const Theme& theme = container.Resolve<Theme>();
    const ChestData* chestData = container.Resolve<ContentDatabase>().Find<ChestData>("chest.wood");
    if (chestData == nullptr)
        throw di::Error("the menu shell opens chest.wood, which content does not have");
    InventorySystem& inventory = container.Resolve<InventorySystem>();
    // Sits on the menu's root, above the popup that refers to it.
    auto& cards = root.AddComponent<ShellChestCards>(container.Resolve<RarityConfig>(),
                                                     container.Resolve<NotificationService>());
    UIRewardChest& chest =
        BuildShellRewardChest(safe, theme, cards, inventory, container.Resolve<EconomyAnalytics>());
    // The button is built while the Parts are put together; the constructor's other arguments come
    // from the container.
    di::AddComponent<UIMenuShellDemo>(
        root, container, UIMenuShellDemo::Parts{BuildChestButton(home, theme, inventory), chest, *chestData});
}

}  // namespace quorvane
