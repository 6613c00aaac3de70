/*
 * Deals building cards to a computer-run side and plays them onto a board of its own. Initialize
 * chooses the strategy and sorts its cards into two pools; while there is no strategy,
 * ReceiveRandomCard deals nothing. A dealt card waits in _pendingBuildings, moves to the hand in
 * PreparePendingBuildings and leaves it when PlaceNextBuilding plays or drops it.
 * _totalReceivedCount doubles as the position in the forced cards, and _availableCoins pays for
 * opening slots. Dispose has to come before destruction, as it is what takes the repository back
 * out of the tower iterator.
 */
#include "battle/arena/arena_enemy_controller.h"

#include "battle/abilities/shared_ability_factory.h"
#include "battle/arena/arena_enemy_setup.h"
#include "battle/arena/arena_enemy_static_stat_system.h"
#include "battle/arena/arena_factories.h"
#include "battle/arena/arena_wave_system.h"
#include "battle/battle.h"
#include "battle/board/building_placement_hand.h"
#include "battle/board/building_placement_resolver.h"
#include "battle/board/building_placement_system.h"
#include "battle/board/building_slot.h"
#include "battle/board/building_slot_grid.h"
#include "battle/buildings/building_repository.h"
#include "battle/buildings/building_target_repository.h"
#include "battle/buildings/castle.h"
#include "battle/buildings/kinds/tower_update_iterator.h"
#include "battle/buildings/processing/building_upgrade_processor.h"
#include "battle/buildings/processing/mirror_building_processor.h"
#include "battle/buildings/processing/neighbour_unit_devour_processor.h"
#include "battle/buildings/processing/processing_phase_bonus_processor.h"
#include "battle/buildings/processing/resource_building_processor.h"
#include "battle/run/inventory/gameplay_inventory_system.h"
#include "battle/spawning/building_unit_spawner.h"
#include "battle/units/side_unit_spawn_provider.h"
#include "battle/units/unit_factory.h"
#include "defs/arena/arena_config.h"
#include "defs/buildings/base_building_data.h"
#include "defs/items/gameplay_inventory_collection.h"
#include "engine/base/log.h"
#include "engine/di/container.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/uniform_random.h"
#include "engine/scene/scene.h"
#include "meta/arena/arena_system.h"
#include "meta/cards/unit_card_system.h"

#include <algorithm>
#include <optional>

