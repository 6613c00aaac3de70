/*
 * Resolves a requested type to a provider, makes the object when none is held yet, and runs the
 * context from start to end. A request climbs from this container to its parents until an entry
 * matches, and the entry's owner then does the making, so the object is recorded where it was
 * bound. The chain passed along carries the requests in progress, both to detect cycles and to
 * word errors. Bindings close once Start has made its objects, and Dispose walks the creation
 * record backwards.
 */
#include "engine/di/container.h"

#include <cxxabi.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string_view>

namespace quorvane::di {
namespace {

// A class's name as written in code, without its namespaces: "LoadingState", not "quorvane::LoadingState".
std::string ReadableName(std::type_index type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    // A failed demangle falls back to the raw type name, so an error message can still be built.
    std::string full = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    constexpr std::string_view anonymous = "(anonymous namespace)::";
    // Removed first, because the loop below strips identifier characters alone and would stop at
    // the closing bracket.
    for (std::size_t at; (at = full.find(anonymous)) != std::string::npos;)
        full.erase(at, anonymous.size());
    std::string name;
    for (std::size_t i = 0; i < full.size(); ++i) {
        if (full.compare(i, 2, "::") != 0) {
            name += full[i];
            continue;
        }
        // At each "::" the identifier just copied was a qualifier, so it is taken back. Template
        // arguments are shortened too: "a::Box<b::Item>" becomes "Box<Item>", as the pop stops at
        // "<".
        while (!name.empty() && (std::isalnum(static_cast<unsigned char>(name.back())) || name.back() == '_'))
            name.pop_back();
        ++i;
    }
    return name;
}

std::string Describe(const detail::Chain& chain, std::type_index last, const char* problem) {
    std::string text;
    for (const detail::Link& link : chain.links)
        text += ReadableName(link.type) + " -> ";
    return text + ReadableName(last) + ": " + problem;
}

}  // namespace

Container::Container(Container* parent) : _parent(parent) {}

Container::~Container() {
    Dispose();
}

detail::Provider& Container::AddProvider(std::unique_ptr<detail::Provider> provider) {
    _providers.push_back(std::move(provider));
    return *_providers.back();
}

void Container::Map(std::type_index type, detail::Provider& provider, void* (*cast)(void*)) {
    CheckOpen(type);
    // emplace would silently keep an older entry, which is why CheckOpen has to refuse duplicates
    // first.
    _entries.emplace(type, Entry{this, &provider, cast});
}

void Container::AddInstance(detail::Provider& provider) {
    // Not owned, so the object gets its Dispose hook in the same reverse order as the others but
    // is not destroyed.
    _made.push_back({provider.instance, &provider, false});
}

void Container::CheckOpen(std::type_index type) const {
    if (_started)
        throw Error(ReadableName(type) + ": bound after the context started");
    // Looks at this container alone: a child may bind a type that its parent also binds, and Find
    // then meets the child's entry first.
    if (_entries.contains(type))
        throw Error(ReadableName(type) + ": bound twice");
}

const Container::Entry* Container::Find(std::type_index type) const {
    for (const Container* context = this; context; context = context->_parent)
        if (auto it = context->_entries.find(type); it != context->_entries.end())
            return &it->second;
    return nullptr;
}

void* Container::ResolveErased(std::type_index type, detail::Chain& chain) {
    const Entry* entry = Find(type);
    if (entry == nullptr)
        throw Error(Describe(chain, type, "no binding"));
    return entry->cast(entry->owner->Obtain(*entry->provider, type, chain));
}

void* Container::Obtain(detail::Provider& provider, std::type_index requested, detail::Chain& chain) {
    // Comes before the disposed check, so that objects already made stay reachable while others
    // are being disposed.
    if (provider.instance)
        return provider.instance;
    if (_disposed)
        throw Error(Describe(chain, requested, "requested after its context ended"));
    // Compares providers, not types, so a cycle that passes through two interfaces of one binding
    // is still caught.
    const bool cyclic = std::any_of(chain.links.begin(), chain.links.end(),
                                    [&](const detail::Link& link) { return link.provider == &provider; });
    if (cyclic)
        throw Error(Describe(chain, requested, "cycle"));

    void* object = nullptr;
    {
        detail::ChainLink link(chain, requested, &provider);
        object = provider.make(*this, chain, provider.arguments.get());
    }
    // Recorded after make returns, when the collaborators made for it are already in the list; in
    // reverse order it therefore goes before them.
    _made.push_back({object, &provider, true});
    if (provider.lifetime == detail::Lifetime::Single)
        provider.instance = object;
    return object;
}

void Container::Start() {
    if (_started)
        return;
    // Binding is still open here and making an object may add providers, so the loop goes by
    // index, which survives the vector growing.
    for (std::size_t i = 0; i < _providers.size(); ++i) {
        detail::Provider& provider = *_providers[i];
        if (!provider.atStart && !provider.HasHooks())
            continue;
        detail::Chain chain;
        Obtain(provider, provider.type, chain);
    }
    // Set between making and initialising: an Initialize can resolve but no longer bind.
    _started = true;
    for (const auto& provider : _providers)
        if (provider->asTickable)
            _tickables.push_back(provider->asTickable(provider->instance));
    for (const auto& provider : _providers)
        if (provider->asInitializable)
            provider->asInitializable(provider->instance)->Initialize();
}

void Container::Tick() {
    for (ITickable* tickable : _tickables)
        tickable->Tick();
}

void Container::Dispose() {
    if (_disposed)
        return;
    // Set first, so a nested or second call returns at once, and so Obtain makes nothing new here
    // that would grow _made during the walk below.
    _disposed = true;
    _tickables.clear();
    // Disposing may still resolve what is already made, so nothing is destroyed until all are disposed.
    for (auto it = _made.rbegin(); it != _made.rend(); ++it)
        if (it->provider->asDisposable && _started)
            it->provider->asDisposable(it->object)->Dispose();
    while (!_made.empty()) {
        const Made made = _made.back();
        _made.pop_back();
        if (made.owned)
            made.provider->destroy(made.object);
    }
    // A later request now finds no instance and gets the error about the ended context.
    for (auto& provider : _providers)
        provider->instance = nullptr;
}

}  // namespace quorvane::di
