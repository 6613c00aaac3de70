#pragma once
// What a script drives: the running game as a finger, a keyboard, a clock and the platform's notices
// see it. The application supplies the real one; tests supply a small fake.

#include "engine/base/input.h"
#include "engine/widgets/inspection.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

class ScriptHost {
  public:
    virtual ~ScriptHost() = default;

    // One frame, and how much unscaled time it takes.
    virtual void RunFrame() = 0;
    virtual double FrameSeconds() const = 0;

    virtual std::string SceneName() const = 0;
    virtual std::vector<VisibleNode> VisibleNodes() = 0;
    // As the interface finds it: by its path or the end of it, the topmost of several.
    virtual std::optional<VisibleNode> FindNode(std::string_view name) = 0;

    virtual void Pointer(const PointerEvent& event) = 0;
    virtual void Key(const KeyEvent& event) = 0;
    // False, with the reason logged, when the frame cannot be had or written.
    virtual bool SaveShot(const std::string& path) = 0;
    // False, and the clock as it was, when the move would take it outside the dates it keeps.
    virtual bool MoveClock(double seconds) = 0;
    virtual void SetFocus(bool focused) = 0;
    virtual void Quit() = 0;
    // Ends the process at once, as the system ends a game in the background: no notice, nothing saved.
    virtual void Kill() = 0;
    virtual bool IsQuitting() const = 0;
};

}  // namespace quorvane