namespace quorvane {

namespace {

// A card without base data counts as a tower, which SplitCards puts in neither adaptive pool.
BuildingType KindOf(const AddBuildingUpgrade& card) {
    const BaseBuildingData* data = card.BaseBuildingData();
    return data != nullptr ? data->BuildingType() : BuildingType::TOWER;
}

// A castle with no maximum health counts as empty, which also avoids a division by zero.
float HealthFraction(const Castle& castle) {
    const float max = castle.HealthPoints().MaxHealthPoints();
    return max > 0 ? castle.HealthPoints().CurrentHealthPoints() / max : 0;
}

// Resolve is used for what the board can't do without, TryResolve for what may be null. The layers
// stay unset here, so MakeFactory takes them from the scene's physics.
ArenaEnemyController::BoardServices ServicesOf(di::Container& container) {
    ArenaEnemyController::BoardServices services{container.Resolve<Battle>(),
                                                 container.Resolve<GameplayInventoryCollection>(),
                                                 container.Resolve<ArenaEnemyStaticStatSystem>()};
    services.damageNumbers = container.TryResolve<IDamageNumbers>();
    services.unitCardSystem = container.TryResolve<UnitCardSystem>();
    services.random = container.TryResolve<UniformRandom>();
    return services;
}

// The factory's services point at the spawner, grid, inventory and repository passed in, so these
// must already be built and must outlive the factory.
std::unique_ptr<EnemyArenaBuildingFactory> MakeFactory(const ArenaEnemyController::BoardServices& board,
                                                       BuildingUnitSpawner& spawner, BuildingSlotGrid& grid,
                                                       GameplayInventorySystem& inventory,
                                                       BuildingRepository& repository) {
    Battle& battle = board.battle;
    BuildingFactoryServices services;
    services.scene = &battle.GetScene();
    services.parent = &battle.Root();
    services.damageNumbers = board.damageNumbers;
    services.sharedUnitDataFactory = &battle.ArenaEnemyUnitFactory();
    services.unitRepositories = &battle.Repositories();
    services.sharedAbilityFactory = &battle.EnemyAbilityFactory();
    services.abilityFactory = &battle.Abilities();
    services.buildingUnitSpawner = &spawner;
    services.spawnedUnitsTracker = &battle.SpawnedUnits();
    services.buildingSlotGrid = &grid;
    services.inventory = &inventory;
    services.buildingRepository = &repository;
    const PhysicsLayers* layers = board.layers;
    // Layers given by the caller win; the scene's are looked up only without them, and the pointer
    // stays null when the scene has no physics world.
    if (layers == nullptr)
        if (const PhysicsWorld* physics = battle.GetScene().Service<PhysicsWorld>())
            layers = &physics->Layers();
    return std::make_unique<EnemyArenaBuildingFactory>(services, layers, board.enemyStaticStatSystem);
}

}  // namespace

ArenaEnemyController::ArenaEnemyController(di::Container& container, const UpgradesConfig& /*upgradesConfig*/,
                                           const BuildingDataCollection& buildingDataCollection,
                                           TowerUpdateIterator& towerUpdateIterator,
                                           SideUnitSpawnProvider& sideUnitSpawnProvider,
                                           ArenaSystem& arenaSystem, ArenaWaveSystem& arenaWaveSystem,
                                           const ArenaConfig& config, ArenaEnemySetup& enemySetup,
                                           const Castle& playerCastle)
    : ArenaEnemyController(ServicesOf(container), buildingDataCollection, towerUpdateIterator,
                           sideUnitSpawnProvider, arenaSystem, arenaWaveSystem, config, enemySetup,
                           playerCastle) {}

// Members are initialised in the order the header declares them, not in the order of this list.
// The grid needs the inventory, and the factory and placement system need the grid, repository and
// hand, so moving a declaration up could hand over an object that isn't built yet.
ArenaEnemyController::ArenaEnemyController(const BoardServices& services,
                                           const BuildingDataCollection& buildingDataCollection,
                                           TowerUpdateIterator& towerUpdateIterator,
                                           SideUnitSpawnProvider& sideUnitSpawnProvider,
                                           ArenaSystem& arenaSystem, ArenaWaveSystem& arenaWaveSystem,
                                           const ArenaConfig& config, ArenaEnemySetup& enemySetup,
                                           const Castle& playerCastle)
    : _towerUpdateIterator(towerUpdateIterator),
      _sideUnitSpawnProvider(sideUnitSpawnProvider),
      _arenaSystem(arenaSystem),
      _arenaWaveSystem(arenaWaveSystem),
      _config(config),
      _enemySetup(enemySetup),
      _playerCastle(playerCastle),
      _random(services.random != nullptr ? *services.random : UniformRandom::Current()),
      _enemyInventory(std::make_unique<GameplayInventorySystem>(services.inventoryCollection)),
      _enemyGrid(std::make_unique<BuildingSlotGrid>(_enemyInventory.get())),
      _enemyBuildingRepository(std::make_unique<BuildingRepository>()),
      _enemyBuildingTargetRepository(std::make_unique<BuildingTargetRepository>(*_enemyBuildingRepository)),
      _enemyHand(std::make_unique<BuildingPlacementHand>()),
      _enemyUnitPoolManager(services.battle.UnitPools(UnitType::ENEMY)),
      _enemySharedUnitRepository(services.battle.EnemySharedUnits()),
      _enemyBuildingFactory(MakeFactory(services, enemySetup.EnemySpawner(), *_enemyGrid, *_enemyInventory,
                                        *_enemyBuildingRepository)),
      _enemyPlacementSystem(std::make_unique<BuildingPlacementSystem>(
          *_enemyGrid, *_enemyBuildingRepository, *_enemyBuildingFactory, *_enemyHand, buildingDataCollection,
          _enemyInventory.get(), services.unitCardSystem)) {
    BattleClock& clock = services.battle.Clock();
    // The passes work on the opponent's own board and share only the battle's clock with the rest
    // of the fight. They are made last because they refer to the repository, grid, inventory and
    // placement system built above.
    _enemyUpgradeProcessor =
        std::make_unique<BuildingUpgradeProcessor>(*_enemyBuildingRepository, *_enemyGrid, clock);
    _enemyProcessingPhaseBonusProcessor =
        std::make_unique<ProcessingPhaseBonusProcessor>(*_enemyBuildingRepository, *_enemyGrid, clock);
    _enemyNeighbourUnitDevourProcessor =
        std::make_unique<NeighbourUnitDevourProcessor>(*_enemyPlacementSystem, clock);
    _enemyMirrorProcessor = std::make_unique<MirrorBuildingProcessor>(*_enemyBuildingRepository, clock);
    _enemyResourceProcessor =
        std::make_unique<ResourceBuildingProcessor>(*_enemyBuildingRepository, *_enemyInventory, clock);
}

// Defined here because the header only forward-declares the board's classes, and unique_ptr needs
// the complete types to delete them.
ArenaEnemyController::~ArenaEnemyController() = default;

Castle& ArenaEnemyController::EnemyCastle() const {
    return _enemySetup.EnemyCastle();
}

void ArenaEnemyController::Initialize() {
    _enemySetup.EnemySpawner().SetUnitPoolManager(&_enemyUnitPoolManager);
    _sideUnitSpawnProvider.Register(UnitType::ENEMY, _enemyUnitPoolManager, _enemySharedUnitRepository);
    // Keeps a repeated call from adding the repository twice. The strategy is still chosen anew on
    // each call, and recorded again unless it is the override.
    if (!_initialized)
        _towerUpdateIterator.AddRepository(*_enemyBuildingRepository);
    _initialized = true;
    ChooseStrategy();
    if (_activeStrategy != nullptr)
        SplitCards();
}

void ArenaEnemyController::Dispose() {
    // Makes a second call, or one without Initialize, do nothing. Clearing the flag lets a later
    // Initialize add the repository again.
    if (!_initialized)
        return;
    _towerUpdateIterator.RemoveRepository(*_enemyBuildingRepository);
    _initialized = false;
}

void ArenaEnemyController::ChooseStrategy() {
    // Starts from nothing, so a repeated choice can't keep the previous strategy or add its cards
    // to the pools twice.
    _activeStrategy = nullptr;
    _adaptiveStrongCards.clear();
    _adaptiveWeakCards.clear();
    // Returning here skips the recording at the end, so an override doesn't affect which
    // strategies count as recent.
    if (_strategyOverride != nullptr) {
        _activeStrategy = _strategyOverride;
        return;
    }
    // Turns the count of fights into an index: fight 1 reads entry 0. With three entries, fight 4
    // gives index 3 and goes on to the tier's pool, as does a count of 0, which gives -1.
    const int firstFight = _arenaSystem.FightCount() - 1;
    const auto& firstFights = _config.FirstFightStrategies();
    if (firstFight >= 0 && firstFight < static_cast<int>(firstFights.size())) {
        _activeStrategy = firstFights[static_cast<std::size_t>(firstFight)].Get();
        // An empty entry doesn't fall back to the tier's pool; the match goes on without a
        // strategy.
        if (_activeStrategy == nullptr)
            log::Warn(
                "[ArenaEnemyController] The first matches' strategy {} is missing: the opponent plays no "
                "card",
                firstFight + 1);
    } else if (const ArenaTierData* tier = _arenaSystem.CurrentTier(); tier == nullptr) {
        log::Warn("[ArenaEnemyController] No tier for the rating {}: the opponent plays no card",
                  _arenaSystem.Rating());
    } else if (tier->StrategyPool() == nullptr) {
        log::Warn("[ArenaEnemyController] Tier '{}' has no strategy pool: the opponent plays no card",
                  tier->Guid());
    } else {
        _activeStrategy = tier->StrategyPool()->GetRandomStrategy(
            _arenaSystem.IsAfterWin(), _arenaSystem.RecentStrategyNames(), _random);
        if (_activeStrategy == nullptr)
            log::Warn(
                "[ArenaEnemyController] Tier '{}' has no strategy for after a {}: the opponent plays no card",
                tier->Guid(), _arenaSystem.IsAfterWin() ? "win" : "loss");
    }
    // The first matches' strategies are recorded as well as the drawn ones, so the first draws
    // from a pool already know them as recent.
    if (_activeStrategy != nullptr)
        _arenaSystem.AddRecentStrategy(_activeStrategy->Guid());
}

// Needs an active strategy, which Initialize checks. The pools hold plain pointers to the
// strategy's cards, so those must stay alive as long as the pools are used.
void ArenaEnemyController::SplitCards() {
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
            // Towers and the remaining kinds join neither pool, but PriorityCard can still draw
            // them from the strategy's available cards.
            default:
                break;
        }
    }
}

