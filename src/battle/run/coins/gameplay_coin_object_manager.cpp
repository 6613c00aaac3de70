/*
 * Each coin goes from the pool into _activeCoinObjects and, when an enemy carries it, into
 * _carriedCoins as well; ReturnToPool or DiscardAllCoins takes it back. _spawnedCoins sums the
 * values of coins on the ground, so a carried coin enters it only when dropped.
 * StartCollectionPhase sends the lying coins off, CollectCoin adds up their values as they arrive,
 * and the phase ends once the collected sum reaches the spawned one. Inject has to run first,
 * since spawning and attaching do nothing without a pool.
 */
#include "battle/run/coins/gameplay_coin_object_manager.h"

#include "battle/run/coins/gameplay_coin_object.h"
#include "battle/run/inventory/gameplay_inventory_system.h"
#include "battle/run/progress/collection_target.h"
#include "battle/run/upgrades/gameplay_config.h"
#include "battle/units/base_unit.h"
#include "engine/content/node_template.h"
#include "engine/gfx/sprite_renderer.h"
#include "engine/platform/uniform_random.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"
#include "engine/widgets/rect_transform.h"

#include <algorithm>

namespace quorvane {

GameplayCoinObjectManager::GameplayCoinObjectManager() = default;
GameplayCoinObjectManager::~GameplayCoinObjectManager() = default;

void GameplayCoinObjectManager::Inject(GameplayInventorySystem& gameplayInventorySystem,
                                       const GameplayConfig& gameplayConfig, Camera* camera) {
    _gameplayInventorySystem = &gameplayInventorySystem;
    _gameplayConfig = &gameplayConfig;
    _camera = camera;
    // A repeated call replaces the pointers above but keeps the existing pool and the coins it has
    // handed out.
    if (!_coinPool)
        _coinPool =
            std::make_unique<ObjectPool<GameplayCoinObject>>([this] { return BuildCoin(); }, InitialPoolSize);
}

GameplayCoinObject* GameplayCoinObjectManager::BuildCoin() {
    if (_coinObjectTemplate == nullptr) {
        Node& node = GetNode().AddChild("Coin");
        node.SetLocalScale(0.4f);
        Node& shadow = node.AddChild("Shadow");
        shadow.SetLocalPosition({0.0f, 0.0f, -0.35f});
        shadow.AddComponent<SpriteRenderer>("props/shadow").SetSortingOrder(4);
        SpriteRenderer& sprite = node.AddComponent<SpriteRenderer>("icons/coin");
        sprite.SetSortingOrder(5);
        GameplayCoinObject& coin = node.AddComponent<GameplayCoinObject>();
        coin.SetParts(&shadow, &sprite);
        return &coin;
    }
    Node& node = Instantiate(*_coinObjectTemplate, GetScene(), &GetNode());
    GameplayCoinObject* coin = node.GetComponent<GameplayCoinObject>();
    // A template without the component gets one added, so the pool's factory does not return null.
    return coin != nullptr ? coin : &node.AddComponent<GameplayCoinObject>();
}

GameplayCoinObject& GameplayCoinObjectManager::CreateCoin(int coinValue) {
    // The pool is used unchecked here, so callers test it first.
    GameplayCoinObject& coin = *_coinPool->GetObject();
    coin.Initialize(coinValue, *this);
    _activeCoinObjects.push_back(&coin);
    return coin;
}

glm::vec3 GameplayCoinObjectManager::RandomOffset() const {
    UniformRandom& random = UniformRandom::Current();
    const float x = random.Range(-_spawnRandomOffsetX, _spawnRandomOffsetX);
    const float z = random.Range(-_spawnRandomOffsetZ, _spawnRandomOffsetZ);
    return {x, 0.0f, z};
}

void GameplayCoinObjectManager::SpawnCoin(const glm::vec3& position, int coinValue) {
    if (!_coinPool)
        return;
    GameplayCoinObject& coin = CreateCoin(coinValue);
    coin.GetNode().SetWorldPosition(position + RandomOffset());
    coin.PlayAppearAnimation();
    // The total counts value, not coins: one coin worth 3 adds 3, to match what CollectCoin adds
    // on its arrival.
    _spawnedCoins += coinValue;
}

void GameplayCoinObjectManager::AttachCoinToUnit(BaseUnit& unit, int coinValue) {
    // The map holds one coin per unit, so a second coin for the same carrier is ignored.
    // _spawnedCoins stays as it is until the coin drops.
    if (!_coinPool || IsCarryingCoin(unit))
        return;
    GameplayCoinObject& coin = CreateCoin(coinValue);
    coin.AttachTo(unit);
    coin.PlayAppearAnimation();
    _carriedCoins[&unit] = &coin;
}

bool GameplayCoinObjectManager::IsCarryingCoin(const BaseUnit& unit) const {
    return _carriedCoins.contains(const_cast<BaseUnit*>(&unit));
}

std::vector<BaseUnit*> GameplayCoinObjectManager::GetCoinCarriers() const {
    std::vector<BaseUnit*> carriers;
    carriers.reserve(_carriedCoins.size());
    for (const auto& [unit, coin] : _carriedCoins)
        carriers.push_back(unit);
    return carriers;
}

void GameplayCoinObjectManager::DropCoinFromUnit(BaseUnit& unit) {
    const auto found = _carriedCoins.find(&unit);
    if (found == _carriedCoins.end())
        return;
    GameplayCoinObject& coin = *found->second;
    _carriedCoins.erase(found);
    coin.Drop(unit.GetNode().WorldPosition() + RandomOffset());
    // From here on the collection phase waits for this coin's value too.
    _spawnedCoins += coin.CoinValue();
}

void GameplayCoinObjectManager::DiscardCoinFromUnit(BaseUnit& unit) {
    const auto found = _carriedCoins.find(&unit);
    if (found == _carriedCoins.end())
        return;
    GameplayCoinObject& coin = *found->second;
    _carriedCoins.erase(found);
    // No total changes, because a carried coin was not yet counted as spawned.
    ReturnToPool(coin);
}

void GameplayCoinObjectManager::DiscardAllCarriedCoins() {
    const OrderedMap<BaseUnit*, GameplayCoinObject*> carried = std::move(_carriedCoins);
    // A moved-from map need not be empty, so it is cleared explicitly before the coins go back.
    _carriedCoins.clear();
    for (const auto& [unit, coin] : carried)
        ReturnToPool(*coin);
}

void GameplayCoinObjectManager::StartCollectionPhase() {
    _collectedCoins = 0;
    // With nothing to wait for, no coin would arrive to end the phase, so the event is raised
    // here.
    if (_spawnedCoins == 0) {
        OnAllCoinsCollected();
        return;
    }
    const glm::vec3 target = GetPositionFromScreen(_camera, _collectionTarget);
    // Carried coins stay with their carriers; the next wave's start discards them.
    std::vector<GameplayCoinObject*> lying;
    // The lying coins are gathered before any is started, because ReturnToPool erases from
    // _activeCoinObjects and would upset a loop running over it.
    for (GameplayCoinObject* coin : _activeCoinObjects)
        if (coin->Carrier() == nullptr)
            lying.push_back(coin);
    for (GameplayCoinObject* coin : lying)
        coin->StartCollection(target);
}

void GameplayCoinObjectManager::CollectCoin(int coinValue) {
    if (_gameplayInventorySystem != nullptr && _gameplayConfig != nullptr &&
        _gameplayConfig->GameplayCurrencyItem() != nullptr)
        _gameplayInventorySystem->AddAmount(_gameplayConfig->GameplayCurrencyItem()->Guid(), coinValue);
    _collectedCoins += coinValue;
    PulseCounter();
    // Coins worth 1, 1 and 3 make a spawned total of 5; the arrivals bring the sum to 1, 2 and 5,
    // and only the third completes the phase.
    if (_collectedCoins >= _spawnedCoins)
        CompleteCollection();
}

void GameplayCoinObjectManager::CompleteCollection() {
    // Cleared before the event, so its handlers already see HasCoinsToCollect as false.
    // _collectedCoins keeps its sum until the next phase starts.
    _spawnedCoins = 0;
    OnAllCoinsCollected();
}

void GameplayCoinObjectManager::PulseCounter() {
    // Coins arriving during a running pulse neither restart it nor raise OnCoinRewardAdded; their
    // value has been added by then.
    if (_scaleTween.IsPlaying())
        return;
    OnCoinRewardAdded();
    _scaleTween.Kill();
    TweenRunner* tweens = GetScene().Service<TweenRunner>();
    if (tweens == nullptr || _collectionTarget == nullptr)
        return;
    // Two yoyo loops of 0.1 each grow the counter to 1.1 and bring it back to its starting scale.
    _scaleTween = tweens->Scale(_collectionTarget->GetNode(), 1.1f, 0.1f)
                      .SetEase(Ease::OutQuad)
                      .SetLoops(2, LoopType::Yoyo);
}

void GameplayCoinObjectManager::ReturnToPool(GameplayCoinObject& coin) {
    // Only the active list is searched. A carried coin's map entry has to be erased by the caller,
    // or the map would keep pointing at a pooled coin.
    if (auto found = std::find(_activeCoinObjects.begin(), _activeCoinObjects.end(), &coin);
        found != _activeCoinObjects.end())
        _activeCoinObjects.erase(found);
    if (_coinPool)
        _coinPool->ReleaseObject(&coin);
}

// Ends the round's coins without raising OnAllCoinsCollected. Both totals go to zero, since no
// discarded coin will arrive to settle them.
void GameplayCoinObjectManager::DiscardAllCoins() {
    const std::vector<GameplayCoinObject*> active = std::move(_activeCoinObjects);
    _activeCoinObjects.clear();
    for (auto it = active.rbegin(); it != active.rend(); ++it)
        _coinPool->ReleaseObject(*it);
    _carriedCoins.clear();
    _spawnedCoins = 0;
    _collectedCoins = 0;
}

void GameplayCoinObjectManager::OnDestroyed() {
    _scaleTween.Kill();
}

}  // namespace quorvane
