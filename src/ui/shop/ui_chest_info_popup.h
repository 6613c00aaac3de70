#pragma once
// The drop rates of a chest or card pack: a section per rarity with its share of the random draw, the
// cards it can give and each card's share, and a section for each guarantee of a rarity the draw never
// rolls. The rows are the very table the random rarity draw uses. A locked card says what unlocks it.

#include "defs/items/chest_data.h"
#include "engine/scene/component.h"
#include "ui/popups/ui_base_popup.h"

#include <functional>
#include <string>
#include <vector>

namespace quorvane {

class CardPackVariantProvider;
class HeroConfig;
class IUnitCardHeroes;
class Image;
class Node;
class RarityConfig;
class RectTransform;
class Text;
class UnitCardCohortConfig;
class UnitCardConfig;
class UnitCardItem;
class UnitCardRarityDropResolver;
class UnitCardSystem;

struct ChestInfoSection {
    RarityType rarity = RarityType::COMMON;
    float dropPercent = 0;        // 0 to 100; 0 for a guarantee section
    int guaranteeInterval = 0;    // 0 for a drop-rate section
    std::string readablePercent;  // of a drop-rate section
    int rowIndex = -1;            // its row of the draw's table; -1 for a guarantee section
};

struct ChestInfoCard {
    UnitCardItem* card = nullptr;
    std::string info;
};

struct ChestInfoSystems {
    UnitCardSystem& unitCards;
    const IUnitCardHeroes& heroes;
    const UnitCardConfig& unitCardConfig;
    const HeroConfig& heroConfig;
    const RarityConfig& rarities;
    const CardPackVariantProvider& cohort;
    const UnitCardCohortConfig& cohortConfig;
    const UnitCardRarityDropResolver& dropResolver;
};

// One rarity of the popup.
class UIChestContentView : public Component {
  public:
    static constexpr const char* MAX_LEVEL_TEXT = "Max";

    struct Parts {
        Node& layoutParent;
        Image& rarityImage;
        Text& rarityText;
        Text& infoText;
        // A card element under the layout parent, showing the card and its note.
        std::function<void(Node& parent, UnitCardItem& card, const std::string& info)> createCard;
    };
    UIChestContentView(Parts parts, const ChestInfoSystems& systems)
        : _parts(std::move(parts)), _systems(systems) {}

    void Construct(const ChestData& chest, const RarityProbabilityItem& row);
    void ConstructGuaranteed(const ChestData& chest, const ChestGuaranteeLayer& layer);
    RarityType Rarity() const { return _section.rarity; }
    const ChestInfoSection& Section() const { return _section; }
    const std::vector<ChestInfoCard>& Cards() const { return _cards; }

    // The cards of a section, in hero order, each with its note.
    static std::vector<ChestInfoCard> BuildCards(const ChestData& chest, const ChestInfoSection& section,
                                                 const ChestInfoSystems& systems);
    static std::string GuaranteedUnlockText(const ChestData& chest, RarityType rarity,
                                            const ChestInfoSystems& systems);
    static std::string SectionInfoText(const ChestInfoSection& section);

  private:
    void Build(const ChestData& chest);

    Parts _parts;
    const ChestInfoSystems& _systems;
    ChestInfoSection _section;
    std::vector<ChestInfoCard> _cards;
};

// Makes the content views of the popup under its scroll content.
class UIChestContentFactory {
  public:
    using Template = std::function<UIChestContentView&(Node& parent)>;
    explicit UIChestContentFactory(Template make) : _make(std::move(make)) {}

    UIChestContentView& Create(const ChestData& chest, const RarityProbabilityItem& row, Node& parent) const;
    UIChestContentView& CreateGuaranteed(const ChestData& chest, const ChestGuaranteeLayer& layer,
                                         Node& parent) const;

  private:
    Template _make;
};

class UIChestInfoPopup : public UIBasePopup {
  public:
    static constexpr const char* CONTROL_TITLE = "Chest Info";
    static constexpr const char* COHORT_A_TITLE = "Packs Info";

    struct Parts {
        UIButtonClick& closeButton;
        Image* background = nullptr;
        Node& scrollContainer;
        RectTransform& scrollView;
        Text& title;
        Text& duplicatesDescription;
        float duplicatesDescriptionHeight = 0;
        std::function<void()> scrollToStart;
    };
    UIChestInfoPopup(Parts parts, const UIChestContentFactory& factory, const ChestInfoSystems& systems);

    void SetChest(const ChestData& chest) { _chest = &chest; }
    const std::vector<UIChestContentView*>& ContentViews() const { return _contentViews; }

    // The sections of a chest in the order shown: by rarity from highest to lowest, creation order kept.
    static std::vector<ChestInfoSection> BuildSections(const ChestData& chest,
                                                       const std::vector<RarityProbabilityItem>& rows);

  protected:
    void OnShow() override;
    void OnHide() override;

  private:
    Parts _parts;
    const UIChestContentFactory& _factory;
    const ChestInfoSystems& _systems;
    const ChestData* _chest = nullptr;
    std::vector<UIChestContentView*> _contentViews;
    float _scrollTopOffset = 0;  // as authored
};

}  // namespace quorvane
