/*
 * Turns asynchronous signals into flags that ordinary code polls. The handler sets a flag and
 * writes a byte to a pipe; PollUntil watches that pipe beside the caller's descriptors, and
 * TakeSignal reads and clears the flag. CatchSignals creates the pipe, so it has to run first.
 */
#include "platform/host/signals.h"

#include <fcntl.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <csignal>

#include "platform/host/host.h"
#include "platform/host/posix.h"

namespace platform {
namespace {

std::array<std::atomic<bool>, NSIG> noted;
// A signal that comes just before the sleep must still end it, so each one leaves a byte here.
std::array<int, 2> wake_pipe{-1, -1};

void NoteSignal(int signal) {
    // The interrupted code may be about to read errno, which write can change.
    const int saved_errno = errno;
    noted[signal] = true;
    [[maybe_unused]] const ssize_t written = write(wake_pipe[1], "!", 1);
    errno = saved_errno;
}

}  // namespace

void CatchSignals(std::initializer_list<int> signals) {
    if (wake_pipe[0] < 0) Checked(pipe2(wake_pipe.data(), O_NONBLOCK | O_CLOEXEC), "pipe");
    struct sigaction action = {};
    action.sa_handler = NoteSignal;
    for (int signal : signals) sigaction(signal, &action, nullptr);
}

bool TakeSignal(int signal) {
    return noted[signal].exchange(false);
}

void ThrowIfTerminated() {
    for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT})
        if (TakeSignal(signal)) throw Terminated{signal};
}

void PollUntil(Instant deadline, std::vector<pollfd>& descriptors) {
    using namespace std::chrono;
    const nanoseconds left = std::max(deadline, steady_clock::now()) - steady_clock::now();
    const auto count = std::max(left, 0ns).count();
    const timespec timeout{count / std::nano::den, count % std::nano::den};

    descriptors.push_back({wake_pipe[0], POLLIN, 0});
    ppoll(descriptors.data(), descriptors.size(), deadline == kNever ? nullptr : &timeout, nullptr);
    // If the signal interrupts ppoll itself, revents stays 0 and the byte ends the next call at
    // once, so callers must accept early returns.
    if (descriptors.back().revents != 0) {
        std::array<char, 64> wakes{};
        [[maybe_unused]] const ssize_t taken = read(wake_pipe[0], wakes.data(), wakes.size());
    }
    descriptors.pop_back();
}

}  // namespace platform
