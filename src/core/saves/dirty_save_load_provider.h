#pragma once
// The base of a system that is saved only when it changed: it raises the flag wherever its saved state
// changes, and its handler lowers it after a load or a successful save.

namespace quorvane {

class DirtySaveLoadProvider {
  public:
    bool IsDirty() const { return _isDirty; }
    void SetDirty() { _isDirty = true; }
    void ClearDirty() { _isDirty = false; }

  protected:
    ~DirtySaveLoadProvider() = default;

  private:
    bool _isDirty = false;
};

}  // namespace quorvane
