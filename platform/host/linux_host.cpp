#include "platform/host/linux_host.h"

#include <sys/wait.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "platform/host/files.h"
#include "platform/host/printer_device.h"
#include "platform/host/process.h"
#include "platform/host/signals.h"
#include "platform/host/tty_line.h"

namespace platform {
namespace {

// Returns the child's wait status. Ctrl-C reaches the child from the terminal and is meant for it
// alone; a request to end this program is passed on, and takes effect when the child has gone.
int AwaitChild(pid_t child) {
    int ending = 0;
    int status = 0;
    std::vector<pollfd> nothing;
    while (true) {
        const bool ended = waitpid(child, &status, WNOHANG) != 0;
        TakeSignal(SIGINT);
        TakeSignal(SIGQUIT);
        for (int signal : {SIGTERM, SIGHUP}) {
            if (!TakeSignal(signal)) continue;
            ending = signal;
            if (!ended) kill(child, signal);
        }
        if (ended) break;
        PollUntil(kNever, nothing);
    }
    if (ending != 0) throw Terminated{ending};
    return status;
}

// What to tell the operator about a child's end; nothing when it went well or was interrupted.
std::string FailureOf(const std::string& name, int status) {
    if (WIFSIGNALED(status) && WTERMSIG(status) != SIGINT)
        return name + ": " + strsignal(WTERMSIG(status));
    if (WIFEXITED(status) && WEXITSTATUS(status) != 0)
        return name + ": terminato con codice " + std::to_string(WEXITSTATUS(status));
    return "";
}

[[noreturn]] void ReplaceProcess(const std::vector<std::string>& words) {
    // The real path keeps the process's name; the link still works after the file was replaced.
    const std::filesystem::path self = "/proc/self/exe";
    std::error_code unknown;
    for (const auto& path : {std::filesystem::read_symlink(self, unknown), self})
        execv(path.c_str(), ArgumentVector(words).data());
    ThrowSystemError("restart");
}

}  // namespace

LinuxHost::LinuxHost() {
    // The last two are caught only so that the write which raises them fails like any other.
    CatchSignals({SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGWINCH, SIGCONT, SIGCHLD, SIGPIPE, SIGXFSZ});
}

Terminal& LinuxHost::terminal() {
    if (!terminal_) terminal_.emplace();
    return *terminal_;
}

Instant LinuxHost::Now() const {
    return std::chrono::steady_clock::now();
}

std::chrono::year_month_day LinuxHost::Today() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return std::chrono::year(local.tm_year + 1900) / (local.tm_mon + 1) / local.tm_mday;
}

void LinuxHost::Wait(Instant deadline, std::span<Line* const> lines) {
    Present();
    std::vector<pollfd> watched{{STDIN_FILENO, POLLIN, 0}};
    for (Line* line : lines) watched.push_back({static_cast<TtyLine*>(line)->fd(), POLLIN, 0});
    PollUntil(std::min(deadline, terminal().KeyDeadline()), watched);

    ThrowIfTerminated();
    if (TakeSignal(SIGCONT)) {
        // The shell has had the terminal meanwhile, and may have left it in any state.
        terminal().Release();
        terminal().Acquire();
        return;
    }
    if (TakeSignal(SIGWINCH)) terminal().Resized();
    terminal().ReadKeys(watched.front().revents != 0, Now(), keys);
}

void LinuxHost::DropKeys() {
    terminal().DropHeldEscapes();
    keys.clear();
}

void LinuxHost::Present() {
    terminal().Draw(screen);
}

void LinuxHost::Beep() {
    terminal().Beep();
}

void LinuxHost::Sound(int hertz) {
    terminal().Sound(hertz);
}

std::string LinuxHost::Setting(const std::string& name, const std::string& fallback) const {
    const char* value = std::getenv(name.c_str());
    return value != nullptr && *value != '\0' ? value : fallback;
}

Bytes LinuxHost::ReadFile(const std::string& name, std::size_t at_most) {
    return files::Read(name, at_most);
}

void LinuxHost::CreateFileIfMissing(const std::string& name) {
    files::CreateIfMissing(name);
}

void LinuxHost::ReplaceFile(const std::string& name, BytesView content) {
    files::Replace(name, content);
}

bool LinuxHost::HasProgram(const std::string& name) {
    return files::FindProgram(name).has_value();
}

void LinuxHost::RunChild(const std::string& name, const std::vector<std::string>& arguments) {
    terminal().Release();
    keys.clear();  // typed ahead for the child, they would act here when it has ended

    std::vector<std::string> words{name};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::string failure;
    try {
        const std::string path = files::FindProgram(name).value_or("./" + name);
        failure = FailureOf(name, AwaitChild(Spawn(path, words)));
    } catch (const std::system_error& error) {
        failure = error.what();
    }
    if (!failure.empty())
        terminal().ShowAndPause("\r\n" + failure + "\r\nPremere <ENTER> per proseguire ");
    terminal().Acquire();
}

std::unique_ptr<Line> LinuxHost::OpenLine(const std::string& path, const LineSettings& settings) {
    return std::make_unique<TtyLine>(path, settings);
}

std::unique_ptr<ParallelLine> LinuxHost::OpenParallel(const std::string& path) {
    return std::make_unique<PrinterDevice>(path);
}

int RunProgram(int argc, char** argv, const std::function<void(Host&)>& program) {
    try {
        try {
            LinuxHost host;
            program(host);
            return EXIT_SUCCESS;
        } catch (const Restart&) {
            ReplaceProcess({argv, argv + argc});
        }
    } catch (const Terminated& terminated) {
        std::signal(terminated.signal, SIG_DFL);
        std::raise(terminated.signal);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, error.what());
    }
    return EXIT_FAILURE;
}

}  // namespace platform
