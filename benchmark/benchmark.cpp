// The time of a complete run, on the virtual clock; and the CPU, latency and memory of the real
// programs, on pseudo-terminals.
#include <fcntl.h>
#include <pty.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdio>
#include <map>

#include "platform/host/process.h"
#include "platform/host/signals.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/stations.h"

namespace {

using namespace platform;
using namespace support;
using namespace std::chrono_literals;

// Both the computed floor of a run and the pacing in PlayPrinter rest on this one figure, so they
// assume the same default line settings.
const Duration kByteTime = LineSettings{}.ByteTime();
bool all_within_limits = true;

Instant Now() {
    return std::chrono::steady_clock::now();
}

double Seconds(Duration duration) {
    return std::chrono::duration<double>(duration).count();
}

// A figure equal to its limit passes. A miss is printed and remembered in all_within_limits, but
// the measurements go on, so that one run shows every miss.
void Report(const std::string& what, double figure, double limit, const char* unit) {
    std::printf("%-58s %7.3f %-2s  (limit %.2f)%s\n", what.c_str(), figure, unit, limit,
                figure <= limit ? "" : "  MISSED");
    all_within_limits = all_within_limits && figure <= limit;
}

// Bytes of both directions are added up, as if the two never overlapped on the line. This is the
// least time that the traffic of a run needs.
double WireSeconds(const FakeCable& cable) {
    return Seconds(kByteTime) * static_cast<double>(cable.sent.size() + cable.bytes_answered);
}

// The operator's pauses are taken out of the run, so that they do not flatter the ratio.
void MeasureKrdRun(const std::string& edition, double prescribed_waits, double operator_seconds) {
    KrdStation station;
    station.Choose(0, true);
    station.Run("2 " + edition);
    Report("complete run over its floor: kt7krd, " + edition,
           (station.host.Seconds() - operator_seconds) /
               (WireSeconds(station.host.com1) + prescribed_waits),
           1.05, "x");
}

// The prescribed waits belong to the floor, since no program could shorten them. For the QVD 7148
// they come to 0.5 * (1 + 24 + 20 + 6) = 25.5 s, which is added to the wire time before the
// division.
void MeasureRuns() {
    // After the reset, before the logo, and before the marker.
    MeasureKrdRun("DORN 736", 0.5 + 1 + 0.5, 0);
    // Half a second after the reset and after each of 24 reports, four times for each of 5 records,
    // and twice for each of 3 samples. One report's half second passes during the next pause.
    MeasureKrdRun("QVD 7148", 0.5 * (1 + 24 + 4 * 5 + 2 * 3),
                  24 * Seconds(simulator::kOperatorPause) - 0.5);

    for (const auto signals : {FakeCable::Signals::kHandshake, FakeCable::Signals::kNone}) {
        QvdStation station(signals);
        station.Run("1");
        Report(std::string("complete run over its floor: qvd8316, ") +
                   (signals == FakeCable::Signals::kNone ? "no modem signals" : "RTS/DSR"),
               station.host.Seconds() / WireSeconds(station.host.com1), 1.05, "x");
    }
}

// Makes one poll and at most one read, of up to 4096 bytes. An empty result means that poll
// reported no input, so callers loop on their own deadline.
Bytes ReadSome(int fd, Instant deadline) {
    std::vector<pollfd> input{{fd, POLLIN, 0}};
    PollUntil(deadline, input);
    std::array<char, 4096> bytes{};
    if ((input[0].revents & POLLIN) == 0) return "";
    return {bytes.data(), Transferred(read(fd, bytes.data(), bytes.size()), "read")};
}

// A program on an 80 by 25 pseudo-terminal.
class Running {
public:
    explicit Running(const std::vector<std::string>& words) {
        const winsize size{25, 80, 0, 0};
        int master = -1;
        pid_ = Checked(forkpty(&master, nullptr, nullptr, &size), "forkpty");
        if (pid_ == 0) {
            // execvp returns only when it fails. The child must then leave with _exit, because a
            // normal exit would run the handlers and flush the stdio buffers that it inherited
            // from the benchmark.
            execvp(words[0].c_str(), ArgumentVector(words).data());
            _exit(EXIT_FAILURE);
        }
        terminal_ = Descriptor(master);
    }
    // A copy would kill and reap the same process a second time.
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;
    ~Running() {
        // SIGKILL cannot be caught, so the waitpid that follows does not hang on a program that
        // ignores requests to end. The waitpid is needed to leave no zombie behind in the many
        // rounds of Latencies.
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }

