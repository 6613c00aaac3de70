#include "engine/platform/install_paths.h"

namespace quorvane {

std::string BuiltInContentFolder() {
    return QUORVANE_SOURCE_CONTENT;
}
std::string ApplicationVersion() {
    return QUORVANE_VERSION;
}

}  // namespace quorvane
