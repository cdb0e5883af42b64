/*
 * Checks the errors and the timing of the serial port and LPT1 against a fake host. A test changes
 * a signal line or sets a fault, at once or at a later moment, and runs one operation. ErrorOf
 * turns the outcome into a number, and the fake's clock tells how long it took.
 */
#include <gtest/gtest.h>

#include "platform/ports/lpt1.h"
#include "platform/ports/serial_device.h"
#include "tests/support/fake_host.h"

namespace platform {
namespace {

using namespace support;
using namespace std::chrono_literals;

// Success counts as 0, and exceptions of other types pass through to the test.
int ErrorOf(const std::function<void()>& operation) {
    try {
        operation();
        return 0;
    } catch (const DeviceError& error) {
        return error.number;
    }
}

struct Ports : testing::Test {
    Ports() { host.com1.present = true; }
    int Open() {
        return ErrorOf([&] { serial.Open("COM1:9600,N,8,1"); });
    }
    int Send(int count) {
        return ErrorOf([&] { serial.Send(Repeat("x", count)); });
    }

    FakeHost host;
    Pc pc{host};
    SerialDevice serial{pc, [] {}};
};

TEST_F(Ports, TheOpenWaitsOneSecondForBothLines) {
    for (bool* line : {&host.com1.dsr, &host.com1.cts}) {
        const double start = host.Seconds();
        *line = false;
        EXPECT_EQ(Open(), 24);
        EXPECT_NEAR(host.Seconds() - start, 1, 0.03);
        EXPECT_FALSE(host.com1.open);
        *line = true;
    }
    EXPECT_EQ(Open(), 0);
    EXPECT_TRUE(host.com1.dtr && host.com1.rts && host.com1.settings.hardware_handshake);
    EXPECT_EQ(Open(), 55);
}

TEST_F(Ports, ASendReturnsWhenItsLastByteHasLeft) {
    Open();
    EXPECT_EQ(Send(9600), 0);
    // A byte takes ten bits on the line, so 9600 baud is 960 bytes a second. The limit on waits
    // catches a loop that polls in tiny steps.
    EXPECT_NEAR(host.Seconds(), 10, 0.001);
    EXPECT_LT(host.waits, 400);
}

TEST_F(Ports, ASendSitsOutABusyPrinterForFiveSecondsAndNoLonger) {
    Open();
    for (bool* line : {&host.com1.dsr, &host.com1.cts}) {
        host.After(100ms, [=] { *line = false; });
        // The line is off for 4.8 seconds, just within the limit. Below it stays off, and the
        // error comes 5 seconds after the 0.1.
        host.After(4900ms, [=] { *line = true; });
        EXPECT_EQ(Send(960), 0);

        const double start = host.Seconds();
        host.com1.sent.clear();
        host.After(100ms, [=] { *line = false; });
        EXPECT_EQ(Send(960), 24);
        EXPECT_NEAR(host.Seconds() - start, 5.2, 0.2);
        EXPECT_LT(host.com1.sent.size(), 250U);
        *line = true;
    }
}

TEST_F(Ports, AClosedOrPulledLineIsAnErrorOfItsOwn) {
    EXPECT_EQ(Send(1), 52);
    Open();
    host.After(1s, [&] { host.com1.present = false; });
    EXPECT_EQ(ErrorOf([&] { serial.AwaitInput(kNever); }), 57);
    EXPECT_EQ(Send(1), 57);
    serial.Close();
    EXPECT_EQ(Open(), 68);
}

TEST_F(Ports, EveryFailureOfLpt1HasItsNumber) {
    const auto print = [&] { return ErrorOf([&] { PrintOnLpt1(pc, "page"); }); };
    // Less room than the page needs, so the print waits in vain until its ten seconds are up.
    host.lpt1_room = 2;
    EXPECT_EQ(print(), 24);
    EXPECT_NEAR(host.Seconds(), 10, 0.03);
    host.lpt1_error = ENOSPC;
    EXPECT_EQ(print(), 27);
    host.lpt1_error = EPIPE;
    EXPECT_EQ(print(), 25);
}

}  // namespace
}  // namespace platform
