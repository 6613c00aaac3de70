#pragma once
// The classes that content may name. A kind is a class registered under its name, with functions that
// make one, read and write its described fields and view it as any of its described bases; "$type" in a
// file picks the kind, and a field of a base class accepts any kind derived from it. The registry also
// names the content folders and the class each holds.
//
// Register<T>() is defined in record_binding.h: call it from a source file that includes that header, one
// binding file per feature, so that no other file pays for the JSON templates.

#include <nlohmann/json_fwd.hpp>

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

namespace quorvane {

using Json = nlohmann::ordered_json;

class Component;
class Node;
class ReadContext;
struct WriteOptions;

struct Kind {
    using Upcast = void* (*)(void*);

    std::string name;
    std::type_index type = typeid(void);
    std::shared_ptr<void> (*create)() = nullptr;  // null for an abstract class
    void (*read)(const Json& json, void* object, ReadContext& context) = nullptr;
    void (*write)(Json& json, const void* object, const WriteOptions& options) = nullptr;
    std::vector<std::pair<std::type_index, Upcast>> bases;  // itself first, then every described base
    // For component kinds: adds a component of this kind to a node, with the fields of the prototype.
    Component* (*addComponent)(Node& node, const void* prototype) = nullptr;

    bool IsAbstract() const { return create == nullptr; }
    bool IsA(std::type_index base) const;
    // The object, of this kind, seen as the given base; null when it is not one.
    void* As(std::type_index base, void* object) const;
    const void* As(std::type_index base, const void* object) const;
};

struct ContentFolder {
    std::string name;  // "units"
    std::type_index type = typeid(void);
};

class KindRegistry {
  public:
    KindRegistry() = default;
    KindRegistry(const KindRegistry&) = delete;
    KindRegistry& operator=(const KindRegistry&) = delete;

    // Registers T under its class name without namespaces, or under the name given.
    template <class T>
    Kind& Register(std::string name = {});
    // A kind made by hand; a second kind of one name or class is a programming error and aborts.
    Kind& Add(Kind kind);

    const Kind* Find(std::string_view name) const;
    const Kind* Find(std::type_index type) const;
    const std::deque<Kind>& All() const { return _kinds; }  // in registration order

    // Files in content/<folder>/ hold things of class T, or of a kind derived from it named by "$type".
    template <class T>
    void AddFolder(std::string folder) {
        AddFolder(std::move(folder), typeid(T));
    }
    void AddFolder(std::string folder, std::type_index type);
    const std::vector<ContentFolder>& Folders() const { return _folders; }

    // The kinds that could be made but are not among those used, in registration order.
    std::vector<std::string> Unused(const std::vector<std::string>& used) const;

  private:
    std::deque<Kind> _kinds;  // stable addresses: readers keep pointers to kinds
    std::map<std::string, const Kind*, std::less<>> _byName;
    std::map<std::type_index, const Kind*> _byType;
    std::vector<ContentFolder> _folders;
};

// A class's name without namespaces or template arguments' namespaces: "UnitData".
std::string ShortTypeName(std::type_index type);

}  // namespace quorvane
