#pragma once
// --check-content: every problem of the content folder in one run, one line each on the output.

#include <iosfwd>
#include <string>

namespace quorvane {

// The number of problems found.
int RunContentCheck(const std::string& folder, std::ostream& report);

}  // namespace quorvane
