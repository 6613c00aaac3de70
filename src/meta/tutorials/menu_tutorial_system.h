#pragma once
// The menu tutorials waiting to be shown, by the guid of the feature each teaches, in the order they were
// added. A guid stays until its tutorial completes; the list is saved with the game data and survives a
// restart. Nothing prevents a guid from being added twice: each completion removes one occurrence.

#include "engine/base/event.h"
#include "meta/features/feature_item.h"

#include <string>
#include <vector>

namespace quorvane {

class MenuTutorialSystem final : public PendingTutorials {
  public:
    const std::vector<std::string>& GetPendingTutorials() const { return _pendingTutorials; }
    bool IsPending(const std::string& guid) const;

    // Adopts the saved list as the waiting tutorials.
    void LoadData(std::vector<std::string> pendingTutorials) {
        _pendingTutorials = std::move(pendingTutorials);
    }
    void AddPendingTutorial(const std::string& guid) override;
    // Removes the first occurrence; an absent guid is no change.
    void CompleteTutorial(const std::string& guid);

    Event<const std::string&> OnPendingTutorialAdded;

  private:
    std::vector<std::string> _pendingTutorials;
};

}  // namespace quorvane
