#pragma once
// Where this run's content lies, as the application was given it; bound in the project container.

#include <string>

namespace quorvane {

struct ContentRoot {
    std::string path;
};

}  // namespace quorvane
