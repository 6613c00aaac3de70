#pragma once
// Places the selected stage's scenery on the battlefield when the battle starts: one instance of its
// layout template, where the template stands and under no parent. A stage without one has none.

namespace quorvane {

class Node;
class Scene;
class StageSystem;

class LevelLayoutLoader {
  public:
    LevelLayoutLoader(StageSystem& stageSystem, Scene& scene) : _stageSystem(stageSystem), _scene(scene) {}

    void Initialize();
    // Null before Initialize or without a layout.
    Node* Layout() const { return _layout; }

  private:
    StageSystem& _stageSystem;
    Scene& _scene;
    Node* _layout = nullptr;
};

}  // namespace quorvane
