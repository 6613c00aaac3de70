#pragma once
// A developer scene of the menu shell at work: the resource header, the pages behind the tab bar, a
// queued popup, the toast and a refused button with its message. It holds no rules; it is where the
// shell's look and flow are judged beside the mock-ups.

namespace quorvane {

class Scene;
namespace di {
class Container;
}

void BuildMenuShellScene(Scene& scene, di::Container& container);

}  // namespace quorvane
