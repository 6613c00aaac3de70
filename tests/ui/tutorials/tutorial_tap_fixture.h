#pragma once
// What the menu tutorials stand on in a test: their system, and the tap mark they move, hidden at the
// canvas's middle, handed to them through the project holder. Mixed into a fixture that has a canvas.

#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "meta/tutorials/menu_tutorial_system.h"
#include "ui/menu/ui_project_holder.h"
#include "ui/project/ui_tutorial_tap.h"

namespace quorvane::testing {

struct TutorialTapFixture {
    void AddTutorialTap(Node& canvas) {
        RectTransform& pointer = AddRectChild(canvas, "UITutorialTap").Place({0.5f, 0.5f}, {0, 0}, {0, 0});
        RectTransform& mark =
            AddRectChild(pointer.GetNode(), "Mark").Place({0.5f, 0.5f}, {0, -50}, {110, 110});
        Image& image = mark.GetNode().AddComponent<Image>();
        mark.GetNode().SetActive(false);
        tap = &pointer.GetNode().AddComponent<UITutorialTap>(UITutorialTap::Parts{mark, image});
        holder = &canvas.AddComponent<UIProjectHolder>(UIProjectHolder::Parts{.tutorialTap = tap});
    }

    MenuTutorialSystem tutorials;
    UITutorialTap* tap = nullptr;
    UIProjectHolder* holder = nullptr;
};

}  // namespace quorvane::testing
