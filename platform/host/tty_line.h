// A serial line on a Linux tty: a UART, a USB adapter or a pseudo-terminal.
#pragma once

#include "platform/host/line.h"
#include "platform/host/posix.h"

namespace platform {

class TtyLine : public Line {
public:
    // Locks the port, makes it raw, and discards the input that was waiting.
    TtyLine(std::string path, const LineSettings& settings);
    ~TtyLine() override;

    void Configure(const LineSettings& settings) final;
    Bytes Read() final;
    std::size_t Write(BytesView bytes) final;
    std::size_t Unsent() final;
    std::optional<ModemStatus> Modem() final;
    void SetDtr(bool on) final;
    void SetRts(bool on) final;

    int fd() const { return tty_.fd(); }

private:
    void SetSignal(int signal, bool on);

    std::string path_;
    Descriptor tty_;
    bool has_modem_ = false;
};

}  // namespace platform
