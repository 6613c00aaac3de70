#pragma once
// Pictures to PNG files, for screenshots.

#include <string>

namespace quorvane {

struct Image;

// False, with the reason in `error`, when the file cannot be written.
bool SavePng(const Image& image, const std::string& path, std::string& error);

}  // namespace quorvane
