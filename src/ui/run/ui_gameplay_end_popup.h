#pragma once
// The result of a stage or endless run. The header (the victory, defeat or endless picture with its line)
// pops in over a fading background and moves up; then the summary: for a victory the rewards are granted
// and saved only now, the title and subtitle scale in with the best-result mark and the rewards, and once
// those have appeared, the fight statistics and the Continue and double-reward buttons. A completed video
// grants the final rewards once more, experience excepted, once per popup. Continue goes back to the menu,
// to the endless page after an endless run. Everything runs in real time behind a paused battle.

#include "core/sound/sound_data.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"

#include <functional>
#include <optional>
#include <string>

namespace quorvane {

class CanvasGroup;
class GameplayRewardSystem;
class IRunCastle;
class IRunExit;
class ISaveLoadDataService;
class Image;
class Node;
class RectTransform;
class StageSystem;
class Text;
class TweenRunner;
class UIButtonClick;
class UIRewardedVideoButton;
class UIRewardsView;

class UIGameplayEndPopup : public Component {
  public:
    struct Parts {
        RectTransform& headerContainer;
        CanvasGroup& backgroundCanvasGroup;
        Text& stageCompletedText;
        Image& headerIcon;
        std::string victorySprite, defeatSprite, endlessSprite;
        Text& titleText;
        Text& subtitleText;
        Node& bestResultContainer;
        Node& totalRewardContainer;
        UIRewardsView& totalRewardsView;
        Node& fightStatsContainer;
        UIButtonClick& continueButtonClick;
        Node& doubleRewardContainer;
        UIRewardedVideoButton& doubleRewardButton;
        SoundData victoryAppearSound{{"victory"}, 1};
        SoundData defeatAppearSound{{"death"}, 1};
        SoundData headerMoveSound{{"whoosh"}, 1};
    };
    // What the popup reads and calls beyond the run's rules.
    struct Services {
        IRunExit& exit;
        GameplayRewardSystem& rewards;
        ISaveLoadDataService* saves = nullptr;
        StageSystem* stages = nullptr;
        IRunCastle* castle = nullptr;
        // The endless leaderboard's rank of the player; none before the endless mode exists.
        std::function<int()> playerRank;
        // Sets the menu's page to the endless one before the menu opens.
        std::function<void()> openEndlessPage;
    };

    explicit UIGameplayEndPopup(Parts parts) : _parts(std::move(parts)) {}

    void Inject(Services services);

    void Open(int selectedStageIndex, bool isVictory);
    void OpenEndlessRun(int waveReached, bool isNewRecord);

    bool IsBestResult() const;
    UIRewardedVideoButton& DoubleRewardButton() const { return _parts.doubleRewardButton; }
    // Where the fight's statistics go; shown with the summary's last step.
    Node& FightStatsContainer() const { return _parts.fightStatsContainer; }
    bool IsVictory() const { return _isVictory; }
    bool IsEndless() const { return _isEndless; }

    void OnDisabled() override;
    void OnDestroyed() override { _connections.Clear(); }

  private:
    void Show();
    void PrepareHeader();
    void ShowResults();
    void PrepareSummary();
    void OnRewardsShown();
    void OnContinue();
    void OnDoubleReward(bool success);
    void ScaleIn(Node& node);
    TweenRunner* Tweens() const;

    Parts _parts;
    std::optional<Services> _services;
    int _selectedStageIndex = 0;
    int _waveReached = 0;
    bool _isVictory = false;
    bool _isEndless = false;
    bool _isNewRecord = false;
    bool _doubleOffered = false;
    Connections _connections;
};

}  // namespace quorvane
