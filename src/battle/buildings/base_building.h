#pragma once
// Every building on a board, the castle included: a scene component that joins the building's card, its
// runtime record and its hit points, can be hit like any target, and offers the hooks through which the
// board talks to every kind (display state, placement, level-up, held units, the placement look). The
// kinds derive from it and call each base hook first.
//
// A building whose hit points run out in a fight is destroyed: hidden (the castle stays visible), out of
// reach of hits and targeting, but still on its slot and in the board's repositories until the run
// restores it. Only card play takes a building off the board.

#include "battle/buildings/build_health_points.h"
#include "battle/buildings/building_runtime.h"
#include "battle/buildings/building_state.h"
#include "battle/combat/damageable.h"
#include "battle/trackers/tracked_buildings.h"
#include "core/sound/sound_data.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"

#include <boost/describe/class.hpp>

#include <memory>
#include <optional>
#include <vector>

namespace quorvane {

class BaseBuildingData;
class BuildingRepository;
class BuildingSlot;
class BuildingSlotGrid;
class GameplayInventorySystem;
class IBuildingHealthIndicator;
class IBuildingLevelIndicator;
class IBuildingStatChangeDisplay;
class IDamageNumbers;
class Skin2D;

class BaseBuilding : public Component, public IDamageable, public ITrackedBuilding {
  public:
    static constexpr float SpawnAnimationDuration = 0.4f;
    static constexpr float PopScale = 1.15f;
    static constexpr float PopDuration = 0.25f;
    // The child the spawn and pop tweens scale, when the template has one.
    static constexpr const char* SpawnAnimationNodeName = "Spawn";

    BaseBuilding();
    ~BaseBuilding() override;

    void OnCreated() override;
    void OnEnabled() override;
    // The destruction hook: the runtime's trackers unsubscribe.
    void OnDestroyed() override;

    // Called once by the kind's own construction right after the factory cloned the template.
    void Construct(const BaseBuildingData& data, std::unique_ptr<BuildingRuntime> runtime);
    // The castle's form: the runtime's HP base is set to the override first.
    void Construct(const BaseBuildingData& data, std::unique_ptr<BuildingRuntime> runtime,
                   float overrideHealthPoints);
    void SetGameplayInventorySystem(GameplayInventorySystem* inventory) {
        _gameplayInventorySystem = inventory;
    }
    void SetBuildingRepository(BuildingRepository* repository) { _buildingRepository = repository; }
    void SetBuildingSlotGrid(BuildingSlotGrid* grid) { _buildingSlotGrid = grid; }
    // Every accepted hit shows as a floating number there, for the building's life.
    void ShowHitsOn(IDamageNumbers& damageNumbers);
    // Hands the building to its stat-change display; the kinds that show stat changes call it.
    void InitializeStatChangeDisplay();
    void SetHealthIndicatorEnabled(bool enabled);
    // Only for upgradeable cards.
    void SetLevelIndicatorVisible(bool visible);
    // Brings a destroyed building back at full health; does nothing to a living one.
    void Restore();
    void ShowPopAnimation();
    // The death routine the hit points call.
    void DestroyBuilding();
    void TestDestroyBuilding() { DestroyBuilding(); }
    // Finds the views and the skin below the building; Construct does it for what the template left unset.
    // Called again once the views factory has added the template's views.
    virtual void LinkUIComponents();

    // The hooks of the kinds.
    virtual void SetBuildingState(BuildingState state);
    virtual void OnBuildingPlaced(BuildingSlot& slot, bool isRestore);
    virtual void IncreaseLevel();
    virtual bool HasSpawnableUnits() const { return false; }
    virtual void DespawnUnits() {}
    // Towers and ability-cast buildings restart their main ability's cooldown at a full period.
    virtual void ResetAbilityCooldown() {}
    virtual void UpdateSkinForPlacement(const BaseBuildingData& selectedBuildingData, bool isInteractable,
                                        int emptyNeighborCount);
    virtual void SetSkinActiveState(bool isActive);
    // False when the card needs an empty neighbour to act and there is none, else whether it would act.
    bool CanBeAffectedByPlacement(const BaseBuildingData& selectedBuildingData, int emptyNeighborCount);

    // IDamageable.
    Event<>& OnDied() override { return _onDied; }
    void TakeDamage(Damage& damage) override;
    Node& GetTransform() override { return GetNode(); }
    glm::vec3 GetDamagePosition(const glm::vec3& sourcePosition) override;
    bool CanTakeDamage() const override { return !_isDestroyed && !_healthPoints.IsDead(); }
    bool CanBeTargeted() const override;
    IDamageable* LastDamageSource() const override { return nullptr; }
    const Trackable& Lifetime() const override { return *this; }

    // ITrackedBuilding.
    const BaseBuildingData& BuildingData() const override { return *_buildingData; }
    IDamageable& Damageable() override { return *this; }
    Event<Damage&>& OnDamageReceived() override { return _healthPoints.OnDamageReceived; }

    // Subscribed by the repository while the building is listed; nothing raises it.
    Event<BaseBuilding&> OnBeforeDestroy;
    Event<BuildingState> OnBuildingStateChanged;

    bool IsConstructed() const { return _buildingData != nullptr; }
    BuildingRuntime& Runtime() const { return *_buildingRuntime; }
    BuildHealthPoints& HealthPoints() { return _healthPoints; }
    const BuildHealthPoints& HealthPoints() const { return _healthPoints; }
    BuildingSlot* Slot() const { return _buildingSlot; }
    Skin2D* Skin() const { return _skin; }
    BuildingRepository* OwnBuildingRepository() const { return _buildingRepository; }
    BuildingSlotGrid* SlotGrid() const { return _buildingSlotGrid; }
    GameplayInventorySystem* InventorySystem() const { return _gameplayInventorySystem; }
    IBuildingStatChangeDisplay* StatChangeDisplay() const { return _statChangeDisplay; }
    bool IsDestroyed() const { return _isDestroyed; }
    bool KeepActiveOnDestroy() const { return _keepActiveOnDestroy; }
    void SetKeepActiveOnDestroy(bool keep) { _keepActiveOnDestroy = keep; }

  protected:
    void PlaySpawnSound();

  private:
    void PlaySpawnAnimation();

    IBuildingHealthIndicator* _healthPointIndicator = nullptr;
    IBuildingLevelIndicator* _levelIndicator = nullptr;
    IBuildingStatChangeDisplay* _statChangeDisplay = nullptr;
    Skin2D* _skin = nullptr;
    Node* _spawnAnimationTransform = nullptr;
    std::optional<SoundData> _spawnSound;
    Event<> _onDied;
    BuildingSlot* _buildingSlot = nullptr;
    GameplayInventorySystem* _gameplayInventorySystem = nullptr;
    BuildingRepository* _buildingRepository = nullptr;
    BuildingSlotGrid* _buildingSlotGrid = nullptr;
    const BaseBuildingData* _buildingData = nullptr;
    std::unique_ptr<BuildingRuntime> _buildingRuntime;
    BuildHealthPoints _healthPoints;
    bool _isDestroyed = false;
    bool _keepActiveOnDestroy = false;
    Connection _maxHealthChanged;
    Connection _damageNumbers;
    BOOST_DESCRIBE_CLASS(BaseBuilding, (Component), (), (), (_spawnSound))
};

// Whether placing the card would change the standing building, by the card's class; false for a card
// that acts on nothing that stands.
bool CanAffectBuilding(const BaseBuildingData& card, BaseBuilding& building);

}  // namespace quorvane
