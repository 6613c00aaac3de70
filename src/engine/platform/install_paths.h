#pragma once
// Where the build found its content, where it wrote the sounds it made, and which version it is.

#include <string>

namespace quorvane {

std::string BuiltInContentFolder();
std::string BuiltSoundFolder();
std::string ApplicationVersion();

}  // namespace quorvane
