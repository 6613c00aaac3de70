/*
 * Fills a chest info popup with one section per rarity, and each section with the unit cards of
 * that rarity and a short text saying how each is obtained. When shown, the popup asks the drop
 * resolver for the chest's rarity rows, merges them with guarantee layers that have no row, and
 * has the factory build one view per section. Each view stores its section first and builds from
 * it afterwards, because the texts and the card list both read it. A positive guarantee interval
 * switches a section from drop-rate wording to guarantee wording. Cohort A changes the title, the
 * layout, the unlock texts and which cards count as droppable.
 */
#include "ui/shop/ui_chest_info_popup.h"

#include "core/remote_config/card_pack_variant.h"
#include "defs/cards/hero_config.h"
#include "defs/cards/unit_card_cohort_config.h"
#include "defs/cards/unit_card_config.h"
#include "defs/items/rarity.h"
#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "meta/cards/unit_card_heroes.h"
#include "meta/cards/unit_card_rarity_drop_resolver.h"
#include "meta/cards/unit_card_system.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <limits>

namespace quorvane {
namespace {

std::string Capitals(std::string text) {
    // The cast to unsigned char matters: toupper has undefined behaviour for a negative char.
    // Conversion goes byte by byte, so it suits single-byte letters only.
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Highest rarity first; the sort is stable, so equal rarities keep their creation order.
bool HigherRarity(RarityType a, RarityType b) {
    // Relies on the numeric order of the enum values. The comparison must stay strict, since a
    // sort predicate that returns true for equal items is invalid.
    return static_cast<int>(a) > static_cast<int>(b);
}

bool IsHeroUnlocked(const ChestInfoSystems& systems, const HeroItemData& hero) {
    return systems.heroes.IsUnlocked(hero);
}

}  // namespace

// --- A section ---------------------------------------------------------------------------------------

std::string UIChestContentView::SectionInfoText(const ChestInfoSection& section) {
    if (section.guaranteeInterval > 0)
        return fmt::format("Guaranteed every {}th pack", section.guaranteeInterval);
    return "Drop rate (excluding guaranteed rewards): " + section.readablePercent + "%";
}

// Finds the text for a card unlocked by a guarantee. In cohort A the chest's own layer wins, then
// the first configured pack with a layer for this rarity; if neither exists the text is empty.
std::string UIChestContentView::GuaranteedUnlockText(const ChestData& chest, RarityType rarity,
                                                     const ChestInfoSystems& systems) {
    if (!systems.cohort.IsCohortA())
        return "10th Chest";
    // Returns the interval of the first layer of this rarity, with 0 meaning none; both callers
    // accept only values above 0.
    const auto firstInterval = [rarity](const ChestData& data) {
        for (const ChestGuaranteeLayer& layer : data.GetGuaranteeLayers())
            if (layer.rarity == rarity)
                return layer.interval;
        return 0;
    };
    if (const int own = firstInterval(chest); own > 0)
        return fmt::format("{}th Pack", own);
    for (const Ref<ChestData>& pack : systems.cohortConfig.CardPacks())
        if (const ChestData* data = pack.Get())
            if (const int interval = firstInterval(*data); interval > 0)
                return fmt::format("{}th {} Pack", interval, Capitals(std::string(ToString(rarity))));
    return {};
}

// Works in three passes: collect the cards of the section's rarity, sort them by hero, then share
// the drop chance and write each card's text. The share needs the complete list, so it can't be
// worked out while collecting.
std::vector<ChestInfoCard> UIChestContentView::BuildCards(const ChestData& chest,
                                                          const ChestInfoSection& section,
                                                          const ChestInfoSystems& systems) {
    struct Candidate {
        UnitCardItem* card;
        std::size_t heroIndex, cardIndex;
    };
    // Cards with no hero, or not listed among their hero's attached cards, keep this largest index
    // and so sort to the end.
    constexpr std::size_t kLast = std::numeric_limits<std::size_t>::max();
    std::vector<Candidate> candidates;
    const auto& heroes = systems.heroConfig.Collection().Items();
    for (const auto& [guid, data] : systems.unitCardConfig.Collection().Items()) {
        if (data == nullptr || data->Rarity() != section.rarity || data->IsFake())
            continue;
        UnitCardItem* card = systems.unitCards.GetItemByData(*data);
        if (card == nullptr)
            continue;
        Candidate candidate{card, kLast, kLast};
        std::size_t heroIndex = 0;
        for (const auto& [heroGuid, hero] : heroes) {
            // Heroes are matched by pointer identity. The index counts null entries too, which
            // leaves gaps but keeps the order.
            if (hero != nullptr && hero == card->HeroItem()) {
                const UnitCardList attached = hero->AttachedUnitCards();
                const auto at = std::find(attached.begin(), attached.end(), data);
                if (at != attached.end()) {
                    candidate.heroIndex = heroIndex;
                    candidate.cardIndex = static_cast<std::size_t>(at - attached.begin());
                }
                break;
            }
            ++heroIndex;
        }
        candidates.push_back(candidate);
    }
    // Orders by hero, then by place in the hero's list: (0, 1) comes before (1, 0). Ties, such as
    // several cards without a hero, stay in collection order.
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        return std::tie(a.heroIndex, a.cardIndex) < std::tie(b.heroIndex, b.cardIndex);
    });

