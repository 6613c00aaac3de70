#pragma once
// Everything authored, read from a content folder: a folder per kind and a JSON file per thing, each with
// a top-level readable "guid" ("unit.knight"). Loading reads every file the registry's folders name,
// keeps going after errors, then resolves every guid reference; the errors of the whole run are kept.
// Definitions are read-only once loaded and live as long as the database.

#include "engine/content/kind_registry.h"
#include "engine/content/read_context.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace quorvane {

class ContentDatabase {
  public:
    // A content file larger than this is refused unread; the largest the game ships is under 100 kilobytes.
    static constexpr std::uintmax_t kFileSizeLimit = std::uintmax_t{16} << 20;

    explicit ContentDatabase(const KindRegistry& kinds);
    ContentDatabase(const ContentDatabase&) = delete;
    ContentDatabase& operator=(const ContentDatabase&) = delete;

    // Adds the content of a folder; true when it had no error.
    bool Load(const std::filesystem::path& folder);
    const std::vector<ContentError>& Errors() const { return _context.Errors(); }

    template <class T>
    const T* Find(std::string_view guid) const {
        return static_cast<const T*>(Find(guid, typeid(T)));
    }
    // Every thing of class T or derived from it, by folder and then by file name.
    template <class T>
    std::vector<const T*> All() const {
        std::vector<const T*> all;
        for (const void* object : All(typeid(T)))
            all.push_back(static_cast<const T*>(object));
        return all;
    }
    // The guid of a loaded thing; empty for anything else.
    template <class T>
    std::string_view GuidOf(const T* object) const {
        return GuidOf(object, typeid(T));
    }
    // The file a loaded thing was read from, relative to the content folder ("units/knight.json"); empty
    // for anything else. Rules over loaded content name it in their errors.
    template <class T>
    std::string_view FileOf(const T* object) const {
        return FileOf(object, typeid(T));
    }
    std::size_t Size() const { return _entries.size(); }

    const void* Find(std::string_view guid, std::type_index type) const;
    std::vector<const void*> All(std::type_index type) const;
    std::string_view GuidOf(const void* object, std::type_index type) const;
    std::string_view FileOf(const void* object, std::type_index type) const;

    // Fills in the references that a reading pass collected (a save's, for example), with an error in
    // that context for each that does not resolve.
    void Resolve(ReadContext& context) const;

    // What the loaded files named and used, for the content check.
    const std::vector<AssetReference>& Assets() const { return _context.Assets(); }
    const std::vector<std::string>& UsedKinds() const { return _context.UsedKinds(); }

  private:
    struct Entry {
        std::string guid;
        std::string file;
        const Kind* kind;
        std::shared_ptr<void> object;  // the most derived object
    };

    void LoadFile(const std::filesystem::path& path, const std::string& file, const ContentFolder& folder);

    const KindRegistry& _kinds;
    ReadContext _context;
    std::vector<Entry> _entries;
    std::map<std::string, std::size_t, std::less<>> _byGuid;
};

}  // namespace quorvane
