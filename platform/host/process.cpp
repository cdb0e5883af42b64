/*
 * Builds argument arrays and starts child programs, turning a failed start into an exception.
 */
#include "platform/host/process.h"

#include <spawn.h>

#include "platform/host/posix.h"

namespace platform {

std::vector<char*> ArgumentVector(const std::vector<std::string>& words) {
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (const std::string& word : words) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    return argv;
}

pid_t Spawn(const std::string& file, const std::vector<std::string>& words) {
    pid_t child = 0;
    const int error =
        posix_spawnp(&child, file.c_str(), nullptr, nullptr, ArgumentVector(words).data(), environ);
    // posix_spawnp returns its error code instead of setting errno, so the code has to be passed
    // on explicitly.
    if (error != 0) ThrowSystemError(words.front(), error);
    return child;
}

}  // namespace platform
