#include "platform/host/tty_line.h"

#include <fcntl.h>
#include <linux/serial.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/time.h>
#include <termios.h>

#include <array>
#include <csignal>

#include "platform/host/signals.h"

namespace platform {
namespace {

constexpr timeval kBriefly{0, 200'000};
// The kernel drains an adapter that cannot report on its FIFO by sleeping in close, for about
// 265 ms at 9600 baud. To cut that short would drop DTR and RTS on the heels of the last byte.
constexpr timeval kToDrain{2, 0};

// Draining and closing a tty block in the kernel for as long as the printer holds CTS down, and
// only a signal ends that. While this lives, one comes at every interval.
class Impatience {
public:
    explicit Impatience(timeval interval) {
        CatchSignals({SIGALRM});
        Every(interval);
    }
    Impatience(const Impatience&) = delete;
    Impatience& operator=(const Impatience&) = delete;
    ~Impatience() { Every({}); }

private:
    static void Every(timeval interval) {
        const itimerval timer{interval, interval};
        setitimer(ITIMER_REAL, &timer, nullptr);
    }
};

tcflag_t FormatFlags(const LineSettings& settings) {
    constexpr std::array<tcflag_t, 4> kSizes{CS5, CS6, CS7, CS8};
    constexpr std::array<tcflag_t, 5> kParities{0, PARENB | PARODD, PARENB,
                                                PARENB | CMSPAR | PARODD, PARENB | CMSPAR};
    return kSizes.at(settings.data_bits - 5) | kParities.at(static_cast<int>(settings.parity)) |
           (settings.stop_bits == 2 ? CSTOPB : 0) | (settings.hardware_handshake ? CRTSCTS : 0);
}

}  // namespace

TtyLine::TtyLine(std::string path, const LineSettings& settings)
    : path_(std::move(path)),
      tty_(Checked(open(path_.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC), path_)) {
    Checked(flock(fd(), LOCK_EX | LOCK_NB), path_);
    Configure(settings);
    Checked(tcflush(fd(), TCIFLUSH), path_);
    int signals = 0;
    has_modem_ = ioctl(fd(), TIOCMGET, &signals) == 0;
    SetSignal(TIOCM_DTR | TIOCM_RTS, settings.hardware_handshake);
    if (serial_struct port{}; settings.low_latency && ioctl(fd(), TIOCGSERIAL, &port) == 0) {
        port.flags |= ASYNC_LOW_LATENCY;
        ioctl(fd(), TIOCSSERIAL, &port);
    }
}

// Senders wait for their bytes to leave, so whatever is still queued belongs to a send that failed.
// The tty stays raw: with echo back on, it would return the printer's bytes to the printer.
TtyLine::~TtyLine() {
    int queued = 0;
    const bool failed = ioctl(fd(), TIOCOUTQ, &queued) == 0 && queued > 0;
    if (failed) tcflush(fd(), TCOFLUSH);
    const Impatience impatience(failed ? kBriefly : kToDrain);
    tty_.Close();
}

void TtyLine::Configure(const LineSettings& settings) {
    termios mode{};
    Checked(tcgetattr(fd(), &mode), path_);
    mode.c_iflag = IGNBRK;
    mode.c_oflag = 0;
    mode.c_lflag = 0;
    mode.c_cflag = CREAD | CLOCAL | HUPCL | FormatFlags(settings);
    mode.c_cc[VMIN] = 1;  // so that "nothing yet" is EAGAIN, and 0 bytes can only be a hang-up
    mode.c_cc[VTIME] = 0;
    Checked(cfsetspeed(&mode, settings.speed), path_);
    // A pseudo-terminal has no parity or word length to set, which comes back as EINVAL.
    if (tcsetattr(fd(), TCSANOW, &mode) < 0 && errno != EINVAL) ThrowSystemError(path_);
}

Bytes TtyLine::Read() {
    std::array<char, 4096> block;
    const ssize_t result = read(fd(), block.data(), block.size());
    if (result == 0) ThrowSystemError(path_, EIO);
    return {block.data(), Transferred(result, path_)};
}

std::size_t TtyLine::Write(BytesView bytes) {
    return Transferred(write(fd(), bytes.data(), bytes.size()), path_);
}

std::size_t TtyLine::Unsent() {
    int queued = 0;
    Checked(ioctl(fd(), TIOCOUTQ, &queued), path_);
    if (queued > 0 || !has_modem_) return queued;

    // The kernel's queue is empty, but the chip has one of its own. Not every driver reports on it.
    int status = 0;
    if (ioctl(fd(), TIOCSERGETLSR, &status) == 0) return (status & TIOCSER_TEMT) != 0 ? 0 : 1;
    const Impatience impatience(kBriefly);
    if (tcdrain(fd()) == 0) return 0;
    if (errno != EINTR) ThrowSystemError(path_);
    return 1;
}

std::optional<ModemStatus> TtyLine::Modem() {
    if (!has_modem_) return std::nullopt;
    int signals = 0;
    Checked(ioctl(fd(), TIOCMGET, &signals), path_);
    return ModemStatus{.dsr = (signals & TIOCM_DSR) != 0, .cts = (signals & TIOCM_CTS) != 0};
}

void TtyLine::SetDtr(bool on) {
    SetSignal(TIOCM_DTR, on);
}

void TtyLine::SetRts(bool on) {
    SetSignal(TIOCM_RTS, on);
}

void TtyLine::SetSignal(int signal, bool on) {
    if (has_modem_) Checked(ioctl(fd(), on ? TIOCMBIS : TIOCMBIC, &signal), path_);
}

}  // namespace platform
