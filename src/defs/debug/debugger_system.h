#pragma once
// The debug switches while the game runs: they start from the configuration (false outside development),
// change only through their setters, and are never saved. The feature unlock rules read them; the economy
// simulator and scripted unlock actions turn them on.

namespace quorvane {

class DebuggerConfig;

class DebuggerSystem {
  public:
    DebuggerSystem(const DebuggerConfig& config, bool developmentBuild);

    bool IsFeatureUnlocked() const { return _isFeatureUnlocked; }
    void SetFeatureUnlocked(bool value) { _isFeatureUnlocked = value; }
    bool IsTutorialIgnore() const { return _isTutorialIgnore; }
    void SetTutorialIgnore(bool value) { _isTutorialIgnore = value; }

  private:
    bool _isFeatureUnlocked;
    bool _isTutorialIgnore;
};

}  // namespace quorvane
