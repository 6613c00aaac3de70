#pragma once
// A reference from one record to another by guid. Content writes the guid ("unit.knight"); the database
// resolves every reference once all files are read, so records may refer to each other in any order, and
// a guid that nothing answers is reported with the file and field that named it. Saves keep the guid alone.

#include <string>
#include <utility>

namespace quorvane {

class RefBase {
  public:
    RefBase() = default;
    explicit RefBase(std::string guid) : _guid(std::move(guid)) {}

    const std::string& Guid() const { return _guid; }
    bool IsEmpty() const { return _guid.empty(); }
    bool IsResolved() const { return _target != nullptr; }

    // For the reader and the database, which fill references in.
    void SetGuid(std::string guid) { _guid = std::move(guid), _target = nullptr; }
    void SetTarget(const void* target) { _target = target; }

  protected:
    const void* Target() const { return _target; }

  private:
    std::string _guid;
    const void* _target = nullptr;
};

template <class T>
class Ref : public RefBase {
  public:
    using RefBase::RefBase;
    // Null while unresolved or empty.
    const T* Get() const { return static_cast<const T*>(Target()); }
    const T* operator->() const { return Get(); }
    const T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Guid() == other.Guid(); }
};

}  // namespace quorvane
