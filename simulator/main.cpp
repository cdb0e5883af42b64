// kt7sim [--paper DIR] -- COMMAND...
//
// Runs a command with stand-in printers on COM1, COM2 and LPT1, and files the pages they print.
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "platform/host/line.h"
#include "platform/host/posix.h"
#include "platform/host/process.h"
#include "platform/host/signals.h"
#include "platform/text/numbers.h"
#include "simulator/plain_printer.h"
#include "simulator/qvd_printer.h"

namespace simulator {
namespace {

using namespace platform;
namespace fs = std::filesystem;

constexpr int kFlags = O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC;
constexpr int kUsageError = 2;
constexpr int kOwnFailure = 125;

Instant Now() {
    return std::chrono::steady_clock::now();
}

// A printer at the end of a pseudo-terminal or a FIFO.
struct Cable {
    Printer& printer;
    Descriptor near_end;
    // Held open, so that the cable survives the programs closing their end between tests.
    Descriptor far_end{};
    // Answers are held back for the time that a real wire would take.
    Duration byte_time{};
    bool carries_answers = true;
    Instant wire_free{};
    Bytes answer{};

    // Tells whether anything had come.
    bool Serve() {
        std::array<char, 4096> input{};
        const std::size_t count =
            Transferred(read(near_end.fd(), input.data(), input.size()), "read");
        if (count > 0) printer.Receive({input.data(), count}, Now());
        const Bytes said = printer.Transmit(Now());
        if (carries_answers) answer += said;

        if (const int bytes = static_cast<int>(count + said.size()); bytes > 0)
            wire_free = std::max(wire_free, Now()) + byte_time * bytes;
        // What nobody reads is lost, as on a wire.
        if (!answer.empty() && Now() >= wire_free) {
            Transferred(write(near_end.fd(), answer.data(), answer.size()), "write");
            answer.clear();
        }
        return count > 0;
    }

    Instant NextDue() const { return answer.empty() ? printer.NextTransmit() : wire_free; }
};

Cable SerialCable(const char* setting, Printer& printer, Duration byte_time) {
    Descriptor master(Checked(posix_openpt(kFlags), "pseudo-terminal"));
    Checked(unlockpt(master.fd()), "pseudo-terminal");
    const std::string path = ptsname(master.fd());
    Descriptor slave(Checked(open(path.c_str(), kFlags), path));
    termios mode{};
    Checked(tcgetattr(slave.fd(), &mode), path);
    cfmakeraw(&mode);
    Checked(tcsetattr(slave.fd(), TCSANOW, &mode), path);
    setenv(setting, path.c_str(), 1);
    return {printer, std::move(master), std::move(slave), byte_time};
}

Cable ParallelCable(const fs::path& path, Printer& printer) {
    Checked(mkfifo(path.c_str(), 0600), path);
    setenv("KT7_LPT1", path.c_str(), 1);
    return {.printer = printer,
            .near_end = Descriptor(Checked(open(path.c_str(), kFlags), path)),
            .carries_answers = false};
}

class TemporaryFolder {
public:
    TemporaryFolder() : path_(fs::absolute(fs::temp_directory_path()) / "kt7sim.XXXXXX") {
        if (mkdtemp(path_.data()) == nullptr) ThrowSystemError(path_);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }

