#pragma once
// A card's bonuses, one row each with the level that unlocks it, locked rows dimmed. A rune row carries a
// badge that tells about the rune when tapped. The list is made from the card when its popup shows and
// only moves forward afterwards: each level the card reaches unlocks its rows, its lock tossed away, and
// a rune reached so is announced.

#include "defs/cards/collectible_item_data.h"
#include "engine/base/event.h"
#include "engine/base/ordered_map.h"
#include "engine/gfx/text.h"
#include "engine/scene/component.h"

#include <functional>
#include <string>

namespace quorvane {

class Node;
class RectTransform;
class Text;
class UIButtonClick;
class UICollectibleModifierUnlockAnimation;
class UnlockBossChestRuneModifier;

class UICollectibleModifierElement : public Component {
  public:
    struct Parts {
        Node& unlockedContainer;
        Text& unlockedValue;
        Text* unlockedRequiredValue = nullptr;
        Node& lockedContainer;
        Text& lockedValue;
        Text& requiredValue;
        Node* runeContainer = nullptr;
        RectTransform* runeIcon = nullptr;  // an image
        UICollectibleModifierUnlockAnimation* unlockAnimation = nullptr;
        UIButtonClick* runeButton = nullptr;
        Node* divider = nullptr;
    };
    explicit UICollectibleModifierElement(Parts parts) : _parts(parts) {}

    Event<> OnRuneClicked;

    void Construct(const std::string& description, const std::string& requirement, bool isLock);
    // The badge shows while a rune is assigned, with the rune's icon.
    void SetRune(const std::string& icon);
    void SetDividerVisible(bool isVisible);
    // Both looks' descriptions: on one line running on while the row has no badge to make room for.
    void SetDescriptionWrapping(TextOverflow overflow);
    void PlaceIconAfterDescription(Text& description);
    // Gives up, or takes back, the room at the end of both descriptions that the badge stands in.
    void NarrowDescriptionsForBadge(bool narrow);
    void Unlock();
    bool IsLocked() const;
    RectTransform* RuneIconTransform() const { return _parts.runeIcon; }

    void OnEnabled() override;
    void OnDisabled() override;

  private:
    Parts _parts;
    bool _isLocked = false;  // the row's state; both looks show while its unlock plays
    bool _isNarrowedForBadge = false;
    Connection _runeClicked;
};

class UICollectibleModifiersView : public Component {
  public:
    using ElementFactory = std::function<UICollectibleModifierElement&(Node& parent)>;
    using Describe = std::function<std::string(const BaseModifier&)>;

    UICollectibleModifiersView(RectTransform& rootLayout, ElementFactory modifierElementPrefab)
        : _rootLayout(rootLayout), _modifierElementPrefab(std::move(modifierElementPrefab)) {}

    // The rune, its required level index and its badge.
    Event<const UnlockBossChestRuneModifier&, int, RectTransform*> OnRuneUnlocked;
    Event<const UnlockBossChestRuneModifier&, int> OnRuneClicked;

    void Construct(const ModifierList& modifiers,
                   const CollectibleModifierLevelRequirements& levelRequirements, int collectibleLevel,
                   const Describe& getDescription);
    void RefreshLevel(int currentLevel);
    std::size_t RowCount() const { return _rows.size(); }
    UICollectibleModifierElement* RowAt(std::size_t index) const {
        return index < _rows.size() ? _rows[index] : nullptr;
    }

  private:
    RectTransform& _rootLayout;
    ElementFactory _modifierElementPrefab;
    OrderedMap<int, UICollectibleModifierElement*> _modifierElementPerLevel;
    OrderedMap<int, const UnlockBossChestRuneModifier*> _runeModifierPerLevel;
    std::vector<UICollectibleModifierElement*> _rows;
    int _previousLevel = 0;
    Connections _runeClicks;
};

}  // namespace quorvane
