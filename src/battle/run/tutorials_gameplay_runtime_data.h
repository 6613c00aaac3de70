#pragma once
// The in-battle tutorials that the player has completed, saved with the interrupted run's record.

#include <string>
#include <vector>

namespace quorvane {

// Which in-battle tutorials were completed, and whether tutorials may be shown at all (from start-up on).
class TutorialsGameplayRuntimeData {
  public:
    std::vector<std::string>& CompletedTutorials() { return _completedTutorials; }
    const std::vector<std::string>& CompletedTutorials() const { return _completedTutorials; }
    void SetCompletedTutorials(std::vector<std::string> guids) { _completedTutorials = std::move(guids); }
    bool CanShowTutorials() const { return _canShowTutorials; }
    void Activate() { _canShowTutorials = true; }

  private:
    std::vector<std::string> _completedTutorials;
    bool _canShowTutorials = false;
};

}  // namespace quorvane
