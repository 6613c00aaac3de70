/*
 * Answers the runner's questions from public fields that a test fills in, and appends the input
 * and shots it is given to public lists for checking afterwards. Time is only a count of frames,
 * each reported as a sixtieth of a second, and the clock is a plain sum of the moves asked for.
 */
#pragma once
// A scripted game of fixed nodes: it records what the runner does to it and lets tests show, hide or
// cover nodes at given frames.

#include "app/script_host.h"

#include <functional>
#include <string>
#include <vector>

namespace quorvane {

class FakeScriptHost : public ScriptHost {
  public:
    void RunFrame() override {
        // Counted first, so the callback sees 1 on the first frame.
        ++frames;
        if (onFrame)
            onFrame(frames);
    }
    double FrameSeconds() const override { return 1.0 / 60.0; }
    std::string SceneName() const override { return scene; }
    std::vector<VisibleNode> VisibleNodes() override { return nodes; }
    // Goes backwards, so the last listed of several matches wins. A name fits whole or after a
    // slash: "Play" finds "Menu/Play" but not "AutoPlay".
    std::optional<VisibleNode> FindNode(std::string_view name) override {
        for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
            if (it->name == name || (it->name.size() > name.size() && it->name.ends_with(name) &&
                                     it->name[it->name.size() - name.size() - 1] == '/'))
                return *it;
        return std::nullopt;
    }
    void Pointer(const PointerEvent& event) override { pointers.push_back(event); }
    void Key(const KeyEvent& event) override { keys.push_back(event); }
    bool SaveShot(const std::string& path) override {
        // Recorded even when the shot is set to fail.
        shots.push_back(path);
        return shotsWork;
    }
    bool MoveClock(double seconds) override {
        clock += seconds;
        return true;
    }
    void SetFocus(bool focused) override { focus.push_back(focused); }
    void Quit() override { quitting = true; }
    // A kill counts as quitting too; only the killed flag tells them apart.
    void Kill() override { killed = quitting = true; }
    bool IsQuitting() const override { return quitting; }

    std::string scene = "MenuScene";
    std::vector<VisibleNode> nodes;
    std::function<void(int)> onFrame;
    bool shotsWork = true;

    int frames = 0;
    std::vector<PointerEvent> pointers;
    std::vector<KeyEvent> keys;
    std::vector<std::string> shots;
    std::vector<bool> focus;
    double clock = 0;
    bool quitting = false;
    bool killed = false;
};

}  // namespace quorvane
