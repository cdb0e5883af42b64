// A printer that answers as a test tells it to.
#pragma once

#include <functional>
#include <utility>

#include "simulator/printer.h"

namespace support {

class ScriptedPrinter : public simulator::Printer {
public:
    using Bytes = platform::Bytes;
    using Script = std::function<Bytes(platform::BytesView received)>;

    explicit ScriptedPrinter(Script script = nullptr) : answer(std::move(script)) {}

    void Receive(platform::BytesView bytes, platform::Instant /*now*/) override {
        if (answer) said_ += answer(bytes);
    }
    Bytes Transmit(platform::Instant /*now*/) override { return std::exchange(said_, ""); }

    Script answer;

private:
    Bytes said_;
};

// Gives the replies in turn, one to each arrival of the command, and is silent otherwise.
inline ScriptedPrinter::Script RepliesTo(platform::Bytes command,
                                         std::vector<platform::Bytes> replies) {
    return [=, next = std::size_t{0}](platform::BytesView received) mutable {
        return platform::Contains(received, command) && next < replies.size() ? replies[next++]
                                                                              : "";
    };
}

}  // namespace support
