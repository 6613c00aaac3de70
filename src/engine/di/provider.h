#pragma once
// What a container keeps for one binding, and the chain of requests that is being served.
//
// Internal to the container and its templates. A provider makes, holds or merely points at one kind of
// object, known here only as void*; the casts to the requested interfaces and to the hook interfaces are
// generated where the concrete type is still known, so that multiple inheritance offsets come out right.

#include <cstdint>
#include <memory>
#include <typeindex>
#include <vector>

namespace quorvane::di {

class Container;
class ITickable;
class IInitializable;
class IDisposable;

namespace detail {

struct Chain;

enum class Lifetime : std::uint8_t { Single, Transient, Instance };

struct Provider {
    Provider(std::type_index concreteType, Lifetime kind) : type(concreteType), lifetime(kind) {}

    std::type_index type;  // the concrete class
    Lifetime lifetime;
    bool atStart = false;
    // Makes a new object, owned by whoever called. Plain function pointers, not std::function: a binding
    // then instantiates one small function rather than a wrapper's machinery.
    void* (*make)(Container&, Chain&, const void* arguments) = nullptr;
    std::shared_ptr<const void> arguments;  // leading constructor arguments, when given
    void (*destroy)(void*) = nullptr;
    void* instance = nullptr;  // singles once made, and instances
    // Set by WithInterfaces() for the hook interfaces that the class implements.
    ITickable* (*asTickable)(void*) = nullptr;
    IInitializable* (*asInitializable)(void*) = nullptr;
    IDisposable* (*asDisposable)(void*) = nullptr;

    bool HasHooks() const { return asTickable || asInitializable || asDisposable; }
};

// One request being served: which type was asked for, and by which provider, if any, it is being made.
struct Link {
    std::type_index type;
    const Provider* provider;
};

struct Chain {
    std::vector<Link> links;
};

// Holds a link for the length of one request, also when the request throws.
class ChainLink {
  public:
    ChainLink(Chain& chain, std::type_index type, const Provider* provider) : _chain(chain) {
        _chain.links.push_back({type, provider});
    }
    ~ChainLink() { _chain.links.pop_back(); }
    ChainLink(const ChainLink&) = delete;
    ChainLink& operator=(const ChainLink&) = delete;

  private:
    Chain& _chain;
};

}  // namespace detail
}  // namespace quorvane::di
