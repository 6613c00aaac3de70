#pragma once
// The battle interface's tutorials as the scene's container holds them: their presenters in the order
// they are offered, and the drag pointer they share.

#include "engine/scene/component.h"

#include <vector>

namespace quorvane {

class BaseGameplayTutorialPresenter;
class UIDragPointer;

class UIGameplayTutorialsNavigation : public Component {
  public:
    UIGameplayTutorialsNavigation(std::vector<BaseGameplayTutorialPresenter*> presenters,
                                  UIDragPointer& dragPointer)
        : _uiTutorialsPresenters(std::move(presenters)), _uiDragPointer(dragPointer) {}

    const std::vector<BaseGameplayTutorialPresenter*>& UITutorialsPresenters() const {
        return _uiTutorialsPresenters;
    }
    quorvane::UIDragPointer& UIDragPointer() const { return _uiDragPointer; }

  private:
    std::vector<BaseGameplayTutorialPresenter*> _uiTutorialsPresenters;
    quorvane::UIDragPointer& _uiDragPointer;
};

}  // namespace quorvane
