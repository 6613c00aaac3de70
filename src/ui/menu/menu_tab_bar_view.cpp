#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "ui/kit/kit.h"
#include "ui/kit/ui_button_click.h"
#include "ui/kit/ui_button_message.h"
#include "ui/menu/menu_views.h"
#include "ui/menu/ui_navigation_button.h"
#include "ui/menu/ui_navigation_controller.h"
#include "ui/menu/ui_navigation_feature.h"

#include <algorithm>

namespace quorvane {
namespace {

// A locked tab answers a tap with the feature's requirement, on a panel of its own centred high on the
// screen, where the project's toasts show: right over the bar it would lie on the page's main button
// (Play, Draw) just when the player reaches for it. It is as tall as the message's lines need.
UIButtonMessage& AddLockMessage(Node& screen, const std::string& tab, const std::string& shown,
                                const Theme& theme, UIButtonClick& lockClick) {
    const auto lines = static_cast<float>(std::count(shown.begin(), shown.end(), '\n') + 1);
    RectTransform& bubble = kit::AddPill(screen, tab + "Message", theme, "", TextRole::Heading);
    bubble.GetNode().GetComponent<Image>()->SetSprite("ui/panel");
    bubble.SetAnchor({0.5f, 1})
        .SetPivot({0.5f, 0.5f})
        .SetSizeDelta({760, 56 + 48 * lines})
        .SetAnchoredPosition({0, -560});
    bubble.SetDrawOrder(600);  // over the pages
    Text& text = *bubble.GetNode().Find("Text")->GetComponent<Text>();
    UIButtonMessage& message =
        bubble.GetNode().AddComponent<UIButtonMessage>(text, bubble.GetNode().AddComponent<CanvasGroup>());
    bubble.GetNode().SetActive(false);
    lockClick.SetButtonMessage(&message);
    lockClick.SetActionable(false);
    return message;
}

}  // namespace

RectTransform& AddTabBadge(Node& tab, const Theme& theme) {
    Node* icon = tab.Find("Icon");
    RectTransform& badge = kit::AddBadge(icon != nullptr ? *icon : tab, theme);
    badge.SetAnchoredPosition({0, 0});
    badge.GetNode().SetActive(false);
    return badge;
}

MenuTabBarParts BuildMenuTabBar(Node& parent, Node& pages, const Theme& theme,
                                const std::vector<MenuTab>& tabs, std::size_t defaultTab,
                                std::size_t arenaTab, INavigationFeatures& features,
                                ICardPackCohort* cohort) {
    Image& bar = kit::AddPanel(parent, "UINavigationController", "ui/bar-strip");
    // Built hidden, so that the tabs first show once their features and controller are in place.
    bar.GetNode().SetActive(false);
    RectTransform& rect = RectOf(bar);
    rect.SetAnchors({0, 0}, {1, 0}).SetPivot({0.5f, 0}).SetSizeDelta({0, 186}).SetAnchoredPosition({0, 0});
    const float count = static_cast<float>(tabs.size());
    const float width = 1080.0f / count;
    const UINavigationButton::Look look{{width, 176}, {width + 70, 224}, {100, 100},
                                        {120, 120},   {0, -62},          {0, -84}};
    std::vector<UINavigationButton*> buttons;
    std::vector<Node*> pageNodes;
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        const MenuTab& entry = tabs[i];
        Node& page = AddRectChild(pages, entry.name + "Page").Stretch().GetNode();
        pageNodes.push_back(&page);

        RectTransform& tab = AddRectChild(bar.GetNode(), entry.name);
        tab.SetAnchor({(static_cast<float>(i) + 0.5f) / count, 0})
            .SetPivot({0.5f, 0})
            .SetSizeDelta(look.defaultButtonSize);
        Node& focus = AddRectChild(tab.GetNode(), "Focus").Stretch().GetNode();
        focus.AddComponent<Image>("ui/tab", ImageType::Sliced).SetRaycastTarget(false);
        Node& buttonNode = AddRectChild(tab.GetNode(), "Button").Stretch().GetNode();
        buttonNode.AddComponent<Image>().SetColor(Color::Clear());
        UIButtonClick& click = buttonNode.AddComponent<UIButtonClick>(buttonNode.AddComponent<Button>());
        Image& icon = kit::AddPicture(tab.GetNode(), "Icon", entry.icon);
        RectTransform& iconRect = RectOf(icon);
        iconRect.SetAnchor({0.5f, 1}).SetPivot({0.5f, 0.5f});
        Text& label = kit::AddText(tab.GetNode(), "Label", theme, entry.name, TextRole::Label);
        RectOf(label).Place({0.5f, 0}, {0, 32}, {width, 56});

        // The lock mark covers the whole tab, so that a tap on a locked tab is answered; its padlock stands
        // where the hidden icon was, clear of the label.
        Node& lock = AddRectChild(tab.GetNode(), "Lock").Stretch().GetNode();
        lock.AddComponent<Image>().SetColor(Color::Clear());
        UIButtonClick& lockClick = lock.AddComponent<UIButtonClick>(lock.AddComponent<Button>());
        RectOf(kit::AddPicture(lock, "Padlock", "icons/lock")).Place({0.5f, 1}, {0, -28}, {64, 64});
        lock.SetActive(false);

        UINavigationButton::Parts parts{page, click, focus, lock, tab, iconRect};
        UINavigationButton& button = tab.GetNode().AddComponent<UINavigationButton>(parts, look);
        button.Inject(cohort);
        button.SetUnlocked(true);
        buttons.push_back(&button);
        if (entry.featureGuid.empty())
            continue;
        UIButtonMessage& message = AddLockMessage(parent, entry.name, entry.lockMessage, theme, lockClick);
        UINavigationFeature::Parts gate{button, nullptr, &label, nullptr, &message};
        NavigationFeatureData data{entry.featureGuid, entry.icon, entry.featureTitle, entry.lockMessage};
        tab.GetNode().AddComponent<UINavigationFeature>(gate, std::move(data)).Inject(features);
    }
    UINavigationButton* arena = arenaTab < buttons.size() ? buttons[arenaTab] : nullptr;
    UINavigationController& controller =
        bar.GetNode().AddComponent<UINavigationController>(rect, buttons, *buttons[defaultTab], arena);
    bar.GetNode().SetActive(true);
    return {controller, std::move(pageNodes)};
}

}  // namespace quorvane
