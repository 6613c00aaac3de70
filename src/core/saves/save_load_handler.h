#pragma once
// One save file and the systems it feeds. A plain handler writes its record at every save; a dirty handler
// writes only when its system changed since it was last loaded or saved.
//
// A handler reads and writes through SaveFileStore, and moves its record to and from its systems in Load
// and Save. An error thrown from either reaches FileSaveLoadService, which reports that file as failed.

#include "core/saves/dirty_save_load_provider.h"

#include <string>
#include <type_traits>
#include <vector>

namespace quorvane {

class BaseSaveLoadHandler {
  public:
    virtual ~BaseSaveLoadHandler() = default;
    virtual void Load() = 0;
    virtual void Save() = 0;
    // Always one of DataPathConstants' paths.
    virtual std::string GetDataPath() const = 0;
};

// Every save file's handler, in the fixed order in which they are loaded and saved. The application's
// composition fills it.
struct SaveLoadHandlerList {
    std::vector<BaseSaveLoadHandler*> handlers;
};

template <class T>
class DirtySaveLoadHandler : public BaseSaveLoadHandler {
    static_assert(std::is_base_of_v<DirtySaveLoadProvider, T>, "the provider keeps a dirty flag");

  public:
    explicit DirtySaveLoadHandler(T& provider) : _provider(provider) {}

    // A freshly loaded system counts as unchanged.
    void Load() final {
        LoadDirty();
        _provider.ClearDirty();
    }
    // When writing fails the flag stays up, so the next save tries again.
    void Save() final {
        if (!_provider.IsDirty())
            return;
        SaveDirty();
        _provider.ClearDirty();
    }

  protected:
    // From the file into the provider, and back.
    virtual void LoadDirty() = 0;
    virtual void SaveDirty() = 0;

    T& _provider;
};

}  // namespace quorvane
