#pragma once
// The lists of unit cards: the menu's card panel, grouped into the cards that the heroes in the slots
// bring and one section per hero, locked heroes included; and a hero's own cards on its popup. Locked
// cards are listed too, and a tap on an unlocked one opens its popup. The lists are made afresh each time
// they are shown.

#include "defs/buildings/building_types.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "ui/cards/ui_unit_card_inventory_element.h"

#include <functional>
#include <vector>

namespace quorvane {

class HeroItem;
class HeroSystem;
class RectTransform;
class Text;
class UIMenuSceneNavigation;
class UnitCardSystem;

// Makes one card tile under the parent, as the list's template would.
using UnitCardElementFactory = std::function<UIUnitCardInventoryElement&(Node& parent)>;

// The order of the active cards among cards of one rarity; kinds outside the table come last.
int GetBuildingTypeSortOrder(BuildingType type);

class UIUnitCardSectionTitle : public Component {
  public:
    explicit UIUnitCardSectionTitle(Text& titleText) : _titleText(titleText) {}
    void Construct(const HeroItem& hero);

  private:
    Text& _titleText;
};

// One hero's cards, in the hero's order; shared by the card panel's sections and the hero popup's tab.
class UIUnitCardSection : public Component {
  public:
    UIUnitCardSection(RectTransform& cardsContainer, UnitCardElementFactory elementPrefab,
                      UnitCardSystem& unitCardSystem, const RarityConfig& rarityConfig,
                      UIMenuSceneNavigation& menuSceneNavigation);

    void SetHero(const HeroItem& hero);
    void ClearElements();
    const std::vector<UIUnitCardInventoryElement*>& Elements() const { return _elements; }

  private:
    void OnElementButtonClicked(UnitCardItem& item);

    RectTransform& _cardsContainer;
    UnitCardElementFactory _elementPrefab;
    UnitCardSystem& _unitCardSystem;
    const RarityConfig& _rarityConfig;
    UIMenuSceneNavigation& _menuSceneNavigation;
    std::vector<UIUnitCardInventoryElement*> _elements;
    Connections _clicks;
};

class UIGroupedUnitCardInventoryView : public Component {
  public:
    struct Parts {
        RectTransform& deployedCardsContainer;
        RectTransform& heroSectionsContainer;
        Text& deployedCardsTitleText;
        UnitCardElementFactory elementPrefab;
        // A hero's title and its section, made under the sections' container.
        std::function<UIUnitCardSectionTitle&(Node& parent)> titlePrefab;
        std::function<UIUnitCardSection&(Node& parent)> sectionPrefab;
    };

    UIGroupedUnitCardInventoryView(Parts parts, HeroSystem& heroSystem, UnitCardSystem& unitCardSystem,
                                   const RarityConfig& rarityConfig,
                                   UIMenuSceneNavigation& menuSceneNavigation);

    // After every rebuild; the card upgrade tutorial finds its targets in the sections then.
    Event<> OnInitialized;
    const std::vector<UIUnitCardSection*>& HeroSections() const { return _heroSections; }
    const std::vector<UIUnitCardInventoryElement*>& DeployedElements() const { return _deployedElements; }

    void OnEnabled() override;
    void OnDisabled() override;

  private:
    std::vector<UnitCardItem*> CollectDeployedUnitCards() const;
    void PopulateDeployedCards();
    void PopulateHeroSections();
    void ClearDeployedCards();
    void ClearHeroSections();
    void OnDeployedCardClicked(UnitCardItem& item);

    Parts _parts;
    HeroSystem& _heroSystem;
    UnitCardSystem& _unitCardSystem;
    const RarityConfig& _rarityConfig;
    UIMenuSceneNavigation& _menuSceneNavigation;
    std::vector<UIUnitCardInventoryElement*> _deployedElements;
    std::vector<UIUnitCardSectionTitle*> _heroTitles;
    std::vector<UIUnitCardSection*> _heroSections;
    Connections _deployedClicks;
};

// The cards tab of a hero's control popup.
class UIHeroUnitCardInventoryView : public Component {
  public:
    explicit UIHeroUnitCardInventoryView(UIUnitCardSection& section) : _section(section) {}
    void SetHeroItem(const HeroItem& hero) { _section.SetHero(hero); }
    const std::vector<UIUnitCardInventoryElement*>& Elements() const { return _section.Elements(); }

  private:
    UIUnitCardSection& _section;
};

}  // namespace quorvane