    void Type(BytesView keys) const {
        Checked(write(terminal_.fd(), keys.data(), keys.size()), "type");
    }

    // Looks only at output read from this call on, and gathers it, since the text may be split
    // between two reads. The match is on raw terminal output, so the text must be a stretch that
    // the program draws without an escape sequence inside it.
    void Await(BytesView text) const {
        const Instant limit = Now() + 20s;
        for (Bytes shown; !Contains(shown, text); shown += ReadSome(terminal_.fd(), limit))
            if (Now() >= limit) throw std::runtime_error("never shown: " + Bytes(text));
    }

    // Reads and drops the output instead of just sleeping: a program whose terminal is never read
    // would block once the buffer is full.
    void Idle(Duration time) const {
        for (const Instant end = Now() + time; Now() < end;) ReadSome(terminal_.fd(), end);
    }

    // The first number of schedstat is the time spent on the CPU in nanoseconds, and stod stops at
    // the blank after it. With 40,000,000 ns used during 4 s, the result is 0.04 / 4 * 100 = 1 %.
    double CpuPercentDuring(const std::function<void()>& activity) const {
        const Instant start = Now();
        const double before = std::stod(Proc("schedstat"));
        activity();
        return (std::stod(Proc("schedstat")) - before) / 1e9 / Seconds(Now() - start) * 100;
    }

    // The kernel gives VmHWM in units of 1024 bytes, while the report is in millions of bytes:
    // 8000 there becomes 8.192 here. The 6 skips the label itself, and stod skips the blanks.
    double PeakMegabytes() const {
        const std::string status = Proc("status");
        return std::stod(status.substr(status.find("VmHWM:") + 6)) * 1024 / 1e6;
    }

private:
    std::string Proc(const std::string& file) const {
        return Content("/proc/" + std::to_string(pid_) + "/" + file);
    }

