// The one seam between the programs and the operating system. LinuxHost is the real thing; the
// tests put a fake with a virtual clock in its place.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/host/clock.h"
#include "platform/host/key.h"
#include "platform/host/line.h"
#include "platform/host/screen.h"

namespace platform {

// Two ways of leaving a program, both caught by RunProgram. Neither is a std::exception, so that no
// error handler on the way can swallow them.
struct Restart {};  // start afresh, with the same arguments
struct Terminated {
    int signal;  // Ctrl-C, SIGTERM, or the loss of the terminal
};

class Host {
public:
    virtual ~Host() = default;

    virtual Instant Now() const = 0;
    virtual std::chrono::year_month_day Today() const = 0;

    // The one wait. Shows `screen`, then sleeps until a new key is in `keys`, one of the lines has
    // input or has failed, or the deadline passes. It may return early, and may throw Terminated.
    virtual void Wait(Instant deadline, std::span<Line* const> lines) = 0;

    // Forgets the keys that Wait has read, also an Esc that has not yet reached `keys`.
    virtual void DropKeys() { keys.clear(); }

    // Shows `screen` now, without waiting.
    virtual void Present() = 0;
    virtual void Beep() = 0;
    // Sounds a tone until the next call; 0 is silence.
    virtual void Sound(int hertz) = 0;

    // An environment variable; an empty one counts as unset.
    virtual std::string Setting(const std::string& name, const std::string& fallback) const = 0;

    // Files in the current directory, whose names match whatever their case. A failure is a
    // std::system_error that names the file.
    virtual Bytes ReadFile(const std::string& name, std::size_t at_most) = 0;
    virtual void CreateFileIfMissing(const std::string& name) = 0;
    virtual void ReplaceFile(const std::string& name, BytesView content) = 0;  // atomically

    // The program "x" is the executable x or x.exe in the current directory.
    virtual bool HasProgram(const std::string& name) = 0;
    // Lends the terminal to a program, without a shell, until it ends. When it fails or cannot be
    // started, the operator gets to read why.
    virtual void RunChild(const std::string& name, const std::vector<std::string>& arguments) = 0;

    // A failure is a std::system_error that names the path.
    virtual std::unique_ptr<Line> OpenLine(const std::string& path,
                                           const LineSettings& settings) = 0;
    virtual std::unique_ptr<ParallelLine> OpenParallel(const std::string& path) = 0;

    Screen screen;
    std::deque<Key> keys;  // typed and not yet taken
};

}  // namespace platform
