/*
 * Spends the simulated player's resources on upgrades, one at a time, until the chosen strategy
 * finds nothing more to buy. SelectNextUpgrade returns a candidate, which joins a type, a coin
 * price and an action; only applying it writes the ledger and performs the level-up or the talent
 * draw. The strategies differ in how they choose: the cheapest offer, the cheapest within a
 * limited set of targets, an even split of coins, or priority cards first. When the loop ends, the
 * snapshot receives the power figure and the state of heroes, cards and talents.
 */
#include "tools/economy/upgrade_simulation_modules.h"

#include "defs/stats/player_stat_config.h"
#include "engine/base/log.h"
#include "meta/cards/hero_item.h"
#include "meta/cards/hero_modifier_resolver.h"
#include "meta/cards/hero_system.h"
#include "meta/cards/unit_card_item.h"
#include "meta/cards/unit_card_stat_source.h"
#include "meta/cards/unit_card_system.h"
#include "meta/economy/inventory_item.h"
#include "meta/economy/inventory_system.h"
#include "meta/talents/talent_collection_system.h"
#include "meta/talents/talent_runtime.h"
#include "tools/economy/simulation_modules.h"
#include "tools/economy/simulation_snapshot.h"

#include <algorithm>
#include <cmath>

namespace quorvane {

int UpgradeSimulationModule::CoinAmount() const {
    if (_coinItemData == nullptr)
        return 0;
    const InventoryItem* item = _services.inventorySystem.GetItem(_coinItemData->Guid());
    return item != nullptr ? item->Amount() : 0;
}

void UpgradeSimulationModule::Iterate(SimulationSnapshot& snapshot) {
    // Heroes are unlocked first so that they can already be considered in this step. The loop ends
    // at the first invalid candidate, so it relies on the applied upgrades using up resources or
    // levels. Power and copies are taken last and show the state after all purchases.
    UnlockPendingHeroes();
    while (TryApplyNextUpgrade(snapshot)) {
    }
    UpdateUnitsUpgradePower(snapshot);
    AddHeroesToSnapshot(snapshot);
    AddUnitCardsToSnapshot(snapshot);
    AddTalentsToSnapshot(snapshot);
}

UpgradeCandidate UpgradeSimulationModule::CreateUnitCardUpgrade(UnitCardItem& card) const {
    UnitCardSystem& system = _services.unitCardSystem;
    if (!system.CanUpgrade(card))
        return UpgradeCandidate::None();
    // The price is read before the level-up and captured by value, because the ledger needs the
    // price of the present level, not of the one after it. The action holds references to the
    // system and the card, so both must outlive the candidate.
    const Price price = system.GetLevelUpPriceList(card);
    return UpgradeCandidate(UpgradeType::UNIT_CARD, GetCoinPrice(price),
                            [&system, &card, price](SimulationSnapshot& s) {
                                SimulationSnapshotExtensions::RemoveInventoryItems(
                                    s, SimulationLedger::UNIT_CARD_LEVEL_UP, price);
                                system.LevelUp(card);
                            });
}

UpgradeCandidate UpgradeSimulationModule::CreateHeroUpgrade(HeroItem& hero) const {
    HeroSystem& system = _services.heroSystem;
    if (!system.CanUpgrade(hero))
        return UpgradeCandidate::None();
    const Price price = system.GetLevelUpPriceList(hero);
    return UpgradeCandidate(
        UpgradeType::HERO, GetCoinPrice(price), [&system, &hero, price](SimulationSnapshot& s) {
            SimulationSnapshotExtensions::RemoveInventoryItems(s, SimulationLedger::HERO_LEVEL_UP, price);
            system.LevelUp(hero);
        });
}

bool UpgradeSimulationModule::CanDrawTalent() const {
    const TalentCollectionSystem& talents = _services.talentCollectionSystem;
    return talents.HasAvailableTalent() &&
           _services.inventorySystem.HasEnoughItems(talents.GetCurrentPrices());
}

UpgradeCandidate UpgradeSimulationModule::GetTalentUpgrade() const {
    if (!CanDrawTalent())
        return UpgradeCandidate::None();
    TalentCollectionSystem& talents = _services.talentCollectionSystem;
    const Price price = talents.GetCurrentPrices();
    return UpgradeCandidate(
        UpgradeType::TALENT, GetCoinPrice(price), [&talents, price](SimulationSnapshot& s) {
            SimulationSnapshotExtensions::RemoveInventoryItems(s, SimulationLedger::TALENT_DRAW, price);
            talents.Draw();
        });
}

// Only lines whose item has the coin's guid count: 300 coins, 20 of a material and 50 coins give
// 350. An upgrade without coin lines has price 0 here and so beats any that costs coins in
// SelectCheaper. Without a coin item every price is 0.
int UpgradeSimulationModule::GetCoinPrice(const Price& prices) const {
    int sum = 0;
    for (const PriceData& line : prices)
        if (_coinItemData != nullptr && line.Item() != nullptr &&
            line.Item()->Guid() == _coinItemData->Guid())
            sum += line.amount;
    return sum;
}

UpgradeCandidate UpgradeSimulationModule::SelectCheaper(UpgradeCandidate current,
                                                        UpgradeCandidate candidate) {
    if (!candidate.IsValid())
        return current;
    // The comparison is strict, so on equal prices the earlier candidate stays, and the order in
    // which callers offer candidates decides ties. An invalid current gives way to a valid
    // candidate whatever its price.
    if (!current.IsValid() || candidate.CoinPrice < current.CoinPrice)
        return candidate;
    return current;
}

UpgradeCandidate UpgradeSimulationModule::GetCheapestUnitCardUpgrade(
    const std::vector<UnitCardItem*>& cards) const {
    UpgradeCandidate best;
    for (UnitCardItem* card : cards)
        best = SelectCheaper(std::move(best), CreateUnitCardUpgrade(*card));
    return best;
}

UpgradeCandidate UpgradeSimulationModule::GetCheapestHeroUpgrade(const std::vector<HeroItem*>& heroes) const {
    UpgradeCandidate best;
    for (HeroItem* hero : heroes)
        best = SelectCheaper(std::move(best), CreateHeroUpgrade(*hero));
    return best;
}

bool UpgradeSimulationModule::IsMaxLevel(const UnitCardItem& item) const {
    return item.Level() >= _services.unitCardSystem.GetMaxLevel(item);
}

bool UpgradeSimulationModule::IsMaxLevel(const HeroItem& item) const {
    return item.Level() >= _services.heroSystem.GetMaxLevel(item);
}

HeroItem* UpgradeSimulationModule::GetFocusedHero() const {
    if (!_services.heroSystem.IsUpgradeUnlocked())
        return nullptr;
    // The highest level wins, and the first in the list on a tie: levels 3, 5, 5 give the second
    // hero. Heroes at their highest level are left out, so the focus passes on once the leader is
    // finished.
    HeroItem* focused = nullptr;
    for (HeroItem* hero : _services.heroSystem.UnlockedItems())
        if (!IsMaxLevel(*hero) && (focused == nullptr || hero->Level() > focused->Level()))
            focused = hero;
    return focused;
}

UpgradeCandidate UpgradeSimulationModule::GetFocusedHeroUpgrade() const {
    // Only the focused hero is offered. If it cannot be upgraded yet, the result is None and no
    // other hero takes its place.
    HeroItem* hero = GetFocusedHero();
    return hero != nullptr ? CreateHeroUpgrade(*hero) : UpgradeCandidate::None();
}

std::vector<UnitCardItem*> UpgradeSimulationModule::GetFocusedUnitCardsPerMaterial() const {
    // The vector keeps the order in which materials first appear, which later decides price ties.
    // Materials A, B, A with card levels 2, 1, 4 give the level 4 card for A and the level 1 card
    // for B. Cards without a material share one entry.
    std::vector<std::pair<std::string, UnitCardItem*>> perMaterial;
    for (UnitCardItem* card : _services.unitCardSystem.UnlockedItems()) {
        if (IsMaxLevel(*card))
            continue;
        const InventoryItemData* material = _services.unitCardSystem.GetMaterial(*card);
        const std::string guid = material != nullptr ? material->Guid() : std::string();
        auto found = std::find_if(perMaterial.begin(), perMaterial.end(),
                                  [&](const auto& e) { return e.first == guid; });
        if (found == perMaterial.end())
            perMaterial.emplace_back(guid, card);
        else if (card->Level() > found->second->Level())
            found->second = card;
    }
    std::vector<UnitCardItem*> cards;
    for (const auto& [guid, card] : perMaterial)
        cards.push_back(card);
    return cards;
}

UpgradeCandidate UpgradeSimulationModule::GetFocusedUnitCardUpgrade() const {
    return GetCheapestUnitCardUpgrade(GetFocusedUnitCardsPerMaterial());
}

bool UpgradeSimulationModule::HasEnoughNonCoinItems(
    const Price& prices, const std::map<const InventoryItemData*, int>& reserved) const {
    for (const PriceData& line : prices) {
        if (line.Item() == nullptr ||
            (_coinItemData != nullptr && line.Item()->Guid() == _coinItemData->Guid()))
            continue;
        // Reserved amounts are added to the need: a line of 10 with 25 reserved asks for 35 in
        // stock. Coin lines are skipped above, so a result of true says nothing about whether the
        // coins suffice.
        auto extra = reserved.find(line.Item());
        const PriceData needed(line.Item(), line.amount + (extra == reserved.end() ? 0 : extra->second));
        if (!_services.inventorySystem.HasEnoughItems(needed))
            return false;
    }
    return true;
}

bool UpgradeSimulationModule::TryApplyNextUpgrade(SimulationSnapshot& snapshot) {
    const UpgradeCandidate candidate = SelectNextUpgrade();
    if (!candidate.IsValid())
        return false;
    candidate.Apply(snapshot);
    return true;
}

void UpgradeSimulationModule::UnlockPendingHeroes() {
    const std::vector<const HeroItemData*> pending = _services.heroSystem.PendingUnlockItems();
    for (const HeroItemData* hero : pending)
        if (hero != nullptr)
            _services.heroSystem.UnlockItem(hero->Guid());
}

// Averages at most the five highest values and divides by the number really used. From 10, 20, 30,
// 40, 50, 60 the 10 is dropped and the result is 40. In the default rounding mode halves go to the
// even number, so 10 and 11 give 10. The early return for an empty list avoids a division by zero.
int UpgradeSimulationModule::MeanOfStrongest(std::vector<int> powers) {
    if (powers.empty())
        return 0;
    std::sort(powers.begin(), powers.end(), std::greater<>());
    const std::size_t count = std::min<std::size_t>(5, powers.size());
    float sum = 0;
    for (std::size_t index = 0; index < count; ++index)
        sum += static_cast<float>(powers[index]);
    return static_cast<int>(std::nearbyint(sum / static_cast<float>(count)));
}

void UpgradeSimulationModule::UpdateUnitsUpgradePower(SimulationSnapshot& snapshot) const {
    std::vector<int> powers;
    for (const HeroItem* hero : _services.heroSystem.UnlockedItems())
        powers.push_back(SimulationHeroPower(*hero, _services.unitCardStats, _services.playerStatConfig,
                                             _services.heroModifierResolver));
    snapshot.UnitsUpgradePower = MeanOfStrongest(std::move(powers));
}

void UpgradeSimulationModule::AddHeroesToSnapshot(SimulationSnapshot& snapshot) const {
    // Walks Items, not UnlockedItems as the power figure does. Copies are stored because the live
    // heroes go on levelling in later steps, while a recorded snapshot has to keep the levels of
    // its own step.
    snapshot.HeroItems.clear();
    for (const auto& [guid, hero] : _services.heroSystem.Items())
        snapshot.HeroItems.push_back(hero->GetCopy());
}

void UpgradeSimulationModule::AddUnitCardsToSnapshot(SimulationSnapshot& snapshot) const {
    snapshot.UnitCardItems.clear();
    for (const auto& [guid, card] : _services.unitCardSystem.Items())
        snapshot.UnitCardItems.push_back(card->GetCopy());
}

void UpgradeSimulationModule::AddTalentsToSnapshot(SimulationSnapshot& snapshot) const {
    snapshot.Talents.clear();
    for (const TalentRuntime& talent : _services.talentCollectionSystem.Talents())
        snapshot.Talents.push_back(
            TalentItemSnapshot{&talent.Data(), talent.LevelIndex(), talent.IsUnlocked()});
}

// ---------------------------------------------------------------------------------------------------

void UpgradeTargetSelector::FillTargetHeroes() {
    // Targets already chosen stay where they are; the loop only fills free places, in the order of
    // the unlocked list.
    for (HeroItem* hero : _heroSystem.UnlockedItems()) {
        if (static_cast<int>(_targetHeroes.size()) >= TARGET_HERO_COUNT)
            return;
        if (hero->Data().IsMaxLevel() ||
            std::find(_targetHeroes.begin(), _targetHeroes.end(), hero) != _targetHeroes.end())
            continue;
        _targetHeroes.push_back(hero);
    }
}

void UpgradeTargetSelector::FillTargetUnitCards() {
    if (static_cast<int>(_targetUnitCards.size()) >= TARGET_UNIT_CARD_COUNT)
        return;
    // Two passes set the priority: cards of target heroes take the free places first, then the
    // other unlocked cards. The target heroes must therefore be filled in before the cards.
    // TryAddTargetUnitCard checks the limit and duplicates, so the second pass does not add a card
    // twice.
    for (UnitCardItem* card : _unitCardSystem.UnlockedItems())
        if (IsAttachedToTargetHero(*card))
            TryAddTargetUnitCard(*card);
    for (UnitCardItem* card : _unitCardSystem.UnlockedItems())
        TryAddTargetUnitCard(*card);
}

bool UpgradeTargetSelector::IsAttachedToTargetHero(const UnitCardItem& card) const {
    return std::any_of(_targetHeroes.begin(), _targetHeroes.end(),
                       [&](const HeroItem* hero) { return card.HeroItem() == &hero->Data(); });
}

void UpgradeTargetSelector::TryAddTargetUnitCard(UnitCardItem& card) {
    if (static_cast<int>(_targetUnitCards.size()) >= TARGET_UNIT_CARD_COUNT || card.Data().IsMaxLevel() ||
        card.Data().IsFake() ||
        std::find(_targetUnitCards.begin(), _targetUnitCards.end(), &card) != _targetUnitCards.end())
        return;
    _targetUnitCards.push_back(&card);
}

UpgradeCandidate CheapestUpgradeSimulationModule::SelectNextUpgrade() {
    // Cards are offered first, then heroes, then the talent, so on equal coin prices a card wins
    // over a hero and both win over the talent.
    UpgradeCandidate best = GetCheapestUnitCardUpgrade(_services.unitCardSystem.UnlockedItems());
    best = SelectCheaper(std::move(best), GetCheapestHeroUpgrade(_services.heroSystem.UnlockedItems()));
    return SelectCheaper(std::move(best), GetTalentUpgrade());
}

CheapestTargetedUpgradeSimulationModule::CheapestTargetedUpgradeSimulationModule(
    UpgradeServices services, const InventoryItemData* coinItemData)
    : UpgradeSimulationModule(services, coinItemData),
      _upgradeTargetSelector(services.heroSystem, services.unitCardSystem) {}

UpgradeCandidate CheapestTargetedUpgradeSimulationModule::SelectNextUpgrade() {
    _upgradeTargetSelector.Refresh();
    // The same contest as in the cheapest strategy, except that cards and heroes come from the
    // target lists. Talents are not restricted.
    UpgradeCandidate best = GetCheapestUnitCardUpgrade(_upgradeTargetSelector.TargetUnitCards());
    best = SelectCheaper(std::move(best), GetCheapestHeroUpgrade(_upgradeTargetSelector.TargetHeroes()));
    return SelectCheaper(std::move(best), GetTalentUpgrade());
}

// ---------------------------------------------------------------------------------------------------

EvenGoldSplitUpgradeSimulationModule::EvenGoldSplitUpgradeSimulationModule(
    UpgradeServices services, const InventoryItemData* coinItemData)
    : UpgradeSimulationModule(services, coinItemData),
      _upgradeTargetSelector(services.heroSystem, services.unitCardSystem) {}

bool EvenGoldSplitUpgradeSimulationModule::HasUpgradableHero() const {
    if (!_services.heroSystem.IsUpgradeUnlocked())
        return false;
    const auto& heroes = _upgradeTargetSelector.TargetHeroes();
    return std::any_of(heroes.begin(), heroes.end(),
                       [this](const HeroItem* hero) { return !IsMaxLevel(*hero); });
}

// Spent coins are added back, so the share is of everything available so far and not only of what
// is left. With 600 coins in hand, 200 spent on cards and 100 on heroes, three open categories get
// 900 / 3 = 300 each, and cards may spend 100 more. A category with nothing left to upgrade drops
// out of the divisor, which raises the share of the others. The division drops the remainder.
int EvenGoldSplitUpgradeSimulationModule::GetCategoryBudget() const {
    int categories = 0;
    categories += _upgradableUnitCards.empty() ? 0 : 1;
    categories += HasUpgradableHero() ? 1 : 0;
    categories += _services.talentCollectionSystem.HasAvailableTalent() ? 1 : 0;
    if (categories == 0)
        return 0;
    return (CoinAmount() + _unitCardSpentCoins + _heroSpentCoins + _talentSpentCoins) / categories;
}

int EvenGoldSplitUpgradeSimulationModule::GetInvestedCoins(const UnitCardItem* card) const {
    auto found = _unitCardInvestedCoins.find(card);
    return found == _unitCardInvestedCoins.end() ? 0 : found->second;
}

// Coins put into cards that have left the list reduce the pot, while those in listed cards are
// added back and divided evenly. With a budget of 300 and 200 spent, 150 of it in two listed
// cards, each card gets (300 + 150 - 200) / 2 = 125. The list must not be empty;
// GetEvenUnitCardUpgrade checks that first.
int EvenGoldSplitUpgradeSimulationModule::GetUnitCardBudget(int budget) const {
    int invested = 0;
    for (const UnitCardItem* card : _upgradableUnitCards)
        invested += GetInvestedCoins(card);
    return (budget + invested - _unitCardSpentCoins) / static_cast<int>(_upgradableUnitCards.size());
}

bool EvenGoldSplitUpgradeSimulationModule::FitsBudget(const UpgradeCandidate& candidate, int spentCoins,
                                                      int categoryBudget) {
    return candidate.IsValid() && spentCoins + candidate.CoinPrice <= categoryBudget;
}

UpgradeCandidate EvenGoldSplitUpgradeSimulationModule::TrackUnitCardCoins(UnitCardItem* card,
                                                                          UpgradeCandidate candidate) {
    const UpgradeType type = candidate.Type;
    const int price = candidate.CoinPrice;
    // The counters change only when the action runs, so a candidate that is selected but not
    // applied leaves them as they were. The card's own total and the category's total grow
    // together, because GetUnitCardBudget sets one against the other.
    return UpgradeCandidate(type, price, [this, card, price, candidate](SimulationSnapshot& s) {
        _unitCardInvestedCoins[card] += price;
        _unitCardSpentCoins += price;
        candidate.Apply(s);
    });
}

void EvenGoldSplitUpgradeSimulationModule::AddSpentCoins(UpgradeType upgradeType, int coinPrice) {
    if (upgradeType == UpgradeType::TALENT)
        _talentSpentCoins += coinPrice;
    else if (upgradeType == UpgradeType::HERO)
        _heroSpentCoins += coinPrice;
}

UpgradeCandidate EvenGoldSplitUpgradeSimulationModule::TrackSpentCoins(UpgradeCandidate candidate) {
    const UpgradeType type = candidate.Type;
    const int price = candidate.CoinPrice;
    return UpgradeCandidate(type, price, [this, type, price, candidate](SimulationSnapshot& s) {
        AddSpentCoins(type, price);
        candidate.Apply(s);
    });
}

UpgradeCandidate EvenGoldSplitUpgradeSimulationModule::GetEvenUnitCardUpgrade(int budget) {
    if (_upgradableUnitCards.empty())
        return UpgradeCandidate::None();
    const int perCard = GetUnitCardBudget(budget);
    UnitCardItem* chosen = nullptr;
    UpgradeCandidate chosenCandidate;
    // Among the cards that stay within their share, the one with the fewest invested coins wins,
    // the earlier on a tie. With 125 per card, one with 100 invested and a price of 50 is passed
    // over, while one with 60 invested at the same price qualifies at 110.
    for (UnitCardItem* card : _upgradableUnitCards) {
        UpgradeCandidate candidate = CreateUnitCardUpgrade(*card);
        if (!candidate.IsValid() || GetInvestedCoins(card) + candidate.CoinPrice > perCard)
            continue;
        if (chosen == nullptr || GetInvestedCoins(card) < GetInvestedCoins(chosen)) {
            chosen = card;
            chosenCandidate = std::move(candidate);
        }
    }
    if (chosen == nullptr)
        return UpgradeCandidate::None();
    return TrackUnitCardCoins(chosen, std::move(chosenCandidate));
}

// Rebuilt for each choice, because the upgrade just applied can bring a card to its highest level
// and so change both the share per card and the number of open categories.
void EvenGoldSplitUpgradeSimulationModule::RefreshUpgradableUnitCards() {
    _upgradableUnitCards.clear();
    for (UnitCardItem* card : _services.unitCardSystem.UnlockedItems())
        if (!card->Data().IsFake() && !card->Data().IsMaxLevel() && !IsMaxLevel(*card))
            _upgradableUnitCards.push_back(card);
}

UpgradeCandidate EvenGoldSplitUpgradeSimulationModule::SelectNextUpgrade() {
    _upgradeTargetSelector.Refresh();
    RefreshUpgradableUnitCards();
    const int budget = GetCategoryBudget();
    if (budget <= 0)
        return UpgradeCandidate::None();
    UpgradeCandidate card = GetEvenUnitCardUpgrade(budget);
    // Card, hero and talent are tried in this fixed order, and the first that fits its category's
    // share is taken, even if a later one costs less. The card is returned as it is, since
    // TrackUnitCardCoins has already wrapped it.
    if (FitsBudget(card, _unitCardSpentCoins, budget))
        return card;
    // Testing the cheapest hero is enough: if it exceeds the share, a dearer one does too.
    UpgradeCandidate hero = GetCheapestHeroUpgrade(_upgradeTargetSelector.TargetHeroes());
    if (FitsBudget(hero, _heroSpentCoins, budget))
        return TrackSpentCoins(std::move(hero));
    UpgradeCandidate talent = GetTalentUpgrade();
    if (FitsBudget(talent, _talentSpentCoins, budget))
        return TrackSpentCoins(std::move(talent));
    return UpgradeCandidate::None();
}

// ---------------------------------------------------------------------------------------------------

bool UnitCardPriorityUpgradeSimulationModule::IsTracked(const UnitCardItem& card) {
    return !card.Data().IsFake() && !card.Data().IsMaxLevel();
}

int UnitCardPriorityUpgradeSimulationModule::CountPriorityUnitCards(RarityType rarity) const {
    return static_cast<int>(
        std::count_if(_priorityUnitCards.begin(), _priorityUnitCards.end(),
                      [rarity](const UnitCardItem* card) { return card->Data().Rarity() == rarity; }));
}

void UnitCardPriorityUpgradeSimulationModule::RefreshPriorityUnitCards() {
    for (const UnitCardRarityTarget& target : _rarityTargets) {
        // Chosen cards stay chosen and count towards the target: with a target of 3 and one card
        // already picked, two more at most are added. Counting afresh for each target also means
        // that two targets of the same rarity, say 2 and 3, lead to at most 3 cards, not 5.
        int chosen = CountPriorityUnitCards(target.Rarity());
        for (UnitCardItem* card : _services.unitCardSystem.UnlockedItems()) {
            if (chosen >= target.Count())
                break;
            if (card->Data().Rarity() != target.Rarity() || !IsTracked(*card) ||
                std::find(_priorityUnitCards.begin(), _priorityUnitCards.end(), card) !=
                    _priorityUnitCards.end())
                continue;
            _priorityUnitCards.push_back(card);
            log::Info("[Simulation] Priority unit card: {} - {}", ToString(target.Rarity()),
                      card->Data().Title());
            ++chosen;
        }
    }
}

void UnitCardPriorityUpgradeSimulationModule::RefreshOtherUnitCards() {
    _otherUnitCards.clear();
    for (UnitCardItem* card : _services.unitCardSystem.UnlockedItems())
        if (IsTracked(*card) &&
            std::find(_priorityUnitCards.begin(), _priorityUnitCards.end(), card) == _priorityUnitCards.end())
            _otherUnitCards.push_back(card);
}

// Adds up the next level's price of the priority cards that can still rise, so two cards needing
// 10 of one material reserve 20. Coin lines are added as well, but HasEnoughNonCoinItems does not
// look at them.
void UnitCardPriorityUpgradeSimulationModule::RefreshPriorityReservedAmounts() {
    _priorityReservedAmounts.clear();
    for (const UnitCardItem* card : _priorityUnitCards) {
        if (IsMaxLevel(*card))
            continue;
        for (const PriceData& line : _services.unitCardSystem.GetLevelUpPriceList(*card))
            if (line.Item() != nullptr)
                _priorityReservedAmounts[line.Item()] += line.amount;
    }
}

int UnitCardPriorityUpgradeSimulationModule::GetInvestedCoins(const UnitCardItem* card) const {
    auto found = _investedCoins.find(card);
    return found == _investedCoins.end() ? 0 : found->second;
}

bool UnitCardPriorityUpgradeSimulationModule::IsMaterialReady(
    const UnitCardItem& card, const std::map<const InventoryItemData*, int>& reserved) const {
    return !IsMaxLevel(card) &&
           HasEnoughNonCoinItems(_services.unitCardSystem.GetLevelUpPriceList(card), reserved);
}

UnitCardItem* UnitCardPriorityUpgradeSimulationModule::GetLeastInvestedMaterialReadyCard(
    const std::vector<UnitCardItem*>& cards, const std::map<const InventoryItemData*, int>& reserved) const {
    UnitCardItem* chosen = nullptr;
    // Coins are not checked here, so the chosen card may still be too dear at this moment. On
    // equal investment the earlier card stays.
    for (UnitCardItem* card : cards)
        if (IsMaterialReady(*card, reserved) &&
            (chosen == nullptr || GetInvestedCoins(card) < GetInvestedCoins(chosen)))
            chosen = card;
    return chosen;
}

UpgradeCandidate UnitCardPriorityUpgradeSimulationModule::CreateTrackedUpgrade(UnitCardItem& card) {
    UpgradeCandidate candidate = CreateUnitCardUpgrade(card);
    if (!candidate.IsValid())
        return UpgradeCandidate::None();
    const int price = candidate.CoinPrice;
    UnitCardItem* tracked = &card;
    return UpgradeCandidate(candidate.Type, price, [this, tracked, price, candidate](SimulationSnapshot& s) {
        _investedCoins[tracked] += price;
        candidate.Apply(s);
    });
}

UpgradeCandidate UnitCardPriorityUpgradeSimulationModule::SelectNextUpgrade() {
    RefreshPriorityUnitCards();
    RefreshOtherUnitCards();
    static const std::map<const InventoryItemData*, int> NO_RESERVED_AMOUNTS;
    // Other cards get their turn only when no priority card has its materials, and then only with
    // stock beyond the reserved amounts. If CanUpgrade refuses the chosen card, the answer is
    // None, which ends the purchases of this step instead of passing the coins to another card.
    // Heroes and talents are not bought by this strategy.
    UnitCardItem* card = GetLeastInvestedMaterialReadyCard(_priorityUnitCards, NO_RESERVED_AMOUNTS);
    if (card == nullptr) {
        RefreshPriorityReservedAmounts();
        card = GetLeastInvestedMaterialReadyCard(_otherUnitCards, _priorityReservedAmounts);
    }
    return card != nullptr ? CreateTrackedUpgrade(*card) : UpgradeCandidate::None();
}

UpgradeServices UpgradeSimulationModuleHolder::Services(di::Container& container) {
    // The values are matched to the struct's members by position, so both orders must stay the
    // same. The modules upgrade the container's own hero, card and talent systems through
    // references, so those must outlive the modules.
    return UpgradeServices{container.Resolve<HeroSystem>(),
                           container.Resolve<UnitCardSystem>(),
                           container.Resolve<TalentCollectionSystem>(),
                           container.Resolve<InventorySystem>(),
                           container.Resolve<PlayerStatConfig>(),
                           container.Resolve<HeroModifierResolver>(),
                           container.Resolve<UnitCardStatSource>()};
}

}  // namespace quorvane
