#pragma once
// The menu's resource header: its switchable resource groups, and an overlay mode for while a reward
// overlay or a level-up is on screen, in which the counters are lifted above everything, drawn without
// their backgrounds and stop taking the pointer, so the player sees the rewards land on them.

#include "engine/gfx/color.h"
#include "engine/scene/component.h"

#include <vector>

namespace quorvane {

class CanvasGroup;
class Image;
class Node;
class RectTransform;
class Text;

class UIMenuHeader : public Component {
  public:
    // Above every popup and overlay of the menu.
    static constexpr int kOverlayDrawOrder = 900;

    struct Parts {
        RectTransform& resourcesCanvas;  // the header's own layer
        CanvasGroup& raycaster;          // its hit testing
        std::vector<Image*> resourcesBackgroundImages;
        std::vector<Text*> resourcesTexts;
        Node* energyContainer = nullptr;
        Node* talentResourceContainer = nullptr;
        Node* skipItsContainer = nullptr;
        Node* arenaTicketsContainer = nullptr;
        Color defaultTextColor = Color::White();
        Color overlayedTextColor = Color::White();
    };

    explicit UIMenuHeader(Parts parts) : _parts(std::move(parts)) {}

    void ShowEnergy(bool show) { Show(_parts.energyContainer, show); }
    void ShowTalentDraws(bool show) { Show(_parts.talentResourceContainer, show); }
    void ShowSkipIts(bool show) { Show(_parts.skipItsContainer, show); }
    void ShowArenaTickets(bool show) { Show(_parts.arenaTicketsContainer, show); }
    // The groups of other systems' counters join the header as their pages are built.
    void SetTalentResourceContainer(Node* container) { _parts.talentResourceContainer = container; }
    void SetSkipItsContainer(Node* container) { _parts.skipItsContainer = container; }
    void SetArenaTicketsContainer(Node* container) { _parts.arenaTicketsContainer = container; }
    // A counter's text that the overlay mode recolours with the others.
    void AddResourcesText(Text& text) { _parts.resourcesTexts.push_back(&text); }

    void ShowResourcesOverlay(bool on);
    bool IsResourcesOverlayShown() const { return _overlay; }

  private:
    static void Show(Node* group, bool show);

    Parts _parts;
    bool _overlay = false;
};

}  // namespace quorvane
