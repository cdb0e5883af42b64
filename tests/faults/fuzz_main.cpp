/*
 * Passes each libFuzzer input unchanged to the readers' common entry.
 */
#include "tests/faults/arbitrary_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    support::FeedArbitraryInput({reinterpret_cast<const char*>(data), size});
    return 0;
}
