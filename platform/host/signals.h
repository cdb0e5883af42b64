// Signals as events: a handler only notes its signal, and the next wait wakes up and deals with it.
#pragma once

#include <poll.h>

#include <initializer_list>
#include <vector>

#include "platform/host/clock.h"

namespace platform {

// From now on these signals are noted. A program started with exec gets their default action back.
void CatchSignals(std::initializer_list<int> signals);

// Whether the signal has come since this was last asked.
bool TakeSignal(int signal);

// Throws Terminated when a signal that ends the program has come.
void ThrowIfTerminated();

// Sleeps until one of the descriptors is ready, a caught signal comes, or the deadline passes.
void PollUntil(Instant deadline, std::vector<pollfd>& descriptors);

}  // namespace platform
