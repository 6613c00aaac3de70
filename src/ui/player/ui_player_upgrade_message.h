#pragma once
// The small message over a step of the upgrade track: what the step grants and, for the next step once
// its level is reached, the buy button with its price, red while the player cannot pay it. A tap on the
// button while it cannot buy says why; a tap that buys hides the message.

#include "engine/base/event.h"
#include "engine/scene/component.h"

#include <functional>
#include <string>

namespace quorvane {

class Image;
class Node;
class PlayerLevelSystem;
class PlayerUpgradeData;
class PlayerUpgradesSystem;
class RectTransform;
class Text;
class UIButtonClick;

class UIPlayerUpgradeMessage : public Component {
  public:
    static constexpr const char* kCannotBuy = "Not enough to buy this upgrade yet";
    static constexpr const char* kBought = "Owned";

    using Describe = std::function<std::string(const std::string& modifierGuid)>;

    struct Parts {
        RectTransform& bubble;  // what moves to the step
        UIButtonClick& upgradeButton;
        Image& priceIcon;
        Text& priceText;
        Text& descriptionText;
        Text* requirementText = nullptr;  // why there is no button: bought, or the level it waits for
    };

    UIPlayerUpgradeMessage(Parts parts, PlayerUpgradesSystem& upgrades, const PlayerLevelSystem& level,
                           Describe describe)
        : _parts(parts), _upgrades(upgrades), _level(level), _describe(std::move(describe)) {}

    void ShowMessage(int index, const PlayerUpgradeData& data, RectTransform& target);
    void Hide();
    bool IsShown() const;
    bool IsUpgradeButtonShown() const;

    void OnEnabled() override;
    void OnDisabled() override { _connections.Clear(); }

  private:
    void RefreshButton();

    Parts _parts;
    PlayerUpgradesSystem& _upgrades;
    const PlayerLevelSystem& _level;
    Describe _describe;
    const PlayerUpgradeData* _data = nullptr;
    int _index = -1;
    Connections _connections;
};

// The alert mark on the track's menu button: shown while the next step can be bought.
class UIPlayerUpgradeAlert : public Component {
  public:
    UIPlayerUpgradeAlert(Node& alertMark, PlayerUpgradesSystem& upgrades)
        : _alertMark(alertMark), _upgrades(upgrades) {}
    void OnEnabled() override;
    void OnDisabled() override { _changed.Disconnect(); }

  private:
    void Refresh();

    Node& _alertMark;
    PlayerUpgradesSystem& _upgrades;
    Connection _changed;
};

}  // namespace quorvane
