#include "engine/platform/install_paths.h"

#include <cstdio>

int main() {
    std::printf("%s\n", quorvane::ApplicationVersion().c_str());
    return 0;
}