    pid_t pid_;
    Descriptor terminal_;
};

struct Subject {
    std::string name;
    std::vector<std::string> words;
    Bytes first_screen;  // among the last things it draws
    Bytes key;
    Bytes after_key;
};

const Subject kDialog{"dialog", {"dialog", "--inputbox", "Data", "10", "50"}, "ancel", "z", "z"};
const std::vector<Subject> kPrograms{
    {"mainmenu", {KT7_BIN "/mainmenu"}, "Cancel", "z", "z"},
    {"kt7krd", {KT7_BIN "/kt7krd", "2"}, "INFORMAZIONI", "\t", "Magnetico"},
    {"qvd8316", {KT7_BIN "/qvd8316"}, "eseguire", "z", "z"},
};

// The medians of start to first screen, and of key to screen, in milliseconds.
std::pair<double, double> Latencies(const Subject& subject) {
    // The count is odd, so element 15 after sorting is a true middle sample and needs no
    // averaging.
    std::array<double, 31> starts{};
    std::array<double, 31> keys{};
    for (std::size_t i = 0; i < starts.size(); ++i) {
        // Taken before the constructor, so that fork and exec count as part of the start.
        Instant start = Now();
        const Running program(subject.words);
        program.Await(subject.first_screen);
        starts[i] = Seconds(Now() - start) * 1000;
        // Lets the rest of the first screen arrive and be dropped. Otherwise late drawing could
        // hold the text awaited after the key and end that measurement too early.
        program.Idle(50ms);
        start = Now();
        program.Type(subject.key);
        program.Await(subject.after_key);
        keys[i] = Seconds(Now() - start) * 1000;
    }
    std::ranges::sort(starts);
    std::ranges::sort(keys);
    return {starts[starts.size() / 2], keys[keys.size() / 2]};
}

// The limits are relative to dialog on the same machine, so dialog has to be measured first. If it
// starts in 4 ms, each program may take 12 ms.
void MeasureLatencies() {
    const auto [dialog_start, dialog_key] = Latencies(kDialog);
    std::printf("dialog --inputbox: start %.3f ms, key %.3f ms\n", dialog_start, dialog_key);
    for (const Subject& subject : kPrograms) {
        const auto [start, key] = Latencies(subject);
        Report("start to first screen: " + subject.name, start, 3 * dialog_start, "ms");
        Report("key to screen: " + subject.name, key, 3 * dialog_key, "ms");
    }
}

// Plays the QVD 8316 with the answers coming byte by byte at 9600 baud, as a UART delivers them.
void PlayPrinter(int line, Duration time) {
    simulator::Tray tray;
    simulator::QvdPrinter printer(tray);
    std::vector<pollfd> nothing;
    for (const Instant end = Now() + time; Now() < end;) {
        const Bytes heard = ReadSome(line, end);
        // A pseudo-terminal delivers at once, so the time that the command would have spent on the
        // wire is added here. After a command of 3 bytes, the first two bytes of the answer are
        // due 4 and 5 byte times after it was read.
        Instant due = Now() + kByteTime * Length(heard);
        printer.Receive(heard, Now());
        for (char byte : printer.Transmit(Now())) {
            // The due time moves on from its own last value and not from the present, so a late
            // wake-up does not add up over a long answer.
            PollUntil(due += kByteTime, nothing);
            Checked(write(line, &byte, 1), "answer");
        }
    }
    // Without a page the program was not really transferring, and its low CPU figure would mean
    // nothing.
    if (tray.pages.empty()) throw std::runtime_error("nothing was printed");
}

void MeasureLoad(const Subject& subject, int line) {
    const Running program(subject.words);
    const auto idle_cpu = [&] { return program.CpuPercentDuring([&] { program.Idle(4s); }); };
    program.Await(subject.first_screen);
    Report("CPU waiting for a key: " + subject.name, idle_cpu(), 1, "%");

    if (subject.name == "mainmenu") {
        program.Type("2\r");
        program.Await("INIZIA TEST");
    } else if (subject.name == "kt7krd") {
        program.Type("\r\r\r\r\r\r\r");
        program.Await("POSIZIONA");
        Report("CPU waiting for a silent printer: kt7krd", idle_cpu(), 1, "%");
    } else {
        // Drops input left on the line by the programs run before, which the simulated printer
        // would otherwise take for commands of this one.
        tcflush(line, TCIFLUSH);
        // The passbook test, which outlasts both measurements.
        program.Type("4\r\r");
        Report("CPU transferring at 9600 baud: qvd8316",
               program.CpuPercentDuring([&] { PlayPrinter(line, 7s); }), 5, "%");
        // PlayPrinter has returned, so nobody answers on the line any more and the program meets a
        // silent printer.
        Report("CPU waiting for a silent printer: qvd8316", idle_cpu(), 1, "%");
    }
    // Comes last because VmHWM is the peak over the whole life of the process, and so covers the
    // activity above.
    Report("peak memory: " + subject.name, program.PeakMegabytes(), 8, "MB");
}

void MeasureRealPrograms() {
    const ScratchFolder folder;
    WriteFile("porta", "1");
    int line = -1;
    int port = -1;
    // The programs open the port by its name, and the benchmark plays the printer on the other
    // end. It keeps its own descriptor of the port too, so the line does not hang up when a
    // program ends.
    Checked(openpty(&line, &port, nullptr, nullptr, nullptr), "openpty");
    const std::map<const char*, std::string> settings{
        {"KT7_COM1", ttyname(port)}, {"KT7_COM2", "missing"}, {"KT7_LPT1", "missing"},
        {"TERM", "xterm-256color"},  {"LC_ALL", "C.UTF-8"},
    };
    // Must come before the first program is started, as each child inherits the environment at the
    // fork.
    for (const auto& [name, value] : settings) setenv(name, value.c_str(), 1);

    MeasureLatencies();
    for (const Subject& subject : kPrograms) MeasureLoad(subject, line);
}

}  // namespace

int main() {
    try {
        MeasureRuns();
        MeasureRealPrograms();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "benchmark: %s\n", error.what());
        return EXIT_FAILURE;
    }
    return all_within_limits ? EXIT_SUCCESS : EXIT_FAILURE;
}
