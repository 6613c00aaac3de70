/*
 * Checks that names leading out of their folder are refused and that the others are joined to it.
 */
#include "engine/platform/contained_path.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

TEST(ContainedPath, NamesThatClimbOutOfTheirFolderAreRefused) {
    const std::pair<const char*, bool> names[] = {
        {"icons/coin", true},     {"a..b/c", true},    {"./coin", true}, {"../secret", false},
        {"icons/../../x", false}, {"icons/..", false}, {"..", false},    {"/etc/passwd", false},
        {"icons\\..\\x", false},  {"", false},
    };
    for (const auto& [name, contained] : names) {
        EXPECT_EQ(IsContainedName(name), contained) << name;
        EXPECT_EQ(ContainedPath("/data", name).has_value(), contained) << name;
    }
    EXPECT_EQ(ContainedPath("/data", "Simulation/CSV"), "/data/Simulation/CSV");
    // The explicit length of 7 carries the text past the embedded zero; built from the pointer
    // alone, the view would end after "a".
    EXPECT_FALSE(IsContainedName(std::string_view("a\0/../b", 7)));
}

}  // namespace
}  // namespace quorvane
