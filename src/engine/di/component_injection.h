#pragma once
// Adds a component whose constructor's reference parameters are resolved from a container, so that a
// scene's bootstrapper or view has its collaborators before its node first calls it.
//
//     di::AddComponent<MenuSceneBootstrapper>(root, container);

#include "engine/di/container.h"
#include "engine/scene/node.h"

namespace quorvane::di {

namespace detail {

template <class T, class... Leading, std::size_t... I>
T& AddInjected(Node& node, Container& container, Chain& chain, std::index_sequence<I...>,
               Leading&&... leading) {
    return node.AddComponent<T>(std::forward<Leading>(leading)...,
                                ((void)I, Injected<T>{&container, &chain})...);
}

}  // namespace detail

template <class T, class... Leading>
T& AddComponent(Node& node, Container& container, Leading&&... leading) {
    constexpr std::size_t count = detail::kInjectedCount<T, Leading&&...>;
    static_assert(
        count != detail::kNoConstructor,
        "this component has no constructor that takes the leading arguments and then only references");
    detail::Chain chain;
    detail::ChainLink link(chain, typeid(T), nullptr);
    return detail::AddInjected<T>(node, container, chain, std::make_index_sequence<count>{},
                                  std::forward<Leading>(leading)...);
}

}  // namespace quorvane::di
