#pragma once
// Stand-ins for what the run's views call outside the battle's rules: the advertising service and the
// skip-it tokens behind the rewarded buttons, the castle, the way back to the menu and the save service.

#include "battle/run/run_castle.h"
#include "battle/run/run_exit.h"
#include "core/saves/save_load_data_service.h"
#include "engine/scene/node.h"
#include "ui/kit/ui_rewarded_video_button.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane::testing {

// The first node of that name under the root, at any depth.
inline Node* FindNamed(Node& root, std::string_view name) {
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
        Node& child = root.Child(i);
        if (child.Name() == name)
            return &child;
        if (Node* found = FindNamed(child, name))
            return found;
    }
    return nullptr;
}

struct FakeAds final : IRewardedAds {
    bool IsRewardedReady() const override { return true; }
    Event<>& OnRewardedStatusChanged() override { return changed; }
    void ShowRewarded(const std::string& placement, const std::vector<ShownReward>&,
                      std::function<void(bool)> onResult) override {
        shown.push_back(placement);
        answer = std::move(onResult);
    }
    // The video that is playing ends.
    void Finish(bool success) {
        if (auto call = std::exchange(answer, nullptr))
            call(success);
    }
    Event<> changed;
    std::vector<std::string> shown;
    std::function<void(bool)> answer;
};

struct NoSkipIts final : ISkipIts {
    int Amount() const override { return 0; }
    Event<>& OnAmountChanged() override { return changed; }
    bool TryConsume() override { return false; }
    Event<> changed;
};

struct SilentAnalytics final : IRewardedAnalytics {
    void TrackMonetisationImpression(const std::string&) override {}
    void TrackMonetisationClick(const std::string&, const std::string&) override {}
    void TrackSkipItSpent(const std::string&, const std::vector<ShownReward>&) override {}
};

struct FakeCastle final : IRunCastle {
    Event<>& OnDied() override { return died; }
    float CurrentHealthPercent() const override { return percent; }
    float CurrentHealthPoints() const override { return percent * 1000; }
    void RestoreHealth(float) override {}
    void Revive(float healthPercent) override { percent = healthPercent; }
    Event<> died;
    float percent = 1;
};

struct FakeExit final : IRunExit {
    void EnterMenu() override { ++menus; }
    int menus = 0;
};

struct CountedSaves final : ISaveLoadDataService {
    void LoadAll() override {}
    void SaveAll() override { ++saves; }
    void ClearData() override {}
    void SuspendWrites() override {}
    int saves = 0;
};

}  // namespace quorvane::testing
