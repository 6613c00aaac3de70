/*
 * Keeps the day's deals as guids, resolves them to authored entries and builds from these the
 * deals that the shop shows. LoadData only stores the guids; Initialize then resolves them or
 * rolls new ones. _entries, _dealGuids and _cardGuids run parallel by slot, with null or an empty
 * guid for a gap, while _deals is packed and has no gaps. Rolls, newly registered purchases and
 * variant changes all end in RebuildDeals, which raises OnDealsChanged.
 */
#include "meta/shop/daily_deals_system.h"

#include "core/random/random_service.h"
#include "core/remote_config/card_pack_variant.h"
#include "core/time/time_service.h"
#include "defs/cards/unit_card_item_data.h"
#include "engine/base/log.h"
#include "meta/cards/unit_card_item.h"
#include "meta/cards/unit_card_system.h"
#include "meta/economy/purchase_counts_tracker.h"

#include <algorithm>

namespace quorvane {
namespace {

constexpr int kSlots = DailyDealsConfig::SLOTS_COUNT;

// Returns a reference, hence the static fallback. The empty guid is also how an empty slot is
// saved.
const std::string& GuidOf(const DailyDealEntry* entry) {
    static const std::string none;
    return entry != nullptr && entry->PurchaseData() != nullptr ? entry->PurchaseData()->Guid() : none;
}

std::string Describe(const std::vector<std::string>& guids) {
    std::string text;
    for (const std::string& guid : guids)
        text += (text.empty() ? "" : ", ") + (guid.empty() ? std::string("(empty)") : guid);
    return text;
}

}  // namespace

DailyDealsSystem::DailyDealsSystem(const DailyDealsConfig& config, PurchaseCountsTracker& purchaseCounts,
                                   UnitCardSystem& unitCards, CardPackVariantProvider& cardPackVariant)
    : _config(config),
      _purchaseCounts(purchaseCounts),
      _unitCards(unitCards),
      _cardPackVariant(cardPackVariant) {}

void DailyDealsSystem::LoadData(DateTime refreshDate, int dayIndex, std::vector<std::string> dealGuids,
                                std::vector<std::string> cardGuids,
                                const std::vector<std::string>& purchasedGuids) {
    _refreshDate = refreshDate;
    _dayIndex = dayIndex;
    _dealGuids = std::move(dealGuids);
    _cardGuids = std::move(cardGuids);
    _purchasedGuids = std::set<std::string>(purchasedGuids.begin(), purchasedGuids.end());
}

// A seed that the channel already has is kept. The new seed is the clock in whole seconds, masked
// to 31 bits so that the cast cannot turn negative.
void DailyDealsSystem::Initialize() {
    // A stream of their own, seeded from the clock, so that the menu's rolls never move the draws of the
    // default stream that a replayed battle reads.
    if (!RandomService::HasChannelSeed(RandomChannels::DailyDeals))
        RandomService::SetChannelSeed(
            RandomChannels::DailyDeals,
            static_cast<std::int32_t>(TimeService::UtcNow().Ticks() / TimeSpan::TicksPerSecond & 0x7fffffff));
    _connections.Clear();
    _connections += _purchaseCounts.OnPurchaseRegistered.Connect(
        [this](const PurchaseData& purchase) { OnPurchaseRegistered(purchase); });
    _connections += _cardPackVariant.OnVariantChanged.Connect([this] { OnVariantChanged(); });
    // A roll rebuilds the shown deals itself. Resolving saved deals only fills _entries and
    // _cardGuids, so that path needs the rebuild here.
    if (!RefreshIfNeeded())
        RebuildDeals();
    UpdateTimeUntilRefresh();
}

void DailyDealsSystem::Tick(double seconds) {
    _updateTimer += seconds;
    if (_updateTimer < 1)
        return;
    // Starts again from zero instead of subtracting 1: two frames of 0.6 seconds make 1.2, act
    // once and drop the 0.2. A long pause also leads to a single check, which is enough because
    // the check compares dates.
    _updateTimer = 0;
    RefreshIfNeeded();
    UpdateTimeUntilRefresh();
}

// Counts as a full day's roll whatever the date: the day index advances and the bought marks are
// cleared.
void DailyDealsSystem::ForceRefresh() {
    RollDeals();
    UpdateTimeUntilRefresh();
}

std::optional<Rewards> DailyDealsSystem::TryGetRewards(const PurchaseData& purchase) const {
    for (const DailyDeal& deal : _deals) {
        // Matches by address, so the caller must pass the same purchase object that the entry
        // refers to.
        if (deal.Entry->PurchaseData() != &purchase)
            continue;
        Rewards copies;
        // Clones keep a caller's changes to the amounts out of the shown deals.
        for (const auto& reward : deal.Rewards)
            copies.push_back(reward->Clone());
        return copies;
    }
    return std::nullopt;
}

std::vector<std::string> DailyDealsSystem::PurchasedGuids() const {
    return {_purchasedGuids.begin(), _purchasedGuids.end()};
}

bool DailyDealsSystem::RefreshIfNeeded() {
    const DateTime today = TimeService::Now().Date();
    // A saved date later than today still counts as current, so setting the clock back does not
    // roll. With an older date the saved guids are not even resolved.
    if (_refreshDate.Date() >= today && TryResolveSavedDeals())
        return false;
    RollDeals();
    return true;
}

void DailyDealsSystem::UpdateTimeUntilRefresh() {
    const DateTime now = TimeService::Now();
    // Counts down to the next midnight: at 22:30 it gives 1 hour 30 minutes.
    _timeUntilRefresh = now.Date().AddDays(1) - now;
    OnTimeChanged();
}

// Copies the old guids before clearing them, since each pool pick tries to avoid the deal its slot
// had last. The fixed day is looked up before _dayIndex advances: with index 4 the roll uses fixed
// day 4 and leaves 5 behind.
void DailyDealsSystem::RollDeals() {
    const std::vector<std::string> yesterday = _dealGuids;
    const DailyDealsFixedDay* fixedDay = _config.GetFixedDay(_dayIndex);
    const std::vector<int> materialSlots = PickMaterialSlots();
    _entries.clear();
    _dealGuids.clear();
    for (int slot = 0; slot < kSlots; ++slot) {
        const DailyDealEntry* entry = fixedDay != nullptr ? fixedDay->GetDeal(slot) : nullptr;
        // A fixed deal without a purchase counts as an open slot. A usable one is taken as it is,
        // even if it repeats the last deal or goes against the material wish.
        if (entry == nullptr || entry->PurchaseData() == nullptr) {
            const std::size_t index = static_cast<std::size_t>(slot);
            const bool wantsMaterial =
                std::find(materialSlots.begin(), materialSlots.end(), slot) != materialSlots.end();
            entry = PickEntry(_config.GetSlotPool(slot), index < yesterday.size() ? yesterday[index] : "",
                              wantsMaterial);
        }
        _entries.push_back(entry);
        _dealGuids.push_back(GuidOf(entry));
    }
    // Without this, EnsureCardGuids would keep yesterday's cards wherever they can still be
    // offered.
    _cardGuids.clear();
    EnsureCardGuids();
    _purchasedGuids.clear();
    _refreshDate = TimeService::Now().Date();
    _dayIndex += 1;
    log::Info("[DailyDealsSystem] Rolled the deals of day {}: {}", _dayIndex, Describe(_dealGuids));
    RebuildDeals();
}

std::vector<int> DailyDealsSystem::PickMaterialSlots() const {
    // Drawn without replacement, so the picked slots are distinct. A request above 3 stops when
    // the candidates run out, and one of 0 or less picks nothing. The list must name the same
    // slots as SLOTS_COUNT.
    std::vector<int> candidates{0, 1, 2};
    std::vector<int> picked;
    while (static_cast<int>(picked.size()) < _config.MaterialDealsPerDay() && !candidates.empty()) {
        const int index =
            RandomService::GetInt(0, static_cast<int>(candidates.size()), RandomChannels::DailyDeals);
        picked.push_back(candidates[static_cast<std::size_t>(index)]);
        candidates.erase(candidates.begin() + index);
    }
    return picked;
}

const DailyDealEntry* DailyDealsSystem::PickEntry(const std::vector<DailyDealEntry>& pool,
                                                  const std::string& excludedGuid, bool wantsMaterial) const {
    std::vector<const DailyDealEntry*> candidates;
    for (const DailyDealEntry& entry : pool)
        if (entry.PurchaseData() != nullptr)
            candidates.push_back(&entry);
    // The material wish works both ways: a slot not asked to sell material prefers the other
    // deals. If no entry fits, all candidates stay in.
    std::vector<const DailyDealEntry*> preferred;
    std::copy_if(
        candidates.begin(), candidates.end(), std::back_inserter(preferred),
        [wantsMaterial](const DailyDealEntry* entry) { return entry->IsMaterialDeal() == wantsMaterial; });
    if (!preferred.empty())
        candidates = std::move(preferred);
    // Runs after the narrowing, so a lone preferred deal may repeat the last one rather than give
    // way to the other kind. If every remaining candidate has the excluded guid, the slot stays
    // empty.
    if (candidates.size() > 1)
        std::erase_if(candidates,
                      [&excludedGuid](const DailyDealEntry* entry) { return GuidOf(entry) == excludedGuid; });
    if (candidates.empty())
        return nullptr;

    int total = 0;
    for (const DailyDealEntry* entry : candidates)
        total += entry->Weight();
    // Each entry covers as many roll values as its weight. With weights 1, 3 and 2 the total is 6;
    // a roll of 3 drops to 2, then to -1, and picks the second entry.
    int roll = RandomService::GetInt(0, total, RandomChannels::DailyDeals);
    for (const DailyDealEntry* entry : candidates) {
        roll -= entry->Weight();
        if (roll < 0)
            return entry;
    }
    return candidates.back();
}

bool DailyDealsSystem::TryResolveSavedDeals() {
    if (static_cast<int>(_dealGuids.size()) != kSlots)
        return false;
    _entries.clear();
    // The roll advanced _dayIndex after using it, so the day on show is one less. At index 0 this
    // asks for -1 and gets null.
    const DailyDealsFixedDay* fixedDay = _config.GetFixedDay(_dayIndex - 1);
    for (int slot = 0; slot < kSlots; ++slot) {
        const std::string& saved = _dealGuids[static_cast<std::size_t>(slot)];
        // A slot that its roll left empty stays empty for the day, whatever its pool holds now.
        if (saved.empty()) {
            _entries.push_back(nullptr);
            continue;
        }
        std::vector<const DailyDealEntry*> candidates;
        const DailyDealEntry* fixed = fixedDay != nullptr ? fixedDay->GetDeal(slot) : nullptr;
        // Follows the rule of RollDeals: a usable fixed deal is the sole candidate, so a saved
        // pool deal no longer resolves once its slot has been fixed to another.
        if (fixed != nullptr && fixed->PurchaseData() != nullptr) {
            candidates.push_back(fixed);
        } else {
            for (const DailyDealEntry& entry : _config.GetSlotPool(slot))
                if (entry.PurchaseData() != nullptr)
                    candidates.push_back(&entry);
        }
        const auto found =
            std::find_if(candidates.begin(), candidates.end(),
                         [&saved](const DailyDealEntry* entry) { return GuidOf(entry) == saved; });
        // One lost deal gives up the whole day, and RefreshIfNeeded then rolls all slots anew.
        if (found == candidates.end()) {
            log::Info("[DailyDealsSystem] The saved deal {} of slot {} is no longer offered", saved, slot);
            _entries.clear();
            return false;
        }
        _entries.push_back(*found);
    }
    EnsureCardGuids();
    return true;
}

// Keeps each slot's card while it can still be offered and picks another only when it cannot, so a
// restart shows the same material. Slots that need no card get an empty guid, which keeps the list
// aligned with _entries.
void DailyDealsSystem::EnsureCardGuids() {
    if (_cardGuids.size() < _entries.size())
        _cardGuids.resize(_entries.size());
    // Holds the materials of the slots already handled; a card kept in a later slot does not
    // influence an earlier pick.
    std::set<const InventoryItemData*> used;
    for (std::size_t slot = 0; slot < _entries.size(); ++slot) {
        const DailyDealEntry* entry = _entries[slot];
        std::string& cardGuid = _cardGuids[slot];
        if (entry == nullptr || !entry->IsCardMaterial()) {
            cardGuid.clear();
            continue;
        }
        UnitCardItem* card = OfferableCard(cardGuid, *entry);
        if (card == nullptr)
            card = PickCard(*entry, used);
        if (card == nullptr) {
            cardGuid.clear();
            continue;
        }
        cardGuid = card->Data().Guid();
        used.insert(_unitCards.GetMaterial(*card));
    }
}

// The answer depends on the variant through the amount: a legendary card that is fine outside
// cohort A is refused inside it when the entry's legendary amount there is 0.
UnitCardItem* DailyDealsSystem::OfferableCard(const std::string& guid, const DailyDealEntry& entry) const {
    if (guid.empty())
        return nullptr;
    UnitCardItem* card = _unitCards.GetItemByGuid(guid);
    if (card == nullptr)
        return nullptr;
    const auto& unlocked = _unitCards.UnlockedItems();
    if (std::find(unlocked.begin(), unlocked.end(), card) == unlocked.end())
        return nullptr;
    return MaterialAmount(*card, entry) > 0 ? card : nullptr;
}

UnitCardItem* DailyDealsSystem::PickCard(const DailyDealEntry& entry,
                                         const std::set<const InventoryItemData*>& used) const {
    // A card named by the entry wins even at its maximum level or when another slot already sells
    // its material.
    if (entry.Card() != nullptr)
        if (UnitCardItem* named = OfferableCard(entry.Card()->Guid(), entry))
            return named;
    std::vector<UnitCardItem*> candidates;
    std::vector<UnitCardItem*> preferred;
    for (UnitCardItem* card : _unitCards.UnlockedItems()) {
        const InventoryItemData* material = _unitCards.GetMaterial(*card);
        if (card->Data().IsFake() || material == nullptr || MaterialAmount(*card, entry) <= 0)
            continue;
        candidates.push_back(card);
        if (!_unitCards.IsMaxLevel(*card) && !used.contains(material))
            preferred.push_back(card);
    }
    // Maxed cards and repeated materials come back in only when nothing better is left, so that
    // the slot is still filled if possible.
    const std::vector<UnitCardItem*>& pool = preferred.empty() ? candidates : preferred;
    if (pool.empty())
        return nullptr;
    return pool[static_cast<std::size_t>(
        RandomService::GetInt(0, static_cast<int>(pool.size()), RandomChannels::DailyDeals))];
}

// Both the check for an offerable card and the granted reward take their amount from here, so the
// two cannot disagree.
int DailyDealsSystem::MaterialAmount(const UnitCardItem& card, const DailyDealEntry& entry) const {
    if (!_cardPackVariant.IsCohortA())
        return entry.MaterialAmount();
    return entry.GetCohortAMaterialAmount(card.Data().Rarity());
}

// The slot's entry must not be null; RebuildDeals skips those that are. An empty result hides the
// deal.
Rewards DailyDealsSystem::GetRewards(int slot) const {
    const DailyDealEntry& entry = *_entries[static_cast<std::size_t>(slot)];
    Rewards rewards;
    if (entry.IsCardMaterial()) {
        const std::size_t index = static_cast<std::size_t>(slot);
        UnitCardItem* card = index < _cardGuids.size() ? OfferableCard(_cardGuids[index], entry) : nullptr;
        if (card != nullptr)
            rewards.push_back(
                std::make_shared<Reward>(_unitCards.GetMaterial(*card), MaterialAmount(*card, entry)));
        return rewards;
    }
    rewards = entry.PurchaseData()->GetRewards();
    // Replaces the amount of the first reward alone; further rewards keep theirs. An authored
    // value of 0 means no override.
    if (_cardPackVariant.IsCohortA() && entry.CohortARewardAmount() > 0 && !rewards.empty())
        rewards.front()->SetAmount(entry.CohortARewardAmount());
    return rewards;
}

void DailyDealsSystem::RebuildDeals() {
    // Invalidates references into Deals() that a caller still holds. A position in the new list is
    // not a slot number: if slot 0 is empty, slot 1 comes first.
    _deals.clear();
    for (int slot = 0; slot < static_cast<int>(_entries.size()); ++slot) {
        const DailyDealEntry* entry = _entries[static_cast<std::size_t>(slot)];
        if (entry == nullptr)
            continue;
        Rewards rewards = GetRewards(slot);
        if (rewards.empty())
            continue;
        _deals.push_back({entry, std::move(rewards), _purchasedGuids.contains(GuidOf(entry))});
    }
    OnDealsChanged();
}

void DailyDealsSystem::OnPurchaseRegistered(const PurchaseData& purchase) {
    const std::string& guid = purchase.Guid();
    // Purchases outside today's deals are ignored, and a repeated one raises no second event.
    // Marks go by guid, so two slots with the same purchase sell out together.
    if (std::find(_dealGuids.begin(), _dealGuids.end(), guid) == _dealGuids.end() ||
        _purchasedGuids.contains(guid))
        return;
    _purchasedGuids.insert(guid);
    RebuildDeals();
}

void DailyDealsSystem::OnVariantChanged() {
    // Must precede the rebuild, because the new variant's amounts may rule out a chosen card. The
    // entries and the bought marks stay.
    EnsureCardGuids();
    RebuildDeals();
}

}  // namespace quorvane