    fs::path path() const { return path_; }

private:
    std::string path_;
};

// Files the page under the number after the highest in the folder.
void FilePage(const fs::path& folder, BytesView svg) {
    double highest = 0;
    for (const auto& entry : fs::directory_iterator(folder))
        highest = std::max(highest, std::min(NumericValue(entry.path().stem().string()), 1e9));

    for (auto number = static_cast<long>(highest) + 1;; ++number) {
        const std::string digits = std::to_string(number);
        const fs::path path = folder / (Repeat("0", 4 - Length(digits)) + digits + ".svg");
        const Descriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (file.fd() < 0 && errno == EEXIST) continue;
        Checked(file.fd(), path);
        while (!svg.empty())
            svg.remove_prefix(Checked(write(file.fd(), svg.data(), svg.size()), path));
        return;
    }
}

// While this lives, whatever the command leaves behind becomes our child. It is all ended with it.
class Offspring {
public:
    Offspring() { prctl(PR_SET_CHILD_SUBREAPER, 1); }
    Offspring(const Offspring&) = delete;
    Offspring& operator=(const Offspring&) = delete;
    ~Offspring() {
        // First a second to put the terminal back.
        const Instant limit = Now() + std::chrono::seconds(1);
        std::vector<pollfd> nothing;
        while (waitpid(-1, nullptr, WNOHANG) >= 0 && Now() < limit + std::chrono::seconds(1)) {
            SignalChildren(Now() < limit ? SIGTERM : SIGKILL);
            PollUntil(Now() + std::chrono::milliseconds(50), nothing);
        }
    }

private:
    static void SignalChildren(int signal) {
        std::ifstream children("/proc/self/task/" + std::to_string(getpid()) + "/children");
        for (pid_t child = 0; children >> child;) kill(child, signal);
    }
};

// At a terminal, Ctrl-C reaches the command by itself.
void PassSignalsOn(pid_t child) {
    const bool at_terminal = tcgetpgrp(STDIN_FILENO) == getpgrp();
    for (int signal : {SIGTERM, SIGHUP, SIGINT, SIGQUIT}) {
        const bool typed = at_terminal && (signal == SIGINT || signal == SIGQUIT);
        if (TakeSignal(signal) && !typed) kill(child, signal);
    }
}

int Simulate(const fs::path& paper, const std::vector<std::string>& command, Tray& tray) {
    fs::create_directories(paper);
    PlainPrinter plain(tray);
    PlainPrinter parallel(tray);
    QvdPrinter qvd(tray);
    const TemporaryFolder folder;
    // The framed link polls without a pause, and only the wire's pace keeps that from spinning.
    std::array cables{SerialCable("KT7_COM1", plain, {}),
                      SerialCable("KT7_COM2", qvd, LineSettings{}.ByteTime()),
                      ParallelCable(folder.path() / "lpt1", parallel)};

    // The printers stay on for as long as the command runs.
    CatchSignals({SIGCHLD, SIGINT, SIGQUIT, SIGTERM, SIGHUP});
    const Offspring offspring;
    const pid_t child = Spawn(command.front(), command);

    int status = 0;
    for (bool running = true, heard = false; running || heard;) {
        std::vector<pollfd> watched;
        Instant due = running ? kNever : Now();
        for (const Cable& cable : cables) {
            watched.push_back({cable.near_end.fd(), POLLIN, 0});
            due = std::min(due, cable.NextDue());
        }
        PollUntil(due, watched);

        running = running && waitpid(child, &status, WNOHANG) == 0;
        if (running) PassSignalsOn(child);
        heard = false;
        for (Cable& cable : cables) heard = cable.Serve() || heard;
        for (const std::string& page : std::exchange(tray.pages, {})) FilePage(paper, page);
    }
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

int Main(std::vector<std::string> words) {
    fs::path paper = "paper";
    if (words.size() >= 2 && words[0] == "--paper") {
        paper = words[1];
        words.erase(words.begin(), words.begin() + 2);
    }
    if (words.size() < 2 || words[0] != "--") {
        std::cerr << "usage: kt7sim [--paper DIR] -- COMMAND...\n";
        return kUsageError;
    }

    Tray tray;
    int exit_code = kOwnFailure;
    try {
        exit_code = Simulate(paper, {words.begin() + 1, words.end()}, tray);
    } catch (const std::exception& error) {
        std::cerr << "kt7sim: " << error.what() << "\n";
    }
    for (const std::string& command : tray.unknown_commands)
        std::cerr << "kt7sim: unknown command " << command << "\n";
    return exit_code;
}

}  // namespace
}  // namespace simulator

int main(int argc, char** argv) {
    return simulator::Main({argv + 1, argv + argc});
}
