#pragma once
// Every save file at once: loaded at start, saved whenever the game asks (leaving the menu, a stage's end,
// losing focus), cleared by the debug action that starts over. Nothing is saved on a timer.

namespace quorvane {

class ISaveLoadDataService {
  public:
    virtual ~ISaveLoadDataService() = default;
    virtual void LoadAll() = 0;
    virtual void SaveAll() = 0;
    // Deletes every save file's slots and backups, and forgets what was read; the systems keep their state.
    virtual void ClearData() = 0;
    // From now on in this process SaveAll and ClearData leave every file as it is: for developer tools that
    // play on a profile without changing it.
    virtual void SuspendWrites() = 0;
};

}  // namespace quorvane
