#pragma once
// Whether this is a development run: the development flag the application was started with. Every battle
// override of the debug settings is confined to it.

namespace quorvane {

class DevelopmentEnvironment {
  public:
    static bool IsActive() { return _isActive; }
    // The application sets it at start, from its options.
    static void SetActive(bool active) { _isActive = active; }

  private:
    static inline bool _isActive = false;
};

}  // namespace quorvane
