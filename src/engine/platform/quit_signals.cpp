/*
 * A signal handler sets one atomic flag, which ordinary code later collects.
 */
#include "engine/platform/quit_signals.h"

#include <atomic>
#include <csignal>

namespace quorvane {
namespace {

std::atomic<bool> quitSignalled{false};
std::atomic<bool> installed{false};

extern "C" void OnQuitSignal(int) {
    quitSignalled.store(true);
}

}  // namespace

void InstallQuitSignals() {
    if (installed.exchange(true))
        return;
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

bool TakeQuitSignal() {
    // Reads and clears in one step, so a signal arriving meanwhile is not lost; several before one
    // call count once.
    return quitSignalled.exchange(false);
}

void RaiseQuitSignalForTest() {
    OnQuitSignal(SIGTERM);
}

}  // namespace quorvane
