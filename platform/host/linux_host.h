// The host on Linux, and the frame that each program's main runs in.
#pragma once

#include <functional>

#include "platform/host/host.h"
#include "platform/host/terminal.h"

namespace platform {

class LinuxHost : public Host {
public:
    LinuxHost();

    Instant Now() const override;
    std::chrono::year_month_day Today() const override;
    void Wait(Instant deadline, std::span<Line* const> lines) override;
    void DropKeys() override;
    void Present() override;
    void Beep() override;
    void Sound(int hertz) override;
    std::string Setting(const std::string& name, const std::string& fallback) const override;
    Bytes ReadFile(const std::string& name, std::size_t at_most) override;
    void CreateFileIfMissing(const std::string& name) override;
    void ReplaceFile(const std::string& name, BytesView content) override;
    bool HasProgram(const std::string& name) override;
    void RunChild(const std::string& name, const std::vector<std::string>& arguments) override;
    std::unique_ptr<Line> OpenLine(const std::string& path, const LineSettings& settings) override;
    std::unique_ptr<ParallelLine> OpenParallel(const std::string& path) override;

private:
    // Taken at its first use, so that a program which cannot start leaves the terminal alone.
    Terminal& terminal();

    std::optional<Terminal> terminal_;
};

// Runs a program on a LinuxHost and gives main its exit code. However the program leaves, it has
// unwound and the terminal is restored before an error is reported, the process replaces itself
// (Restart) or it dies of its signal (Terminated).
int RunProgram(int argc, char** argv, const std::function<void(Host&)>& program);

}  // namespace platform
