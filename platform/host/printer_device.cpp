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
    const std::size_t taken = Transferred(write(device_.fd(), bytes.data(), bytes.size()), path_);
    if (taken == 0) CheckPaper();
    return taken;
}

// A USB printer's last write is still under way when it returns, and closing would cancel it.
bool PrinterDevice::Drained() {
    pollfd device{device_.fd(), POLLOUT, 0};
    poll(&device, 1, 0);
    if ((device.revents & (POLLERR | POLLHUP)) != 0) ThrowSystemError(path_, EIO);
    if ((device.revents & POLLOUT) != 0) return true;
    CheckPaper();
    return false;
}

// In non-blocking mode the drivers only say "not now", whatever the reason.
void PrinterDevice::CheckPaper() {
    int status = 0;
    if (ioctl(device_.fd(), LPGETSTATUS, &status) == 0 && (status & LP_POUTPA) != 0)
        ThrowSystemError(path_, ENOSPC);
}

}  // namespace platform
