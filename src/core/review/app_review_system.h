#pragma once
// Decides when the game asks once for a rating: the request falls due when the player's last open stage
// reaches the configured index, and once shown (by any means) it is never asked again. Only the shown
// flag is saved; a due request that was not shown before a quit falls due again at the next unlock.

#include "engine/base/event.h"

#include <boost/describe/class.hpp>

#include <string>

namespace quorvane {

class IAppReviewService;
class IStageProgress;
class KindRegistry;

struct AppReviewConfig {
    std::string guid;
    int stageIndexToShowReview = 0;
};
BOOST_DESCRIBE_STRUCT(AppReviewConfig, (), (guid, stageIndexToShowReview))

// The folder "review".
void RegisterReviewKinds(KindRegistry& kinds);

class AppReviewSystem {
  public:
    // The menu opens the rating popup rather than asking the platform straight away.
    static constexpr bool IsNativeReviewImmediateValue = false;

    AppReviewSystem(IStageProgress& stages, const AppReviewConfig& config, IAppReviewService& service)
        : _stageSystem(stages), _config(config), _appReviewService(service) {}
    AppReviewSystem(const AppReviewSystem&) = delete;
    AppReviewSystem& operator=(const AppReviewSystem&) = delete;

    void Initialize();
    void LoadData(bool isReviewShown) { _isReviewShown = isReviewShown; }

    bool IsNativeReviewImmediate() const { return IsNativeReviewImmediateValue; }
    bool IsReviewShown() const { return _isReviewShown; }
    bool HasPendingReview() const { return _hasPendingReview && !_isReviewShown; }
    void MarkReviewShown();
    void RequestNativeReview();

  private:
    void OnLastAvailableIndexChanged();

    IStageProgress& _stageSystem;
    const AppReviewConfig& _config;
    IAppReviewService& _appReviewService;
    bool _isReviewShown = false;
    bool _hasPendingReview = false;
    Connection _stageChanged;
};

}  // namespace quorvane
