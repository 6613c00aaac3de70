#pragma once
// The economy simulator's collection pages: the unit cards, heroes, talents and equipment the simulated
// player held after every recorded attempt, one column per snapshot lined up with the timeline. Unit cards
// and talents are ordered by the attempt that first unlocked them (then by list order), heroes by the hero
// collection. The card and talent pages arrange their columns once and then switch their layout groups off,
// since a long run has hundreds of columns of dozens of items.

#include "defs/items/rarity.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"

#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace quorvane {

class EquipmentItemSnapshot;
class EquipmentTypeData;
class GameSimulationSystem;
class HeroConfig;
class HeroItem;
class Image;
class Node;
class SimulationSnapshot;
class TalentItemSnapshot;
class Text;
class UnitCardItem;
struct SpriteName;

// The three card backgrounds of the items, by rarity.
struct SimulationCardSprites {
    std::string commonCard, rareCard, epicCard;
    // EPIC and RARE have their own; every other rarity takes the common one.
    const std::string& GetCardSprite(RarityType rarityType) const;
};

class UISimulationHeroUpgradeItem : public Component {
  public:
    UISimulationHeroUpgradeItem(Image& backgroundImage, Image& itemImage, Text& levelValue,
                                SimulationCardSprites cards)
        : _backgroundImage(backgroundImage),
          _itemImage(itemImage),
          _levelValue(levelValue),
          _cards(std::move(cards)) {}

    // "Lvl.{levelIndex + 1}" on the rarity's card.
    void Construct(const SpriteName& icon, int levelIndex, RarityType rarityType);
    const std::string& GetCardSprite(RarityType rarityType) const { return _cards.GetCardSprite(rarityType); }
    const Text& LevelValue() const { return _levelValue; }
    const Image& Background() const { return _backgroundImage; }

  protected:
    Image& _backgroundImage;
    Image& _itemImage;
    Text& _levelValue;
    SimulationCardSprites _cards;
};

class UISimulationTalentItem : public Component {
  public:
    UISimulationTalentItem(Image& backgroundImage, Image& iconImage, Text& levelText,
                           SimulationCardSprites cards)
        : _backgroundImage(backgroundImage),
          _iconImage(iconImage),
          _levelText(levelText),
          _cards(std::move(cards)) {}

    // "Lv. {LevelIndex + 1}"
    void Construct(const TalentItemSnapshot& talentSnapshot);
    const std::string& GetCardSprite(RarityType rarityType) const { return _cards.GetCardSprite(rarityType); }
    const Text& LevelText() const { return _levelText; }

  private:
    Image& _backgroundImage;
    Image& _iconImage;
    Text& _levelText;
    SimulationCardSprites _cards;
};

class UISimulationEquipmentSlot : public Component {
  public:
    struct Parts {
        Node& equippedContainer;
        Image& frame;
        Image& itemImage;
        Image& typeFrame;
        Image& typeImage;
        Text& levelValue;
    };
    explicit UISimulationEquipmentSlot(Parts parts) : _parts(parts) {}

    // Nothing for no entry; an equipped item shows its rarity's frame, icon, type mark and "Lvl.{Level + 1}".
    void Construct(const EquipmentItemSnapshot* equipmentItemSnapshot, const RarityConfig& rarityConfig);
    const Parts& GetParts() const { return _parts; }

  private:
    Parts _parts;
};

using UISimulationHeroUpgradeItemTemplate = std::function<UISimulationHeroUpgradeItem&(Node& parent)>;
using UISimulationTalentItemTemplate = std::function<UISimulationTalentItem&(Node& parent)>;

// Columns.

using SimulationItemOrder = std::map<std::string, int>;

class UISimulationUnitCardUpgradeSnapshot : public Component {
  public:
    UISimulationUnitCardUpgradeSnapshot(Node& snapshotContainer, Text& averageLevelText,
                                        UISimulationHeroUpgradeItemTemplate unitCardItemTemplate)
        : _snapshotContainer(snapshotContainer),
          _averageLevelText(averageLevelText),
          _unitCardItemTemplate(std::move(unitCardItemTemplate)) {}

    // The unlocked cards by first unlock, and "Avg.{mean level index:F1}".
    void Construct(const SimulationSnapshot& simulationSnapshot, const SimulationItemOrder& cardOrder);
    static std::vector<const UnitCardItem*> CollectUnlockedCards(
        const std::vector<std::shared_ptr<UnitCardItem>>& unitCardItems);
    // int's largest for a card without a place, so it goes last.
    static int GetOrder(const UnitCardItem& card, const SimulationItemOrder& cardOrder);

