#pragma once
// Keeps exactly one options object registered with the debug panel: registering another takes the one
// before off the panel first. The object of a scene that has ended stays registered until the next one
// replaces it, unless it goes first: then it is taken off, so the panel shows nothing rather than options
// over systems that are gone.

namespace quorvane {

class DebugOptionsContainer;

// The panel's side: what the service asks of it.
class IDebugOptionsPanel {
  public:
    virtual ~IDebugOptionsPanel() = default;
    virtual void AddOptions(DebugOptionsContainer& container) = 0;
    virtual void RemoveOptions(DebugOptionsContainer& container) = 0;
    virtual void HidePanel() = 0;
};

class DebugService {
  public:
    // Without a panel (a run that shows nothing) the service only keeps the registered object.
    explicit DebugService(IDebugOptionsPanel* panel = nullptr) : _panel(panel) {}
    DebugService(const DebugService&) = delete;
    DebugService& operator=(const DebugService&) = delete;

    void SetContainer(DebugOptionsContainer* container);
    DebugOptionsContainer* CurrentContainer() const { return _currentContainer; }
    void HidePanel();
    // An options object that goes calls it; it is taken off when it is the registered one.
    void Forget(DebugOptionsContainer& container);

  private:
    IDebugOptionsPanel* _panel;
    DebugOptionsContainer* _currentContainer = nullptr;
};

}  // namespace quorvane
