#pragma once
// SIGINT and SIGTERM as a quit notice: the handler only raises a flag, and the platform turns it into
// an ordinary quit on its next poll, on the main thread, so the quit saves like any other.

namespace quorvane {

// Installs the handlers once for the process; later calls do nothing.
void InstallQuitSignals();
// True once for each signal that arrived since the last call.
bool TakeQuitSignal();
// What the handler does, for tests that must not send themselves a real signal.
void RaiseQuitSignalForTest();

}  // namespace quorvane