// Returns null for an empty list, which callers pass on as no choice. The index relies on Range
// leaving out its upper end: three cards give 0 to 2. A card listed twice has two chances.
const AddBuildingUpgrade* ArenaEnemyController::Pick(
    const std::vector<const AddBuildingUpgrade*>& cards) const {
    if (cards.empty())
        return nullptr;
    return cards[static_cast<std::size_t>(_random.Range(0, static_cast<int>(cards.size())))];
}

// Compares shares of health, so castles of different size can be set against each other. The
// player at 0.8 and the opponent at 0.5 give 0.3; a negative result means the opponent is
// healthier.
float ArenaEnemyController::CastleGap() const {
    return HealthFraction(_playerCastle) - HealthFraction(_enemySetup.EnemyCastle());
}

const AddBuildingUpgrade* ArenaEnemyController::WeakCard() const {
    const ArenaTierData* tier = _arenaSystem.CurrentTier();
    if (tier == nullptr)
        return nullptr;
    // The draw must fall below the chance: at 0.25 a draw of 0.2 passes and 0.25 doesn't. A chance
    // of 0 never passes for draws from 0 up.
    if (_random.Value() >= tier->GetEnemyWeakCardChance(_arenaWaveSystem.CurrentRound()))
        return nullptr;
    std::vector<const AddBuildingUpgrade*> weak;
    for (const Ref<AddBuildingUpgrade>& card : tier->EnemyWeakCards())
        if (card)
            weak.push_back(card.Get());
    return Pick(weak);
}

