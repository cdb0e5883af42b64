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
    // Even in non-blocking mode the parallel port's driver sleeps for 10 s on a printer that cannot
    // print, unless it is asked to fail at once. Other devices may refuse. The status lines are the
    // driver's to judge: a passbook printer may show paper end until data make it load the sheet.
    ioctl(device_.fd(), LPGETFLAGS, &flags_found_);
    ioctl(device_.fd(), LPABORT, 1UL);
}

// The flag outlives the open.
PrinterDevice::~PrinterDevice() {
    ioctl(device_.fd(), LPABORT, (flags_found_ & LP_ABORT) != 0 ? 1UL : 0UL);
}

std::size_t PrinterDevice::Write(BytesView bytes) {
    return Transferred(write(device_.fd(), bytes.data(), bytes.size()), path_);
}

// A USB printer's last write is still under way when it returns, and closing would cancel it.
bool PrinterDevice::Drained() {
    pollfd device{device_.fd(), POLLOUT, 0};
    poll(&device, 1, 0);
    if ((device.revents & (POLLERR | POLLHUP)) != 0) ThrowSystemError(path_, EIO);
    return (device.revents & POLLOUT) != 0;
}

}  // namespace platform