    const Text& AverageLevelText() const { return _averageLevelText; }
    const std::vector<UISimulationHeroUpgradeItem*>& Items() const { return _items; }

  private:
    Node& _snapshotContainer;
    Text& _averageLevelText;
    UISimulationHeroUpgradeItemTemplate _unitCardItemTemplate;
    std::vector<UISimulationHeroUpgradeItem*> _items;
};

class UISimulationHeroUpgradeSnapshot : public Component {
  public:
    UISimulationHeroUpgradeSnapshot(Node& snapshotContainer, Text& unitsUpgradePowerText,
                                    UISimulationHeroUpgradeItemTemplate uiSimulationHeroUpgradeTemplate)
        : _snapshotContainer(snapshotContainer),
          _unitsUpgradePowerText(unitsUpgradePowerText),
          _uiSimulationHeroUpgradeTemplate(std::move(uiSimulationHeroUpgradeTemplate)) {}

    // The unlocked heroes in the collection's order, and "{UnitsUpgradePower}%".
    void Construct(const SimulationSnapshot& simulationSnapshot, const HeroConfig& heroConfig);
    // A later entry of a guid replaces an earlier one.
    static std::map<std::string, const HeroItem*> BuildHeroesByGuid(
        const std::vector<std::shared_ptr<HeroItem>>& heroItems);

    const Text& UnitsUpgradePowerText() const { return _unitsUpgradePowerText; }
    const std::vector<UISimulationHeroUpgradeItem*>& Items() const { return _items; }

  private:
    Node& _snapshotContainer;
    Text& _unitsUpgradePowerText;
    UISimulationHeroUpgradeItemTemplate _uiSimulationHeroUpgradeTemplate;
    std::vector<UISimulationHeroUpgradeItem*> _items;
};

class UISimulationTalentCollectionSnapshot : public Component {
  public:
    UISimulationTalentCollectionSnapshot(Node& snapshotContainer,
                                         UISimulationTalentItemTemplate uiSimulationTalentItemTemplate)
        : _snapshotContainer(snapshotContainer),
          _uiSimulationTalentItemTemplate(std::move(uiSimulationTalentItemTemplate)) {}

    void Construct(const SimulationSnapshot& simulationSnapshot, const SimulationItemOrder& talentOrder);
    static std::vector<const TalentItemSnapshot*> CollectUnlockedTalents(
        const std::vector<TalentItemSnapshot>& talents);
    static int GetOrder(const TalentItemSnapshot& talent, const SimulationItemOrder& talentOrder);

    const std::vector<UISimulationTalentItem*>& Items() const { return _items; }

  private:
    Node& _snapshotContainer;
    UISimulationTalentItemTemplate _uiSimulationTalentItemTemplate;
    std::vector<UISimulationTalentItem*> _items;
};

class UISimulationEquipmentElement : public Component {
  public:
    UISimulationEquipmentElement(std::map<const EquipmentTypeData*, UISimulationEquipmentSlot*> slotByType,
                                 Text& equipmentCoefficientText)
        : _slotByType(std::move(slotByType)), _equipmentCoefficientText(equipmentCoefficientText) {}

    void Construct(const SimulationSnapshot& simulationSnapshot, const RarityConfig& rarityConfig);
    // The sum of (rarity + 1) over the equipped items, over the six slots, with one decimal.
    void UpdateEquipmentCoefficient(const SimulationSnapshot& simulationSnapshot);
    const Text& EquipmentCoefficientText() const { return _equipmentCoefficientText; }

  private:
    std::map<const EquipmentTypeData*, UISimulationEquipmentSlot*> _slotByType;
    Text& _equipmentCoefficientText;
};

using UISimulationUnitCardSnapshotTemplate =
    std::function<UISimulationUnitCardUpgradeSnapshot&(Node& parent)>;
using UISimulationHeroSnapshotTemplate = std::function<UISimulationHeroUpgradeSnapshot&(Node& parent)>;
using UISimulationTalentSnapshotTemplate = std::function<UISimulationTalentCollectionSnapshot&(Node& parent)>;
using UISimulationEquipmentElementTemplate = std::function<UISimulationEquipmentElement&(Node& parent)>;

// Page views.

// What the four pages share: drawing when the simulation has finished, and again on every later finish
// while enabled; every draw replaces all columns.
class UISimulationCollectionPageView : public Component {
  public:
    UISimulationCollectionPageView(Node& graphContainer, GameSimulationSystem& gameSimulationSystem)
        : _graphContainer(graphContainer), _gameSimulationSystem(gameSimulationSystem) {}

