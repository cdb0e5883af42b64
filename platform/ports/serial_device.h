// The serial device "COM1:" or "COM2:": open with settings, send, count and read waiting bytes.
// Every failure is a DeviceError, and no call waits without a limit unless it is given none.
#pragma once

#include <functional>

#include "platform/pc/pc.h"
#include "platform/ports/device_error.h"

namespace platform {

class SerialDevice {
public:
    // `attend` is called after every wait, to look at the keyboard. It may throw to end the call.
    SerialDevice(Pc& pc, std::function<void()> attend) : pc_(pc), attend_(std::move(attend)) {}
    SerialDevice(const SerialDevice&) = delete;
    SerialDevice& operator=(const SerialDevice&) = delete;
    ~SerialDevice() { Close(); }

    // Opens a device such as "COM1:9600,N,8,1", raises DTR and RTS, and waits for DSR and CTS.
    // While the port is open its BIOS word is 0.
    void Open(BytesView device);
    void Close();

    // Returns when the bytes have left the port.
    void Send(BytesView bytes);

    // How many received bytes are waiting.
    std::size_t Waiting();
    // Takes up to `count` of the bytes that Waiting has counted.
    Bytes Read(std::size_t count);
    // Whether any byte is waiting by the deadline.
    bool AwaitInput(Instant deadline);

private:
    Line& line();
    bool PrinterReady();
    void Sleep(Instant deadline, Line* watched = nullptr);

    Pc& pc_;
    std::function<void()> attend_;
    Uart* uart_ = nullptr;
    int port_ = 0;
    std::uint16_t bios_word_ = 0;
    Bytes input_;
};

}  // namespace platform
