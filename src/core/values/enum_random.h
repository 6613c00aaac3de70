#pragma once
// One declared value of a described enumeration, each equally likely. It draws from the engine's generator,
// not from the random service, so that it never moves a seeded stream of the rules.

#include "engine/platform/uniform_random.h"

#include <boost/describe/enum.hpp>
#include <boost/mp11/algorithm.hpp>

#include <array>

namespace quorvane {

template <class Enum>
Enum GetRandomEnum() {
    using Values = boost::describe::describe_enumerators<Enum>;
    constexpr std::size_t count = boost::mp11::mp_size<Values>::value;
    static_assert(count > 0, "an enumeration with no values");
    std::array<Enum, count> values{};
    std::size_t index = 0;
    boost::mp11::mp_for_each<Values>([&](auto value) { values[index++] = value.value; });
    return values[UniformRandom::Current().Range(0, static_cast<int>(count))];
}

}  // namespace quorvane
