#pragma once
// The standard Base64 alphabet with padding, as data addresses and the image service use it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

std::string EncodeBase64(const std::vector<std::uint8_t>& bytes);
// None for text that is not Base64: a character outside the alphabet, a wrong length or misplaced padding.
// Line breaks are skipped.
std::optional<std::vector<std::uint8_t>> DecodeBase64(std::string_view text);

}  // namespace quorvane
