#include "platform/host/printer_device.h"

#include <fcntl.h>
#include <linux/lp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>

namespace platform {

PrinterDevice::PrinterDevice(std::string path)
    : path_(std::move(path)),
      device_(Checked(open(path_.c_str(), O_WRONLY | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC),
                      path_)) {
    // A tty in the printer's place would turn each LF into CR LF.
    if (termios mode{}; tcgetattr(device_.fd(), &mode) == 0) {
        cfmakeraw(&mode);
        tcsetattr(device_.fd(), TCSANOW, &mode);
    }
}

std::size_t PrinterDevice::Write(BytesView bytes) {
    CheckStatus();
    return Transferred(write(device_.fd(), bytes.data(), bytes.size()), path_);
}

// A USB printer's last write is still under way when it returns, and closing would cancel it.
bool PrinterDevice::Drained() {
    pollfd device{device_.fd(), POLLOUT, 0};
    poll(&device, 1, 0);
    if ((device.revents & (POLLERR | POLLHUP)) != 0) ThrowSystemError(path_, EIO);
    if ((device.revents & POLLOUT) != 0) return true;
    CheckStatus();
    return false;
}

// A write does not tell: even in non-blocking mode the parallel port's driver sleeps for 10 s on a
// printer that cannot print, and then only says "not now".
void PrinterDevice::CheckStatus() {
    constexpr int kOnLineAndSound = LP_PSELECD | LP_PERRORP;
    int status = 0;
    if (ioctl(device_.fd(), LPGETSTATUS, &status) < 0) return;
    if ((status & LP_POUTPA) != 0) ThrowSystemError(path_, ENOSPC);
    if ((status & kOnLineAndSound) != kOnLineAndSound) ThrowSystemError(path_, EIO);
}

}  // namespace platform
