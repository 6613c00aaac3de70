#pragma once
// A dirty handler of one file of the save store: the store it reads and writes through and the file's
// path, one of DataPathConstants' paths.

#include "core/saves/save_file_store.h"
#include "core/saves/save_load_handler.h"

#include <string>

namespace quorvane {

template <class T>
class DirtyFileHandler : public DirtySaveLoadHandler<T> {
  public:
    std::string GetDataPath() const final { return _path; }

  protected:
    DirtyFileHandler(SaveFileStore& store, T& provider, std::string path)
        : DirtySaveLoadHandler<T>(provider), _store(store), _path(std::move(path)) {}

    SaveFileStore& _store;

  private:
    std::string _path;
};

}  // namespace quorvane
