#pragma once
// The badges of the card screens. The combined badges sit on the menu's tab and buttons and show a mark
// while any of their alerts is set; they listen only while shown and look again when shown, so a badge
// hidden while an alert changed is right as soon as it returns. The item badges sit on one card's tile
// and follow that card from the moment the tile is bound to it.

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "meta/cards/hero_alert_systems.h"
#include "meta/cards/unit_card_alert_systems.h"
#include "ui/cards/ui_base_collectible_inventory_element.h"

namespace quorvane {

class Node;

// Whether some hero in a slot brings an unlocked card that can be levelled now.
bool IsDeployedCardUpgradable(const HeroSystem& heroSystem, const UnitCardSystem& unitCardSystem);

// Shows its mark while any of its conditions holds, rechecked on each of its events.
class UICombinedAlert : public Component {
  public:
    void OnEnabled() override;
    void OnDisabled() override { _connections.Clear(); }
    bool IsShown() const;

  protected:
    explicit UICombinedAlert(Node& upgradeAlert) : _upgradeAlert(upgradeAlert) {}
    virtual void Watch(Connections& connections) = 0;
    virtual bool Compute() const = 0;
    void Refresh();

  private:
    Node& _upgradeAlert;
    Connections _connections;
};

class UIHeroCombinedAlert final : public UICombinedAlert {
  public:
    UIHeroCombinedAlert(Node& upgradeAlert, HeroUpgradeAlertSystem& heroUpgradeAlertSystem,
                        HeroSelectionAlertSystem& heroSelectionAlertSystem,
                        HeroNewAlertSystem& heroNewAlertSystem)
        : UICombinedAlert(upgradeAlert),
          _heroUpgradeAlertSystem(heroUpgradeAlertSystem),
          _heroSelectionAlertSystem(heroSelectionAlertSystem),
          _heroNewAlertSystem(heroNewAlertSystem) {}

  protected:
    void Watch(Connections& connections) override;
    bool Compute() const override;

  private:
    HeroUpgradeAlertSystem& _heroUpgradeAlertSystem;
    HeroSelectionAlertSystem& _heroSelectionAlertSystem;
    HeroNewAlertSystem& _heroNewAlertSystem;
};

struct CardAlertSystems {
    HeroUpgradeAlertSystem& heroUpgradeAlertSystem;
    HeroSelectionAlertSystem& heroSelectionAlertSystem;
    HeroNewAlertSystem& heroNewAlertSystem;
    UnitCardUpgradeAlertSystem& unitCardUpgradeAlertSystem;
    UnitCardNewAlertSystem& unitCardNewAlertSystem;
};

class UINavigationCombinedAlert final : public UICombinedAlert {
  public:
    UINavigationCombinedAlert(Node& upgradeAlert, CardAlertSystems systems)
        : UICombinedAlert(upgradeAlert), _systems(systems) {}

  protected:
    void Watch(Connections& connections) override;
    bool Compute() const override;

  private:
    CardAlertSystems _systems;
};

// The hero page's own badge: a card counts only while its hero stands in a slot.
class UIHeroNavigationCombinedAlert final : public UICombinedAlert {
  public:
    UIHeroNavigationCombinedAlert(Node& upgradeAlert, CardAlertSystems systems, HeroSystem& heroSystem,
                                  UnitCardSystem& unitCardSystem)
        : UICombinedAlert(upgradeAlert),
          _systems(systems),
          _heroSystem(heroSystem),
          _unitCardSystem(unitCardSystem) {}

  protected:
    void Watch(Connections& connections) override;
    bool Compute() const override;

  private:
    CardAlertSystems _systems;
    HeroSystem& _heroSystem;
    UnitCardSystem& _unitCardSystem;
};

class UIUnitCardCombinedAlert final : public UICombinedAlert {
  public:
    UIUnitCardCombinedAlert(Node& upgradeAlert, UnitCardUpgradeAlertSystem& unitCardUpgradeAlertSystem,
                            UnitCardNewAlertSystem& unitCardNewAlertSystem, HeroSystem& heroSystem,
                            UnitCardSystem& unitCardSystem)
        : UICombinedAlert(upgradeAlert),
          _unitCardUpgradeAlertSystem(unitCardUpgradeAlertSystem),
          _unitCardNewAlertSystem(unitCardNewAlertSystem),
          _heroSystem(heroSystem),
          _unitCardSystem(unitCardSystem) {}

  protected:
    void Watch(Connections& connections) override;
    bool Compute() const override;

  private:
    UnitCardUpgradeAlertSystem& _unitCardUpgradeAlertSystem;
    UnitCardNewAlertSystem& _unitCardNewAlertSystem;
    HeroSystem& _heroSystem;
    UnitCardSystem& _unitCardSystem;
};

class UINavigationUnitCardAlert final : public UICombinedAlert {
  public:
    UINavigationUnitCardAlert(Node& upgradeAlert, UnitCardUpgradeAlertSystem& unitCardUpgradeAlertSystem)
        : UICombinedAlert(upgradeAlert), _unitCardUpgradeAlertSystem(unitCardUpgradeAlertSystem) {}

  protected:
    void Watch(Connections& connections) override;
    bool Compute() const override { return _unitCardUpgradeAlertSystem.AlertUpgrade(); }

  private:
    UnitCardUpgradeAlertSystem& _unitCardUpgradeAlertSystem;
};

// A tile's mark while its card can be levelled now. It hears of its card from its creation on, since a
// list may bind its tiles while they are still hidden.
template <class TItem, class TData>
class UIBaseCollectibleItemUpgradeAlert final : public Component {
  public:
    UIBaseCollectibleItemUpgradeAlert(UIBaseCollectibleInventoryElement<TItem, TData>& collectibleElement,
                                      Node& alertMark)
        : _alertMark(alertMark) {
        _constructed = collectibleElement.OnConstructed.Connect([this](TItem& item) { Construct(item); });
    }

    void OnDestroyed() override { Unsubscribe(); }

  private:
    void Construct(TItem& item) {
        _alertChanged = item.OnAlertUpgradeChanged.Connect([this](bool set) { RefreshAlert(set); });
        RefreshAlert(item.AlertUpgrade());
    }
    void RefreshAlert(bool isShown) { _alertMark.SetActive(isShown); }
    void Unsubscribe() {
        _constructed.Disconnect();
        _alertChanged.Disconnect();
    }

    Node& _alertMark;
    Connection _constructed, _alertChanged;
};

using UIHeroItemUpgradeAlert = UIBaseCollectibleItemUpgradeAlert<HeroItem, HeroItemData>;
using UIUnitCardItemUpgradeAlert = UIBaseCollectibleItemUpgradeAlert<UnitCardItem, UnitCardItemData>;

// A hero tile's mark while the hero is offered for a free slot.
class UIHeroItemSelectionAlert final : public Component {
  public:
    UIHeroItemSelectionAlert(UIBaseCollectibleInventoryElement<HeroItem, HeroItemData>& heroInventoryElement,
                             Node& alertMark);
    void OnDestroyed() override { _connections.Clear(); }

  private:
    Node& _alertMark;
    HeroItem* _heroItem = nullptr;
    Connections _connections;
};

}  // namespace quorvane
