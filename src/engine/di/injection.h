#pragma once
// Constructor injection without declarations.
//
// A class states its collaborators once, as the reference parameters of its one constructor; the
// container finds how many there are by asking the compiler whether the class can be built from N values
// that convert to any reference, counting up from zero, then builds it from N of them, each of which
// resolves its parameter's type as it is converted. Nothing is listed twice, so a class and its binding
// cannot drift apart, and a binding is one line. Counting costs a few milliseconds of compile time per
// class, also for the start-up component's four dozen collaborators; most of a binding's compile time is
// the code that makes and casts it, which an explicit list of types would need as well.
// Leading arguments that the container does not supply (a side, a template) come first.

#include "engine/di/provider.h"

#include <cstddef>
#include <type_traits>
#include <utility>

namespace quorvane::di::detail {

inline constexpr std::size_t kMaxInjected = 64;
inline constexpr std::size_t kNoConstructor = kMaxInjected + 1;

// Converts to a reference of any type but the one being built, so that copy and move constructors never
// match a single argument. Defined after Container, which it calls.
template <class Building>
struct Injected {
    Container* container;
    Chain* chain;

    template <class U>
    requires(!std::is_same_v<std::remove_cv_t<U>, Building>) operator U&() const;
};

template <class T, std::size_t>
using InjectedAt = Injected<T>;

template <class T, class... Leading, std::size_t... I>
constexpr bool ConstructibleWith(std::index_sequence<I...>) {
    return std::is_constructible_v<T, Leading..., InjectedAt<T, I>...>;
}

template <class T, std::size_t N, class... Leading>
constexpr std::size_t InjectedCount() {
    if constexpr (ConstructibleWith<T, Leading...>(std::make_index_sequence<N>{}))
        return N;
    else if constexpr (N < kMaxInjected)
        return InjectedCount<T, N + 1, Leading...>();
    else
        return kNoConstructor;
}

template <class T, class... Leading, std::size_t... I>
T* ConstructWith(Container& container, Chain& chain, std::index_sequence<I...>, Leading&&... leading) {
    return new T(std::forward<Leading>(leading)..., ((void)I, Injected<T>{&container, &chain})...);
}

template <class T, class... Leading>
T* Construct(Container& container, Chain& chain, Leading&&... leading) {
    constexpr std::size_t count = InjectedCount<T, 0, Leading&&...>();
    static_assert(count != kNoConstructor,
                  "this class has no constructor that takes the leading arguments and then only references");
    return ConstructWith<T>(container, chain, std::make_index_sequence<count>{},
                            std::forward<Leading>(leading)...);
}

// The same count, for adding a component through the node, which constructs it itself.
template <class T, class... Leading>
inline constexpr std::size_t kInjectedCount = InjectedCount<T, 0, Leading...>();

}  // namespace quorvane::di::detail