const AddBuildingUpgrade* ArenaEnemyController::ForcedCard() const {
    // The position is the number of cards dealt so far, whatever their source. With forced cards A
    // and B, a weak card on the first pick uses up A's place, and the second pick looks at B.
    const auto& forced = _activeStrategy->UpgradesForced();
    if (_totalReceivedCount >= static_cast<int>(forced.size()))
        return nullptr;
    // An empty entry, or an upgrade that isn't a building card, gives null here, and the choice
    // moves on to the adaptive cards.
    return dynamic_cast<const AddBuildingUpgrade*>(
        forced[static_cast<std::size_t>(_totalReceivedCount)].Get());
}

const AddBuildingUpgrade* ArenaEnemyController::AdaptiveCard() const {
    if (_arenaWaveSystem.CurrentRound() >= _activeStrategy->AdaptiveRounds())
        return nullptr;
    // With a gap setting of 0.2, a lead of 0.3 for the player draws from the strong pool and -0.3
    // from the weak one; anything strictly between -0.2 and 0.2 gives null. An empty pool also
    // gives null, leaving the pick to PriorityCard.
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
    // The chance is drawn only when there is a preferred card, so an empty list takes no number
    // from the random stream. Preferred cards needn't be among the available ones.
    if (!priority.empty() && _random.Value() < _activeStrategy->PriorityChance())
        return Pick(priority);
    return Pick(pool);
}

// The order is the precedence: null from one source means the next is asked. Reordering would
// change both which card wins and how many random numbers a pick uses.
const AddBuildingUpgrade* ArenaEnemyController::ChooseCard() const {
    if (const AddBuildingUpgrade* card = WeakCard())
        return card;
    if (const AddBuildingUpgrade* card = ForcedCard())
        return card;
    if (const AddBuildingUpgrade* card = AdaptiveCard())
        return card;
    return PriorityCard();
}