    const bool isCohortA = systems.cohort.IsCohortA();
    // Locked cards never count as droppable; cards at maximum level are left out only in cohort A.
    const auto droppable = [&](const UnitCardItem& card) {
        return card.IsUnlocked() && !(isCohortA && systems.unitCards.IsMaxLevel(card));
    };
    const auto droppableCount = std::count_if(candidates.begin(), candidates.end(),
                                              [&](const Candidate& c) { return droppable(*c.card); });
    // The rarity's chance is split evenly among droppable cards: 60 percent over 8 cards gives 7.5
    // each. The zero fallback avoids a division by zero and is never displayed, because only
    // droppable cards print this value.
    const float perCard =
        droppableCount > 0 ? section.dropPercent / static_cast<float>(droppableCount) : 0.0f;

    std::vector<ChestInfoCard> cards;
    for (const Candidate& candidate : candidates) {
        UnitCardItem& card = *candidate.card;
        const UnitCardItemData& data = card.Data();
        std::string info;
        if (card.IsUnlocked()) {
            // An unlocked card fails this test only in cohort A at maximum level, so the text
            // fits.
            if (!droppable(card))
                info = MAX_LEVEL_TEXT;
            else if (section.guaranteeInterval > 0)
                info = fmt::format("{}th Pack", section.guaranteeInterval);
            else
                info = fmt::format("{:.2f}", perCard);
            if (droppable(card) && section.guaranteeInterval <= 0) {
                // "{0:0.##}%": up to two decimals, none that are zero.
                while (!info.empty() && info.back() == '0')
                    info.pop_back();
                // Two decimals are always printed, so zero trimming stops at the point at the
                // latest: "7.50" becomes "7.5", and "10.00" becomes "10." and then "10".
                if (!info.empty() && info.back() == '.')
                    info.pop_back();
                info += "%";
            }
        } else if (const HeroItemData* hero = card.HeroItem();
                   hero != nullptr && !IsHeroUnlocked(systems, *hero)) {
            // A locked hero takes precedence over the card's own unlock type.
            info = "Unlock " + hero->Title();
        } else if (data.UnlockType() == CollectibleUnlockType::CHEST_TENTH_ITEM) {
            info = GuaranteedUnlockText(chest, section.rarity, systems);
        } else if (data.UnlockType() == CollectibleUnlockType::STAGE_INDEX) {
            // The stored requirement counts from zero, so 4 is shown as "Stage 5".
            info = fmt::format("Stage {}", data.StageRequirement() + 1);
        }
        // A locked card matching none of the branches is still listed, with an empty text.
        cards.push_back({&card, std::move(info)});
    }
    return cards;
}

void UIChestContentView::Construct(const ChestData& chest, const RarityProbabilityItem& row) {
    // The interval of 0 selects the drop-rate wording. The numeric percentage is for dividing
    // among cards, while the readable string is shown in the section's info line.
    _section = ChestInfoSection{row.rarityType, row.probability.Percent() * 100, 0,
                                row.probability.GetReadablePercent()};
    Build(chest);
}

void UIChestContentView::ConstructGuaranteed(const ChestData& chest, const ChestGuaranteeLayer& layer) {
    _section = ChestInfoSection{layer.rarity, 0, layer.interval, {}};
    Build(chest);
}

void UIChestContentView::Build(const ChestData& chest) {
    // Without rarity data the name comes from the enum and the image keeps its current colour.
    if (const RarityData* rarity = _systems.rarities.GetRarityData(_section.rarity)) {
        _parts.rarityImage.SetColor(rarity->FillColor());
        _parts.rarityText.SetText(Capitals(rarity->Title()));
    } else {
        _parts.rarityText.SetText(std::string(ToString(_section.rarity)));
    }
    _parts.infoText.SetText(SectionInfoText(_section));
    _cards = BuildCards(chest, _section, _systems);
    for (const ChestInfoCard& card : _cards)
        _parts.createCard(_parts.layoutParent, *card.card, card.info);
}

UIChestContentView& UIChestContentFactory::Create(const ChestData& chest, const RarityProbabilityItem& row,
                                                  Node& parent) const {
    UIChestContentView& view = _make(parent);
    view.Construct(chest, row);
    return view;
}

