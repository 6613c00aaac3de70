#pragma once
// The engine settings the game runs with, applied once at start.

namespace quorvane {

class Loop;

class ProjectSettings {
  public:
    static constexpr int kTargetFrameRate = 60;

    explicit ProjectSettings(Loop& loop) : _loop(loop) {}
    void Initialize();

  private:
    Loop& _loop;  // the engine's settings live on the loop, not in globals
};

}  // namespace quorvane