void ArenaEnemyController::ReceiveRandomCard() {
    if (_activeStrategy == nullptr)
        return;
    const AddBuildingUpgrade* card = ChooseCard();
    // Returns before the count goes up, so a pick that yields nothing doesn't use up a forced
    // position.
    if (card == nullptr) {
        log::Warn("[ArenaEnemyController] Strategy '{}' yields no card for this pick",
                  _activeStrategy->Guid());
        return;
    }
    _pendingBuildings.push_back(card);
    ++_totalReceivedCount;
}

void ArenaEnemyController::PreparePendingBuildings() {
    for (const AddBuildingUpgrade* card : _pendingBuildings)
        _enemyHand->AddPendingBuilding(*card);
    // Emptied once the hand has the cards, or the next call would add them again.
    _pendingBuildings.clear();
}

bool ArenaEnemyController::HasExpandableSlots() const {
    return _enemyGrid->LockedSlotsCount() > 0;
}

bool ArenaEnemyController::TryExpandRandomSlot() {
    if (_availableCoins <= 0)
        return false;
    // The slots that can be opened are read as LOCKED_EXPAND while expand mode is on, so the mode
    // has to be switched on before the scan. Both ways out below switch it off again.
    _enemyGrid->ActivateExpandMode();
    std::vector<GridPosition> expandable;
    for (int x = 0; x < BuildingSlotGrid::GRID_SIZE; ++x)
        for (int y = 0; y < BuildingSlotGrid::GRID_SIZE; ++y)
            if (_enemyGrid->GetSlot({x, y}).State() == BuildingSlotState::LOCKED_EXPAND)
                expandable.push_back({x, y});
    if (expandable.empty()) {
        _enemyGrid->DeactivateExpandMode();
        return false;
    }
    const GridPosition chosen =
        expandable[static_cast<std::size_t>(_random.Range(0, static_cast<int>(expandable.size())))];
    _enemyGrid->ExpandSlot(chosen);
    _enemyGrid->DeactivateExpandMode();
    // The coin is spent only on this path; finding no slot to open costs nothing.
    --_availableCoins;
    return true;
}

bool ArenaEnemyController::PlaceNextBuilding() {
    // Holds its own copy of the list, because PlaceBuilding changes the hand while still using the
    // reference to this first card.
    const std::vector<BuildingCard> hand = _enemyHand->GetPendingBuildings();
    if (hand.empty())
        return false;
    PlaceBuilding(hand.front());
    return true;
}

void ArenaEnemyController::PlaceAllPendingBuildings() {
    PreparePendingBuildings();
    // Ends because PlaceBuilding takes the card out of the hand whether or not it found a place.
    while (PlaceNextBuilding()) {
    }
}

void ArenaEnemyController::SpawnAllUnits() {
    _enemySetup.EnemySpawner().SpawnAllUnitsToCapacity();
}

void ArenaEnemyController::PlaceBuilding(const BuildingCard& card) {
    // The placement system plays whichever card is selected, so the selection must come before
    // PlaySelectedCardAt.
    _enemyHand->SelectUpgrade(card);
    std::optional<GridPosition> position;
    const BuildingPlacementConfig* config =
        _activeStrategy ? _activeStrategy->BuildingPlacementConfig() : nullptr;
    // Rules for the card decide alone: if they find no position, there is no fallback to a random
    // slot and the card is dropped. The random choice is for cards without rules, and also serves
    // when there is no strategy or no config.
    if (const BuildingPlacementRules* rules = config ? config->GetRules(&card->UpgradeData()) : nullptr)
        position = BuildingPlacementResolver::FindPosition(*_enemyGrid, *rules);
    else
        position = BuildingPlacementResolver::GetRandomFromList(
            BuildingPlacementResolver::GetAvailablePlacementSlots(*_enemyGrid));
    if (position)
        _enemyPlacementSystem->PlaySelectedCardAt(*position);
    // Reads the hand again after the attempt. A card still there wasn't played and is removed, as
    // otherwise PlaceAllPendingBuildings would try the same first card forever. Cards are shared
    // pointers, so the search matches this very card and not another copy of the same building.
    const std::vector<BuildingCard> left = _enemyHand->GetPendingBuildings();
    if (std::find(left.begin(), left.end(), card) != left.end())
        _enemyHand->RemovePendingBuilding(card);
}

}  // namespace quorvane
