#pragma once
// Where the build found its content and which version it is.

#include <string>

namespace quorvane {

std::string BuiltInContentFolder();
std::string ApplicationVersion();

}  // namespace quorvane