    void Start() override;
    void OnEnabled() override;
    void OnDisabled() override { _finished.Disconnect(); }
    void DrawAllElements();

  protected:
    virtual void AddElements(const std::vector<SimulationSnapshot>& snapshots) = 0;

    Node& _graphContainer;
    GameSimulationSystem& _gameSimulationSystem;

  private:
    Connection _finished;
};

// The card and talent pages' layout freezing.
class UISimulationFrozenLayoutPageView : public UISimulationCollectionPageView {
  public:
    UISimulationFrozenLayoutPageView(Node& layoutRoot, Node& graphContainer,
                                     GameSimulationSystem& gameSimulationSystem)
        : UISimulationCollectionPageView(graphContainer, gameSimulationSystem), _layoutRoot(layoutRoot) {}

    // Every layout group under the root, inactive ones too.
    void SetLayoutGroupsEnabled(bool isEnabled);
    // Waits one frame for the layout to arrange the columns, then switches the groups off.
    void DisableLayoutGroupsNextFrame() { _framesUntilFrozen = 2; }
    void Update(float) override;

  protected:
    Node& _layoutRoot;

  private:
    int _framesUntilFrozen = 0;
};

class UISimulationUnitCardGraphView : public UISimulationFrozenLayoutPageView {
  public:
    UISimulationUnitCardGraphView(Node& layoutRoot, Node& graphContainer,
                                  UISimulationUnitCardSnapshotTemplate snapshotTemplate,
                                  GameSimulationSystem& gameSimulationSystem)
        : UISimulationFrozenLayoutPageView(layoutRoot, graphContainer, gameSimulationSystem),
          _snapshotTemplate(std::move(snapshotTemplate)) {}

    static SimulationItemOrder BuildCardOrder(const std::vector<SimulationSnapshot>& snapshots);

  protected:
    void AddElements(const std::vector<SimulationSnapshot>& snapshots) override;

  private:
    UISimulationUnitCardSnapshotTemplate _snapshotTemplate;
};

class UISimulationHeroGraphView : public UISimulationCollectionPageView {
  public:
    UISimulationHeroGraphView(Node& graphContainer, UISimulationHeroSnapshotTemplate uiSimulationHeroTemplate,
                              GameSimulationSystem& gameSimulationSystem, const HeroConfig& heroConfig)
        : UISimulationCollectionPageView(graphContainer, gameSimulationSystem),
          _uiSimulationHeroTemplate(std::move(uiSimulationHeroTemplate)),
          _heroConfig(heroConfig) {}

    void AddElement(const SimulationSnapshot& simulationSnapshot);

  protected:
    void AddElements(const std::vector<SimulationSnapshot>& snapshots) override;

  private:
    UISimulationHeroSnapshotTemplate _uiSimulationHeroTemplate;
    const HeroConfig& _heroConfig;
};

class UISimulationTalentCollectionGraphView : public UISimulationFrozenLayoutPageView {
  public:
    UISimulationTalentCollectionGraphView(
        Node& layoutRoot, Node& graphContainer,
        UISimulationTalentSnapshotTemplate uiSimulationTalentCollectionSnapshotTemplate,
        GameSimulationSystem& gameSimulationSystem)
        : UISimulationFrozenLayoutPageView(layoutRoot, graphContainer, gameSimulationSystem),
          _uiSimulationTalentCollectionSnapshotTemplate(
              std::move(uiSimulationTalentCollectionSnapshotTemplate)) {}

    static SimulationItemOrder BuildTalentOrder(const std::vector<SimulationSnapshot>& snapshots);

  protected:
    void AddElements(const std::vector<SimulationSnapshot>& snapshots) override;

  private:
    UISimulationTalentSnapshotTemplate _uiSimulationTalentCollectionSnapshotTemplate;
};

class UISimulationEquipmentGraphView : public UISimulationCollectionPageView {
  public:
    UISimulationEquipmentGraphView(UISimulationEquipmentElementTemplate uiSimulationEquipmentTemplate,
                                   Node& graphContainer, GameSimulationSystem& gameSimulationSystem,
                                   const RarityConfig& rarityConfig)
        : UISimulationCollectionPageView(graphContainer, gameSimulationSystem),
          _uiSimulationEquipmentTemplate(std::move(uiSimulationEquipmentTemplate)),
          _rarityConfig(rarityConfig) {}

    void AddElement(const SimulationSnapshot& simulationSnapshot);

  protected:
    void AddElements(const std::vector<SimulationSnapshot>& snapshots) override;

  private:
    UISimulationEquipmentElementTemplate _uiSimulationEquipmentTemplate;
    const RarityConfig& _rarityConfig;
};

}  // namespace quorvane
