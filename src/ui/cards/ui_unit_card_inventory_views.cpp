/*
 * Builds the card lists out of factory-made tiles and tears them down again. Enabling the grouped
 * view fills the active cards first, then a title and a section for each hero, and only then
 * raises OnInitialized; disabling it destroys them all. Each list keeps raw pointers to its tiles
 * beside the click connections, and drops both together when it is cleared. Clicks on unlocked
 * cards lead to the control popup through the menu navigation.
 */
#include "ui/cards/ui_unit_card_inventory_views.h"

#include "engine/scene/node.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "meta/cards/hero_system.h"
#include "meta/cards/unit_card_system.h"
#include "ui/menu/ui_menu_scene_navigation.h"

#include <algorithm>
#include <limits>

namespace quorvane {
namespace {

void DestroyNode(Component& component) {
    // Hidden at once, so that the layout skips it before the frame's end removes it.
    component.GetNode().SetActive(false);
    component.GetNode().Destroy();
}

}  // namespace

// Kinds that share a number count as equal in the sort, so a BUFF and a REFORGE card, both 3, keep
// the order in which they were collected.
int GetBuildingTypeSortOrder(BuildingType type) {
    switch (type) {
        case BuildingType::UNIT_SPAWN:
        case BuildingType::GRAVEYARD:
            return 0;
        case BuildingType::TOWER:
            return 1;
        case BuildingType::POWER_UP:
            return 2;
        case BuildingType::BUFF:
        case BuildingType::LEVEL_UP:
        case BuildingType::REFORGE:
        case BuildingType::DECONSTRUCT:
            return 3;
        case BuildingType::CASTLE:
            return 4;
        case BuildingType::RESOURCE:
            return 5;
        default:
            return std::numeric_limits<int>::max();
    }
}

// A locked hero's name is withheld, though its section still follows the title.
void UIUnitCardSectionTitle::Construct(const HeroItem& hero) {
    _titleText.SetText(hero.IsUnlocked() ? hero.Data().Title() + "'s Cards" : "Locked");
}

UIUnitCardSection::UIUnitCardSection(RectTransform& cardsContainer, UnitCardElementFactory elementPrefab,
                                     UnitCardSystem& unitCardSystem, const RarityConfig& rarityConfig,
                                     UIMenuSceneNavigation& menuSceneNavigation)
    : _cardsContainer(cardsContainer),
      _elementPrefab(std::move(elementPrefab)),
      _unitCardSystem(unitCardSystem),
      _rarityConfig(rarityConfig),
      _menuSceneNavigation(menuSceneNavigation) {}

// Replaces whatever the section showed before, so it can be called again for another hero. Missing
// data and cards unknown to the card system are skipped, which means Elements() can be shorter
// than the hero's list and its indexes need not match.
void UIUnitCardSection::SetHero(const HeroItem& hero) {
    ClearElements();
    for (const UnitCardItemData* data : hero.Data().AttachedUnitCards()) {
        UnitCardItem* item = data == nullptr ? nullptr : _unitCardSystem.GetItemByData(*data);
        if (item == nullptr)
            continue;
        UIUnitCardInventoryElement& element = _elementPrefab(_cardsContainer.GetNode());
        element.Construct(*item, _unitCardSystem, _rarityConfig);
        _clicks += element.OnButtonClicked.Connect(
            [this](UnitCardItem& clicked) { OnElementButtonClicked(clicked); });
        _elements.push_back(&element);
    }
}

void UIUnitCardSection::ClearElements() {
    // The handlers go first, so no click can arrive from a tile that is being destroyed.
    _clicks.Clear();
    for (UIUnitCardInventoryElement* element : _elements)
        DestroyNode(*element);
    _elements.clear();
}

void UIUnitCardSection::OnElementButtonClicked(UnitCardItem& item) {
    if (item.IsUnlocked())
        _menuSceneNavigation.OpenUnitCardControlPopup(item);
}

UIGroupedUnitCardInventoryView::UIGroupedUnitCardInventoryView(Parts parts, HeroSystem& heroSystem,
                                                               UnitCardSystem& unitCardSystem,
                                                               const RarityConfig& rarityConfig,
                                                               UIMenuSceneNavigation& menuSceneNavigation)
    : _parts(std::move(parts)),
      _heroSystem(heroSystem),
      _unitCardSystem(unitCardSystem),
      _rarityConfig(rarityConfig),
      _menuSceneNavigation(menuSceneNavigation) {}

void UIGroupedUnitCardInventoryView::OnEnabled() {
    PopulateDeployedCards();
    PopulateHeroSections();
    // Raised last, so that listeners find both the active tiles and the hero sections complete.
    OnInitialized();
}

void UIGroupedUnitCardInventoryView::OnDisabled() {
    ClearDeployedCards();
    ClearHeroSections();
}

// Gathers the unlocked cards hero by hero, in the order of the active heroes and then of each
// hero's own list. The stable sort falls back on this order for ties.
std::vector<UnitCardItem*> UIGroupedUnitCardInventoryView::CollectDeployedUnitCards() const {
    std::vector<UnitCardItem*> cards;
    for (const HeroItem* hero : _heroSystem.ActiveHeroes())
        for (const UnitCardItemData* data : hero->Data().AttachedUnitCards()) {
            UnitCardItem* item = data == nullptr ? nullptr : _unitCardSystem.GetItemByData(*data);
            if (item != nullptr && item->IsUnlocked())
                cards.push_back(item);
        }
    return cards;
}

void UIGroupedUnitCardInventoryView::PopulateDeployedCards() {
    std::vector<UnitCardItem*> cards = CollectDeployedUnitCards();
    // Lower rarity values come first, then the building kind decides. Within one rarity, a TOWER
    // (1), a BUFF (3) and a UNIT_SPAWN (0) end up as UNIT_SPAWN, TOWER, BUFF.
    std::stable_sort(cards.begin(), cards.end(), [](const UnitCardItem* a, const UnitCardItem* b) {
        if (a->Data().Rarity() != b->Data().Rarity())
            return a->Data().Rarity() < b->Data().Rarity();
        return GetBuildingTypeSortOrder(a->Data().BuildingType()) <
               GetBuildingTypeSortOrder(b->Data().BuildingType());
    });
    _parts.deployedCardsTitleText.SetText("Active Cards");
    for (UnitCardItem* card : cards) {
        UIUnitCardInventoryElement& element = _parts.elementPrefab(_parts.deployedCardsContainer.GetNode());
        element.Construct(*card, _unitCardSystem, _rarityConfig);
        _deployedClicks += element.OnButtonClicked.Connect(
            [this](UnitCardItem& clicked) { OnDeployedCardClicked(clicked); });
        _deployedElements.push_back(&element);
    }
}

void UIGroupedUnitCardInventoryView::PopulateHeroSections() {
    Node& container = _parts.heroSectionsContainer.GetNode();
    // Titles and sections share one container, so making them in turn puts each title directly
    // before its hero's cards.
    for (const auto& [guid, hero] : _heroSystem.Items()) {
        UIUnitCardSectionTitle& title = _parts.titlePrefab(container);
        title.Construct(*hero);
        _heroTitles.push_back(&title);
        UIUnitCardSection& section = _parts.sectionPrefab(container);
        section.SetHero(*hero);
        _heroSections.push_back(&section);
    }
}

void UIGroupedUnitCardInventoryView::ClearDeployedCards() {
    _deployedClicks.Clear();
    for (UIUnitCardInventoryElement* element : _deployedElements)
        DestroyNode(*element);
    _deployedElements.clear();
}

void UIGroupedUnitCardInventoryView::ClearHeroSections() {
    for (UIUnitCardSectionTitle* title : _heroTitles)
        DestroyNode(*title);
    for (UIUnitCardSection* section : _heroSections) {
        // The section drops its own tiles and click connections before its node goes, while its
        // pointers to them are still good.
        section->ClearElements();
        DestroyNode(*section);
    }
    _heroTitles.clear();
    _heroSections.clear();
}

void UIGroupedUnitCardInventoryView::OnDeployedCardClicked(UnitCardItem& item) {
    if (item.IsUnlocked())
        _menuSceneNavigation.OpenUnitCardControlPopup(item);
}

}  // namespace quorvane
