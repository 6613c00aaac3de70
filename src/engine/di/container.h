#pragma once
// A dependency-injection container: one per context (the project, each loaded scene).
//
// Installers bind types; Start() then makes every single bound at start and every object bound
// WithInterfaces(), in binding order, and initialises the latter; Tick() ticks them once a frame; Dispose()
// ends the context, disposing and then destroying what the container made in reverse creation order.
// A scene's container sees its parent's bindings; a parent's object is always made in the parent, from
// the parent's bindings. A missing or cyclic binding throws an Error that names the chain of requests.
//
//     container.Single<GameStateMachine>();                      // made at start
//     container.Lazy<ApplicationBackgroundSaveService>();        // made when first asked for
//     container.Single<ISaveLoadDataService, FileSaveLoadService>();
//     container.Single<TimeService>().WithInterfaces();          // ticked, as it derives from ITickable
//     container.Instance(waveSystem).WithInterfaces<IRoundEventProvider>();
//     container.Lazy<UnitFactory, ArenaUnitFactory>().WithArguments(Side::Player);

#include "engine/di/hooks.h"
#include "engine/di/injection.h"
#include "engine/di/provider.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace quorvane::di {

class Error : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

template <class T>
class Binding;

class Container {
  public:
    explicit Container(Container* parent = nullptr);
    ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    Container* Parent() const { return _parent; }
    void Install(Installer& installer) { installer.InstallBindings(*this); }

    // Bindings. Requested is what callers ask for; Concrete the class that is made for it.
    template <class Requested, class Concrete = Requested>
    Binding<Concrete> Single() {
        return Bind<Requested, Concrete>(detail::Lifetime::Single, true);
    }
    template <class Requested, class Concrete = Requested>
    Binding<Concrete> Lazy() {
        return Bind<Requested, Concrete>(detail::Lifetime::Single, false);
    }
    // A new object for every request, owned by this container; Make() gives one that the caller owns.
    template <class Requested, class Concrete = Requested>
    Binding<Concrete> Transient() {
        return Bind<Requested, Concrete>(detail::Lifetime::Transient, false);
    }
    // An object that lives elsewhere (a scene's component, an authored record) and is never destroyed here.
    template <class Requested = void, class T>
    Binding<T> Instance(T& object);

    template <class T>
    bool IsBound() const {
        return Find(typeid(T)) != nullptr;
    }

    // Resolution.
    template <class T>
    T& Resolve() {
        if (_methodChain != nullptr)
            return Resolve<T>(*_methodChain);
        detail::Chain chain;
        return Resolve<T>(chain);
    }
    template <class T>
    T& Resolve(detail::Chain& chain) {
        return *static_cast<T*>(ResolveErased(typeid(T), chain));
    }
    template <class T>
    T* TryResolve() {
        return IsBound<T>() ? &Resolve<T>() : nullptr;
    }
    // A new T, bound or not, whose collaborators come from this container.
    template <class T, class... Leading>
    std::unique_ptr<T> Make(Leading&&... leading) {
        detail::Chain chain;
        detail::ChainLink link(chain, typeid(T), nullptr);
        return std::unique_ptr<T>(detail::Construct<T>(*this, chain, std::forward<Leading>(leading)...));
    }

    // The context's life.
    void Start();
    void Tick();
    void Dispose();
    bool IsStarted() const { return _started; }
    bool IsDisposed() const { return _disposed; }

  private:
    template <class T>
    friend class Binding;

    struct Entry {
        Container* owner;
        detail::Provider* provider;
        void* (*cast)(void*);  // from the concrete class to the requested one
    };
    struct Made {
        void* object;
        detail::Provider* provider;
        bool owned;
    };

    template <class Requested, class Concrete>
    Binding<Concrete> Bind(detail::Lifetime lifetime, bool atStart);
    template <class Requested, class Concrete>
    void Map(detail::Provider& provider) {
        static_assert(std::is_base_of_v<Requested, Concrete>,
                      "the class must derive from what it is bound as");
        Map(typeid(Requested), provider,
            [](void* object) -> void* { return static_cast<Requested*>(static_cast<Concrete*>(object)); });
    }

    detail::Provider& AddProvider(std::unique_ptr<detail::Provider> provider);
    void Map(std::type_index type, detail::Provider& provider, void* (*cast)(void*));
    void AddInstance(detail::Provider& provider);
    const Entry* Find(std::type_index type) const;
    void* ResolveErased(std::type_index type, detail::Chain& chain);
    void* Obtain(detail::Provider& provider, std::type_index requested, detail::Chain& chain);
    void CheckOpen(std::type_index type) const;

