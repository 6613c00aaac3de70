/*
 * Hands out three values fixed at compile time by macros, each as a new string.
 */
#include "engine/platform/install_paths.h"

namespace quorvane {

std::string BuiltInContentFolder() {
    return QUORVANE_SOURCE_CONTENT;
}
std::string BuiltSoundFolder() {
    return QUORVANE_BUILT_SOUND;
}
std::string ApplicationVersion() {
    return QUORVANE_VERSION;
}

}  // namespace quorvane
