#pragma once
// What one reading pass carries besides the JSON: the file and the field path being read, the errors found
// so far, and what can only be checked later: references by guid, and the pictures and sounds named.

#include "engine/content/content_error.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace quorvane {

class KindRegistry;
class RefBase;
class TimeZone;

enum class AssetKind : std::uint8_t { Picture, Sound };

struct PendingReference {
    RefBase* ref;
    std::type_index type;  // the class the reference must name
    std::string file;
    std::string path;
};

struct AssetReference {
    AssetKind kind;
    std::string name;
    std::string file;
    std::string path;
};

class ReadContext {
  public:
    explicit ReadContext(std::string file = {}, const KindRegistry* kinds = nullptr);

    const std::string& File() const { return _file; }
    void SetFile(std::string file) { _file = std::move(file); }
    const KindRegistry* Kinds() const { return _kinds; }
    // Content rejects keys that no field declares; saves skip them, since an older build may read a newer
    // file.
    bool IgnoresUnknownKeys() const { return _ignoreUnknownKeys; }
    void SetIgnoreUnknownKeys(bool ignore) { _ignoreUnknownKeys = ignore; }
    const TimeZone* Zone() const { return _zone; }
    void SetZone(const TimeZone* zone) { _zone = zone; }
    // The most entries a list or dictionary may hold; a longer one is an error, read no further. Saves
    // set it, so that a damaged file cannot make the start crawl through millions of entries.
    std::size_t EntryLimit() const { return _entryLimit; }
    void SetEntryLimit(std::size_t limit) { _entryLimit = limit; }

    // Entering a field, an element or a dictionary entry until the returned scope ends.
    class Scope {
      public:
        explicit Scope(ReadContext& context) : _context(context) {}
        ~Scope() { _context._path.pop_back(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

      private:
        ReadContext& _context;
    };
    [[nodiscard]] Scope Field(std::string_view name);
    [[nodiscard]] Scope Index(std::size_t index);
    [[nodiscard]] Scope Key(std::string_view key);
    std::size_t Depth() const { return _path.size(); }
    std::string Path() const;

    void Error(ContentErrorKind kind, std::string message);
    const std::vector<ContentError>& Errors() const { return _errors; }
    std::vector<ContentError>& Errors() { return _errors; }
    bool HasErrors() const { return !_errors.empty(); }

    void AddReference(RefBase& ref, std::type_index type);
    std::vector<PendingReference>& References() { return _references; }
    void AddAsset(AssetKind kind, std::string name);
    const std::vector<AssetReference>& Assets() const { return _assets; }
    void UseKind(const std::string& name);
    const std::vector<std::string>& UsedKinds() const { return _usedKinds; }

  private:
    struct Segment {
        enum class Type : std::uint8_t { Field, Index, Key } type;
        std::string_view name;
        std::size_t index;
    };

    std::string _file;
    const KindRegistry* _kinds;
    const TimeZone* _zone = nullptr;
    bool _ignoreUnknownKeys = false;
    std::size_t _entryLimit = static_cast<std::size_t>(-1);
    std::vector<Segment> _path;
    std::vector<ContentError> _errors;
    std::vector<PendingReference> _references;
    std::vector<AssetReference> _assets;
    std::vector<std::string> _usedKinds;
};

}  // namespace quorvane
