#pragma once
// The content folders that the content tests read.

#include <filesystem>
#include <string>

namespace quorvane::test {

inline std::filesystem::path Fixture(const std::string& name) {
    // Lexically beside the content folder, which need not exist yet.
    return std::filesystem::path(QUORVANE_TEST_CONTENT).parent_path() / "tests/engine/content/fixtures" /
           name;
}

}  // namespace quorvane::test
