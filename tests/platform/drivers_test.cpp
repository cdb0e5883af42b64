// What real drivers do and pseudo-terminals do not. The linker sends ioctl and close through here.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/lp.h>
#include <linux/serial.h>
#include <sys/ioctl.h>
#include <sys/time.h>

#include <cstdarg>

#include "platform/host/printer_device.h"
#include "platform/host/tty_line.h"
#include "tests/support/scratch_folder.h"

namespace {

// Global, because the C functions below have no object to reach it through. An empty optional
// means the driver doesn't know the request, which then goes to the real ioctl.
struct FakeDriver {
    std::optional<int> printer_flags;
    std::optional<serial_struct> port;
    int queued = 0;
    itimerval alarm_at_close{};
} driver;

}  // namespace

extern "C" int __real_ioctl(int fd, unsigned long request, ...);
extern "C" int __real_close(int fd);

// The third argument is read as a pointer whatever the request. For LPABORT it is a plain value,
// so it is only compared with zero and never followed.
extern "C" int __wrap_ioctl(int fd, unsigned long request, ...) {
    va_list rest;
    va_start(rest, request);
    void* argument = va_arg(rest, void*);
    va_end(rest);

    // The request is noted, and then refused by the pseudo-terminal.
    if (request == TIOCSSERIAL) driver.port = *static_cast<serial_struct*>(argument);

    if (request == TIOCGSERIAL && driver.port)
        *static_cast<serial_struct*>(argument) = *driver.port;
    else if (request == LPGETFLAGS && driver.printer_flags)
        *static_cast<int*>(argument) = *driver.printer_flags;
    else if (request == LPABORT && driver.printer_flags)
        driver.printer_flags = (*driver.printer_flags & ~LP_ABORT) | (argument ? LP_ABORT : 0);
    else if (request == TIOCOUTQ && driver.queued > 0)
        *static_cast<int*>(argument) = driver.queued;
    else
        return __real_ioctl(fd, request, argument);
    return 0;
}

extern "C" int __wrap_close(int fd) {
    // Read just before the real close, to catch the timer that is armed while the close may block.
    getitimer(ITIMER_REAL, &driver.alarm_at_close);
    return __real_close(fd);
}

namespace platform {
namespace {

using namespace support;

struct Drivers : testing::Test {
    // The slave side can't be opened by name until the master has unlocked it.
    Drivers() { unlockpt(master.fd()); }
    // The driver state outlives the fixture, so it is reset here or one test's flags would reach
    // the next.
    ~Drivers() override { driver = {}; }

    void OpenAndClose(const LineSettings& settings) const {
        // The line is closed when this scope ends, so the timer and port values are ready once the
        // call returns.
        const TtyLine line(ptsname(master.fd()), settings);
    }

    Descriptor master{posix_openpt(O_RDWR | O_NOCTTY)};
};

TEST_F(Drivers, ThePrinterDriverIsAskedToFailAtOnceUntilTheCloseAndMayRefuse) {
    // Each row gives the flags found and those expected while open. An abort bit that was already
    // set must still be set after the close, and a driver that refuses the request must not stop
    // the page from being written.
    const std::vector<std::pair<std::optional<int>, std::optional<int>>> cases{
        {LP_EXIST, LP_EXIST | LP_ABORT},
        {LP_EXIST | LP_ABORT, LP_EXIST | LP_ABORT},
        {std::nullopt, std::nullopt},
    };
    const ScratchFolder folder;
    for (const auto& [found, while_open] : cases) {
        WriteFile("lp0", "");
        driver.printer_flags = found;
        {
            // The inner block ends the printer's life, so the flags checked after it are those
            // left by the close.
            PrinterDevice printer("lp0");
            EXPECT_EQ(driver.printer_flags, while_open);
            printer.Write("page");
        }
        EXPECT_EQ(driver.printer_flags, found);
        EXPECT_EQ(Content("lp0"), "page");
    }
}

TEST_F(Drivers, TheCloseHasTimeToDrainUnlessASendFailed) {
    // A reference, so it shows the values of the latest close each time.
    const timeval& allowed = driver.alarm_at_close.it_interval;
    OpenAndClose({});
    EXPECT_GE(allowed.tv_sec, 1);

    // Ten bytes that never leave the queue stand for a stuck line. The interval must then drop
    // below a second but not to zero, which would make the timer fire only once.
    driver.queued = 10;
    OpenAndClose({});
    EXPECT_EQ(allowed.tv_sec, 0);
    EXPECT_GT(allowed.tv_usec, 0);
}

TEST_F(Drivers, LowLatencyIsAskedForOnlyWhereWantedAndMayBeRefused) {
    // An unrelated flag is already set, to show that asking for low latency adds its bit and keeps
    // the rest. The pseudo-terminal refuses the request, and opening the line must still succeed.
    driver.port.emplace().flags = ASYNC_SKIP_TEST;
    OpenAndClose({});
    EXPECT_EQ(driver.port->flags, ASYNC_SKIP_TEST);
    OpenAndClose({.low_latency = true});
    EXPECT_EQ(driver.port->flags, ASYNC_SKIP_TEST | ASYNC_LOW_LATENCY);
}

}  // namespace
}  // namespace platform
