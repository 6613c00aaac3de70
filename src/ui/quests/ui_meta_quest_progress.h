#pragma once
// The home page's strip for the quest chain: the active quest's text and the icon of its reward; it
// lights up when the quest is done and offers the claim. The container shows the strip while a quest is
// active; the item fills it. The item does not follow the progress itself: a quest that falls back below
// done keeps its done look until the active quest changes or the strip is shown again.

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace quorvane {

class BaseMetaQuestProcessor;
class Image;
class MetaQuestSystem;
class Node;
class Text;
class UIButtonClick;
class UIRewardFloating;

class UIMetaQuestProgressContainer : public Component {
  public:
    UIMetaQuestProgressContainer(Node& contentContainer, MetaQuestSystem& system)
        : _contentContainer(contentContainer), _system(system) {}

    void OnEnabled() override;
    void OnDisabled() override { _activeChanged.Disconnect(); }

  private:
    void Apply(BaseMetaQuestProcessor* processor);

    Node& _contentContainer;
    MetaQuestSystem& _system;
    BaseMetaQuestProcessor* _currentProcessor = nullptr;
    Connection _activeChanged;
};

class UIMetaQuestProgressItem : public Component {
  public:
    struct Parts {
        Text& descriptionText;
        Image& rewardIcon;
        Image& completedBackgroundGlow;
        Node& alert;
        UIButtonClick& claimButton;
    };

    UIMetaQuestProgressItem(Parts parts, MetaQuestSystem& system, UIRewardFloating& floating)
        : _parts(parts), _system(system), _floating(floating) {}

    void OnEnabled() override;
    void OnDisabled() override;

  private:
    void OnActiveProcessorChanged(BaseMetaQuestProcessor* processor);
    void UpdateDisplay();
    void SetStatus(bool isCompleted);
    void Claim();

    Parts _parts;
    MetaQuestSystem& _system;
    UIRewardFloating& _floating;
    BaseMetaQuestProcessor* _activeProcessor = nullptr;
    Connection _completed;
    Connections _connections;
};

}  // namespace quorvane