    Container* _parent;
    std::vector<std::unique_ptr<detail::Provider>> _providers;  // binding order
    // Looked up by type only; its order is never walked.
    std::unordered_map<std::type_index, Entry> _entries;
    std::vector<Made> _made;  // creation order
    std::vector<ITickable*> _tickables;
    bool _started = false;
    bool _disposed = false;
    // The request that a FromMethod binding is serving: its plain Resolve calls continue that chain, so
    // a cycle through the method is named like any other instead of recursing.
    detail::Chain* _methodChain = nullptr;
};

// Refines the binding just made.
template <class T>
class Binding {
  public:
    Binding(Container& container, detail::Provider& provider) : _container(container), _provider(provider) {}

    // Also serves requests for each of Interfaces, and lets the container call whichever of Tick,
    // Initialize and Dispose the class implements. Only this makes the container call them.
    template <class... Interfaces>
    Binding& WithInterfaces() {
        if (_provider.lifetime == detail::Lifetime::Transient)
            throw Error("transient bindings take no interfaces and no hooks");
        (_container.Map<Interfaces, T>(_provider), ...);
        if constexpr (std::is_base_of_v<ITickable, T>)
            _provider.asTickable = [](void* object) -> ITickable* { return static_cast<T*>(object); };
        if constexpr (std::is_base_of_v<IInitializable, T>)
            _provider.asInitializable = [](void* object) -> IInitializable* {
                return static_cast<T*>(object);
            };
        if constexpr (std::is_base_of_v<IDisposable, T>)
            _provider.asDisposable = [](void* object) -> IDisposable* { return static_cast<T*>(object); };
        return *this;
    }

    // Constructor arguments that the container does not supply; they come before the injected ones.
    template <class... Leading>
    Binding& WithArguments(Leading... leading) {
        using Arguments = std::tuple<Leading...>;
        _provider.arguments = std::make_shared<const Arguments>(std::move(leading)...);
        _provider.make = [](Container& container, detail::Chain& chain, const void* arguments) -> void* {
            return std::apply(
                [&](const Leading&... each) { return detail::Construct<T>(container, chain, each...); },
                *static_cast<const Arguments*>(arguments));
        };
        return *this;
    }

    // Made by `make`, for a class whose constructor takes what the container cannot give (a function, a
    // value from content); `make` resolves the rest from the container it is handed.
    Binding& FromMethod(std::function<std::unique_ptr<T>(Container&)> make) {
        using Make = std::function<std::unique_ptr<T>(Container&)>;
        _provider.arguments = std::make_shared<const Make>(std::move(make));
        _provider.make = [](Container& container, detail::Chain& chain, const void* arguments) -> void* {
            detail::Chain* const outer = std::exchange(container._methodChain, &chain);
            try {
                void* made = (*static_cast<const Make*>(arguments))(container).release();
                container._methodChain = outer;
                return made;
            } catch (...) {
                container._methodChain = outer;
                throw;
            }
        };
        return *this;
    }

  private:
    Container& _container;
    detail::Provider& _provider;
};

template <class Requested, class Concrete>
Binding<Concrete> Container::Bind(detail::Lifetime lifetime, bool atStart) {
    CheckOpen(typeid(Requested));
    auto provider = std::make_unique<detail::Provider>(typeid(Concrete), lifetime);
    provider->atStart = atStart;
    provider->make = [](Container& container, detail::Chain& chain, const void*) -> void* {
        return detail::Construct<Concrete>(container, chain);
    };
    provider->destroy = [](void* object) { delete static_cast<Concrete*>(object); };
    detail::Provider& added = AddProvider(std::move(provider));
    Map<Requested, Concrete>(added);
    return Binding<Concrete>(*this, added);
}

template <class Requested, class T>
Binding<T> Container::Instance(T& object) {
    using As = std::conditional_t<std::is_void_v<Requested>, T, Requested>;
    CheckOpen(typeid(As));
    auto provider = std::make_unique<detail::Provider>(typeid(T), detail::Lifetime::Instance);
    provider->instance = &object;
    detail::Provider& added = AddProvider(std::move(provider));
    Map<As, T>(added);
    AddInstance(added);
    return Binding<T>(*this, added);
}

namespace detail {

template <class Building>
template <class U>
requires(!std::is_same_v<std::remove_cv_t<U>, Building>) Injected<Building>::operator U&() const {
    if constexpr (std::is_same_v<std::remove_cv_t<U>, Container>)
        return *container;
    else
        return container->template Resolve<std::remove_cv_t<U>>(*chain);
}

}  // namespace detail
}  // namespace quorvane::di
