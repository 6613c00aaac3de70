#pragma once
// Pictures to and from PNG files: screenshots, and the developer tools' art.

#include <cstdint>
#include <string>
#include <vector>

namespace quorvane {

struct Bitmap;

// False, with the reason in `error`, when the file cannot be written.
bool SavePng(const Bitmap& image, const std::string& path, std::string& error);
// The picture held in a PNG file's bytes, as 8-bit RGBA whatever the file's own format; false, with the
// reason in `error`, when they are not a PNG picture.
bool ReadPng(const std::vector<std::uint8_t>& bytes, Bitmap& image, std::string& error);
bool LoadPng(const std::string& path, Bitmap& image, std::string& error);

}  // namespace quorvane