UIChestContentView& UIChestContentFactory::CreateGuaranteed(const ChestData& chest,
                                                            const ChestGuaranteeLayer& layer,
                                                            Node& parent) const {
    UIChestContentView& view = _make(parent);
    view.ConstructGuaranteed(chest, layer);
    return view;
}

// --- The popup ---------------------------------------------------------------------------------------

UIChestInfoPopup::UIChestInfoPopup(Parts parts, const UIChestContentFactory& factory,
                                   const ChestInfoSystems& systems)
    : UIBasePopup(parts.closeButton, parts.background),
      _parts(std::move(parts)),
      _factory(factory),
      _systems(systems),
      _scrollTopOffset(-_parts.scrollView.SizeDelta().y) {}

// Returns sections from highest to lowest rarity. A rarity that has a drop row gets no separate
// guarantee section, even if the chest also has a layer for it.
std::vector<ChestInfoSection> UIChestInfoPopup::BuildSections(
    const ChestData& chest, const std::vector<RarityProbabilityItem>& rows) {
    std::vector<ChestGuaranteeLayer> guaranteeOnly;
    for (const ChestGuaranteeLayer& layer : chest.GetGuaranteeLayers()) {
        const bool hasRow = std::any_of(rows.begin(), rows.end(), [&](const RarityProbabilityItem& row) {
            return row.rarityType == layer.rarity;
        });
        // A layer of interval 0 never applies, so it promises nothing.
        if (!hasRow && layer.interval > 0)
            guaranteeOnly.push_back(layer);
    }
    std::stable_sort(guaranteeOnly.begin(), guaranteeOnly.end(),
                     [](const ChestGuaranteeLayer& a, const ChestGuaranteeLayer& b) {
                         return HigherRarity(a.rarity, b.rarity);
                     });
    std::vector<ChestInfoSection> sections;
    for (const ChestGuaranteeLayer& layer : guaranteeOnly)
        sections.push_back({layer.rarity, 0, layer.interval, {}});
    // The row's index is stored because the sort below moves sections away from the order of the
    // rows.
    for (std::size_t i = 0; i < rows.size(); ++i)
        sections.push_back({rows[i].rarityType, rows[i].probability.Percent() * 100, 0,
                            rows[i].probability.GetReadablePercent(), static_cast<int>(i)});
    std::stable_sort(sections.begin(), sections.end(),
                     [](const ChestInfoSection& a, const ChestInfoSection& b) {
                         return HigherRarity(a.rarity, b.rarity);
                     });
    return sections;
}

void UIChestInfoPopup::OnShow() {
    UIBasePopup::OnShow();
    const bool isCohortA = _systems.cohort.IsCohortA();
    _parts.title.SetText(isCohortA ? COHORT_A_TITLE : CONTROL_TITLE);
    _parts.duplicatesDescription.GetNode().SetActive(!isCohortA);
    // Computed from the offset saved at construction, not from the current size, so repeated shows
    // don't add up. With an initial height delta of -300 and a description height of 80, cohort A
    // gets -220 and the control group -300.
    const float top = _scrollTopOffset - (isCohortA ? _parts.duplicatesDescriptionHeight : 0.0f);
    glm::vec2 size = _parts.scrollView.SizeDelta();
    _parts.scrollView.SetSizeDelta({size.x, -top});
    // Without a chest, the title and layout are still updated but no sections are built.
    if (_chest == nullptr)
        return;

    // Must be the same vector that is passed to BuildSections and later indexed by rowIndex;
    // fetching it again could break that match.
    const std::vector<RarityProbabilityItem> rows =
        _systems.dropResolver.GetChestRarityProbabilities(*_chest);
    std::vector<UIChestContentView*> views;
    for (const ChestInfoSection& section : BuildSections(*_chest, rows)) {
        if (section.rowIndex < 0)
            views.push_back(&_factory.CreateGuaranteed(*_chest, {section.rarity, section.guaranteeInterval},
                                                       _parts.scrollContainer));
        else
            views.push_back(&_factory.Create(*_chest, rows[static_cast<std::size_t>(section.rowIndex)],
                                             _parts.scrollContainer));
    }
    _contentViews = std::move(views);
    if (_parts.scrollToStart)
        _parts.scrollToStart();
}

void UIChestInfoPopup::OnHide() {
    // Destroying the nodes removes the sections from the scroll container, and clearing the list
    // afterwards keeps no pointers to destroyed views.
    for (UIChestContentView* view : _contentViews)
        view->GetNode().Destroy();
    _contentViews.clear();
    UIBasePopup::OnHide();
}

}  // namespace quorvane
