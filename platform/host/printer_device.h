// The parallel line on Linux: a parallel or USB printer device, a FIFO, or a file to append to.
#pragma once

#include "platform/host/line.h"
#include "platform/host/posix.h"

namespace platform {

class PrinterDevice : public ParallelLine {
public:
    // Never creates the path: a mistyped one must fail, not collect the pages.
    explicit PrinterDevice(std::string path);
    ~PrinterDevice() override;

    std::size_t Write(BytesView bytes) override;
    bool Drained() override;

private:
    std::string path_;
    Descriptor device_;
    int flags_found_ = 0;
};

}  // namespace platform
