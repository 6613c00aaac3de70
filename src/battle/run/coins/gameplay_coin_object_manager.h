#pragma once
// The run's coins on the field: a pool of them (20 made up front, more when it runs dry), the ones carried
// by enemies, the ones lying on the ground since the last collection, and the collection phase after each
// wave that flies the lying ones to the currency counter and adds each coin's value to the run's currency
// item as it arrives. Carried coins are not collected; only dropped and made-up coins count. The phase
// reports OnAllCoinsCollected once, when the last coin has arrived, or at once when none lies there.

#include "core/pools/object_pool.h"
#include "engine/base/event.h"
#include "engine/base/ordered_map.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace quorvane {

class BaseUnit;
class Camera;
class GameplayCoinObject;
class GameplayConfig;
class GameplayInventorySystem;
class RectTransform;
struct NodeTemplate;

class GameplayCoinObjectManager : public Component {
  public:
    static constexpr int InitialPoolSize = 20;

    GameplayCoinObjectManager();
    ~GameplayCoinObjectManager() override;

    // Authored parts: the counter coins fly to and pulse, and the coin's template (a bare coin when none).
    void SetCollectionTarget(RectTransform* target) { _collectionTarget = target; }
    void SetTemplate(const NodeTemplate* coinObjectTemplate) { _coinObjectTemplate = coinObjectTemplate; }
    // Makes the pool; once, when the scene is built.
    void Inject(GameplayInventorySystem& gameplayInventorySystem, const GameplayConfig& gameplayConfig,
                Camera* camera);

    Event<> OnAllCoinsCollected;
    Event<> OnCoinRewardAdded;

    // A coin lying on the ground near the position.
    void SpawnCoin(const glm::vec3& position, int coinValue);
    void AttachCoinToUnit(BaseUnit& unit, int coinValue);
    bool IsCarryingCoin(const BaseUnit& unit) const;
    int CarriedCoinCount() const { return static_cast<int>(_carriedCoins.size()); }
    // A new list, in the order the coins were attached.
    std::vector<BaseUnit*> GetCoinCarriers() const;
    void DropCoinFromUnit(BaseUnit& unit);
    void DiscardCoinFromUnit(BaseUnit& unit);
    void DiscardAllCarriedCoins();

    void StartCollectionPhase();
    bool HasCoinsToCollect() const { return _spawnedCoins > 0; }
    // An arriving coin.
    void CollectCoin(int coinValue);
    void ReturnToPool(GameplayCoinObject& coin);
    // The revive flow drops every coin on the field.
    void DiscardAllCoins();
    void CompleteCollection();

    const std::vector<GameplayCoinObject*>& ActiveCoinObjects() const { return _activeCoinObjects; }
    std::int32_t SpawnedCoins() const { return _spawnedCoins; }
    std::int32_t CollectedCoins() const { return _collectedCoins; }

    void OnDestroyed() override;

  private:
    GameplayCoinObject* BuildCoin();
    GameplayCoinObject& CreateCoin(int coinValue);
    glm::vec3 RandomOffset() const;
    void PulseCounter();

    RectTransform* _collectionTarget = nullptr;
    const NodeTemplate* _coinObjectTemplate = nullptr;
    float _spawnRandomOffsetX = 0.5f;
    float _spawnRandomOffsetZ = 0.5f;
    std::vector<GameplayCoinObject*> _activeCoinObjects;
    OrderedMap<BaseUnit*, GameplayCoinObject*> _carriedCoins;
    std::unique_ptr<ObjectPool<GameplayCoinObject>> _coinPool;
    GameplayInventorySystem* _gameplayInventorySystem = nullptr;
    const GameplayConfig* _gameplayConfig = nullptr;
    Camera* _camera = nullptr;
    TweenHandle _scaleTween;
    std::int32_t _spawnedCoins = 0;
    std::int32_t _collectedCoins = 0;
};

}  // namespace quorvane
