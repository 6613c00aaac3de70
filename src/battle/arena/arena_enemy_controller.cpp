#include "battle/arena/arena_enemy_controller.h"

#include "battle/arena/arena_wave_system.h"
#include "battle/board/building_placement_hand.h"
#include "battle/board/building_placement_resolver.h"
#include "battle/board/building_placement_system.h"
#include "battle/board/building_slot.h"
#include "battle/board/building_slot_grid.h"
#include "battle/buildings/castle.h"
#include "defs/arena/arena_config.h"
#include "defs/buildings/base_building_data.h"
#include "engine/base/log.h"
#include "engine/platform/uniform_random.h"

#include <algorithm>
#include <optional>

namespace quorvane {

namespace {

BuildingType KindOf(const AddBuildingUpgrade& card) {
    const BaseBuildingData* data = card.BaseBuildingData();
    return data != nullptr ? data->BuildingType() : BuildingType::TOWER;
}

float HealthFraction(const Castle* castle) {
    if (castle == nullptr)
        return 0;
    const float max = castle->HealthPoints().MaxHealthPoints();
    return max > 0 ? castle->HealthPoints().CurrentHealthPoints() / max : 0;
}

}  // namespace

void ArenaEnemyController::Initialize(const ArenaStanding& standing) {
    _tier = standing.tier;
    const int firstFight = standing.fightCount - 1;
    if (_strategyOverride != nullptr) {
        _activeStrategy = _strategyOverride;
    } else if (firstFight >= 0 && firstFight < static_cast<int>(_config.FirstFightStrategies().size())) {
        _activeStrategy = _config.FirstFightStrategies()[static_cast<std::size_t>(firstFight)].Get();
    } else if (_tier == nullptr) {
        log::Warn("[ArenaEnemyController] No tier for the player's rating: the opponent plays no card");
    } else if (_tier->StrategyPool() == nullptr) {
        log::Warn("[ArenaEnemyController] Tier '{}' has no strategy pool: the opponent plays no card",
                  _tier->Guid());
    } else {
        static const std::vector<std::string> none;
        _activeStrategy = _tier->StrategyPool()->GetRandomStrategy(
            standing.isAfterWin, standing.recentStrategyNames ? *standing.recentStrategyNames : none,
            _random);
        if (_activeStrategy == nullptr)
            log::Warn(
                "[ArenaEnemyController] Tier '{}' has no strategy for after a {}: the opponent plays no card",
                _tier->Guid(), standing.isAfterWin ? "win" : "loss");
    }
    if (_activeStrategy == nullptr)
        return;
    if (_activeStrategy != _strategyOverride && standing.addRecentStrategy)
        standing.addRecentStrategy(_activeStrategy->Guid());
    if (_activeStrategy->AvailableCards().empty())
        log::Warn("[ArenaEnemyController] Strategy '{}' has no cards: only its forced cards are played",
                  _activeStrategy->Guid());
    for (const Ref<AddBuildingUpgrade>& card : _activeStrategy->AvailableCards()) {
        if (!card)
            continue;
        switch (KindOf(*card)) {
            case BuildingType::UNIT_SPAWN:
                _adaptiveStrongCards.push_back(card.Get());
                break;
            case BuildingType::POWER_UP:
            case BuildingType::BUFF:
            case BuildingType::RESOURCE_BUFF:
                _adaptiveWeakCards.push_back(card.Get());
                break;
            default:
                break;
        }
    }
}

const AddBuildingUpgrade* ArenaEnemyController::Pick(
    const std::vector<const AddBuildingUpgrade*>& cards) const {
    if (cards.empty())
        return nullptr;
    return cards[static_cast<std::size_t>(_random.Range(0, static_cast<int>(cards.size())))];
}

float ArenaEnemyController::CastleGap() const {
    return HealthFraction(_playerCastle) - HealthFraction(_enemyCastle);
}

const AddBuildingUpgrade* ArenaEnemyController::AdaptiveCard() const {
    if (_waves.CurrentRound() >= _activeStrategy->AdaptiveRounds())
        return nullptr;
    const float gap = CastleGap();
    if (gap >= _activeStrategy->AdaptiveHpGap())
        return Pick(_adaptiveStrongCards);
    if (gap <= -_activeStrategy->AdaptiveHpGap())
        return Pick(_adaptiveWeakCards);
    return nullptr;
}

const AddBuildingUpgrade* ArenaEnemyController::PriorityCard() const {
    std::vector<const AddBuildingUpgrade*> priority;
    for (const Ref<BaseGameplayUpgrade>& entry : _activeStrategy->UpgradesPriority())
        if (const auto* card = dynamic_cast<const AddBuildingUpgrade*>(entry.Get()))
            priority.push_back(card);
    std::vector<const AddBuildingUpgrade*> pool;
    for (const Ref<AddBuildingUpgrade>& card : _activeStrategy->AvailableCards())
        if (card)
            pool.push_back(card.Get());
    if (!priority.empty() && _random.Value() < _activeStrategy->PriorityChance())
        return Pick(priority);
    return Pick(pool);
}

const AddBuildingUpgrade* ArenaEnemyController::ChooseCard() const {
    if (_tier != nullptr && !_tier->EnemyWeakCards().empty() &&
        _random.Value() < _tier->GetEnemyWeakCardChance(_waves.CurrentRound())) {
        std::vector<const AddBuildingUpgrade*> weak;
        for (const Ref<AddBuildingUpgrade>& card : _tier->EnemyWeakCards())
            if (card)
                weak.push_back(card.Get());
        if (const AddBuildingUpgrade* card = Pick(weak))
            return card;
    }
    const auto& forced = _activeStrategy->UpgradesForced();
    if (_totalReceivedCount < static_cast<int>(forced.size()))
        if (const auto* card = dynamic_cast<const AddBuildingUpgrade*>(
                forced[static_cast<std::size_t>(_totalReceivedCount)].Get()))
            return card;
    if (const AddBuildingUpgrade* card = AdaptiveCard())
        return card;
    return PriorityCard();
}

void ArenaEnemyController::ReceiveRandomCard() {
    if (_activeStrategy == nullptr)
        return;
    const AddBuildingUpgrade* card = ChooseCard();
    if (card == nullptr) {
        log::Warn("[ArenaEnemyController] Strategy '{}' yields no card", _activeStrategy->Guid());
        return;
    }
    _pendingBuildings.push_back(card);
    ++_totalReceivedCount;
}

void ArenaEnemyController::PreparePendingBuildings() {
    for (const AddBuildingUpgrade* card : _pendingBuildings)
        _board.hand.AddPendingBuilding(*card);
    _pendingBuildings.clear();
}

bool ArenaEnemyController::HasExpandableSlots() const {
    return _board.grid.LockedSlotsCount() > 0;
}

bool ArenaEnemyController::TryExpandRandomSlot() {
    if (_availableCoins <= 0)
        return false;
    _board.grid.ActivateExpandMode();
    std::vector<GridPosition> expandable;
    for (int x = 0; x < BuildingSlotGrid::GRID_SIZE; ++x)
        for (int y = 0; y < BuildingSlotGrid::GRID_SIZE; ++y)
            if (_board.grid.GetSlot({x, y}).State() == BuildingSlotState::LOCKED_EXPAND)
                expandable.push_back({x, y});
    if (expandable.empty()) {
        _board.grid.DeactivateExpandMode();
        return false;
    }
    const GridPosition chosen =
        expandable[static_cast<std::size_t>(_random.Range(0, static_cast<int>(expandable.size())))];
    _board.grid.ExpandSlot(chosen);
    _board.grid.DeactivateExpandMode();
    --_availableCoins;
    return true;
}

bool ArenaEnemyController::PlaceNextBuilding() {
    const std::vector<BuildingCard> hand = _board.hand.GetPendingBuildings();
    if (hand.empty())
        return false;
    PlaceBuilding(hand.front());
    return true;
}

void ArenaEnemyController::PlaceAllPendingBuildings() {
    PreparePendingBuildings();
    while (PlaceNextBuilding()) {
    }
}

void ArenaEnemyController::PlaceBuilding(const BuildingCard& card) {
    _board.hand.SelectUpgrade(card);
    std::optional<GridPosition> position;
    const BuildingPlacementConfig* config =
        _activeStrategy ? _activeStrategy->BuildingPlacementConfig() : nullptr;
    if (const BuildingPlacementRules* rules = config ? config->GetRules(&card->UpgradeData()) : nullptr)
        position = BuildingPlacementResolver::FindPosition(_board.grid, *rules);
    else
        position = BuildingPlacementResolver::GetRandomFromList(
            BuildingPlacementResolver::GetAvailablePlacementSlots(_board.grid));
    if (position)
        _board.placement.PlaySelectedCardAt(*position);
    const std::vector<BuildingCard> left = _board.hand.GetPendingBuildings();
    if (std::find(left.begin(), left.end(), card) != left.end())
        _board.hand.RemovePendingBuilding(card);
}

}  // namespace quorvane
