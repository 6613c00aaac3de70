#pragma once
// Pictures to PNG files, for screenshots.

#include <string>

namespace quorvane {

struct Bitmap;

// False, with the reason in `error`, when the file cannot be written.
bool SavePng(const Bitmap& image, const std::string& path, std::string& error);

}  // namespace quorvane
