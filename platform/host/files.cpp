#include "platform/host/files.h"

#include <fcntl.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "platform/host/posix.h"

namespace platform::files {
namespace {

// O_NONBLOCK: a FIFO under a file's name must not hold the program.
constexpr int kOpenFlags = O_CLOEXEC | O_NONBLOCK | O_NOCTTY;

// The entries that match the name: the exact spelling first, then the others in a steady order.
std::vector<std::string> Matches(const std::string& name) {
    std::vector<std::string> matches;
    std::error_code unlisted;
    for (const auto& entry : std::filesystem::directory_iterator(".", unlisted)) {
        const std::string found = entry.path().filename();
        if (UpperCase(found) == UpperCase(name)) matches.push_back(found);
    }
    std::ranges::sort(matches, {},
                      [&](const auto& found) { return std::pair(found != name, found); });
    return matches;
}

std::string Resolve(const std::string& name) {
    const auto matches = Matches(name);
    return matches.empty() ? name : matches.front();
}

}  // namespace

Bytes Read(const std::string& name, std::size_t at_most) {
    const Descriptor file(Checked(open(Resolve(name).c_str(), O_RDONLY | kOpenFlags), name));
    Bytes content;
    Bytes block(4096, '\0');
    while (content.size() < at_most) {
        const std::size_t wanted = std::min(block.size(), at_most - content.size());
        const ssize_t count = Checked(read(file.fd(), block.data(), wanted), name);
        if (count == 0) break;
        content.append(block, 0, count);
    }
    return content;
}

void CreateIfMissing(const std::string& name) {
    if (Matches(name).empty())
        close(Checked(open(name.c_str(), O_WRONLY | O_CREAT | kOpenFlags, 0666), name));
}

// The new content is on the disk before it takes the name, so a power cut leaves the old file or
// the new one.
void Replace(const std::string& name, BytesView content) {
    const std::string target = Resolve(name);
    if (access(target.c_str(), W_OK) < 0 && errno != ENOENT) ThrowSystemError(name);
    const std::string draft = "." + target + "." + std::to_string(getpid());
    unlink(draft.c_str());
    try {
        const Descriptor file(
            Checked(open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | kOpenFlags, 0666), name));
        while (!content.empty())
            content.remove_prefix(Checked(write(file.fd(), content.data(), content.size()), name));
        Checked(fsync(file.fd()), name);
        Checked(std::rename(draft.c_str(), target.c_str()), name);
    } catch (const std::system_error&) {
        unlink(draft.c_str());
        throw;
    }
}

std::optional<std::string> FindProgram(const std::string& name) {
    for (const std::string& spelling : {name, name + ".exe"}) {
        for (const std::string& match : Matches(spelling)) {
            std::error_code unknown;
            if (std::filesystem::is_regular_file(match, unknown) &&
                access(match.c_str(), X_OK) == 0)
                return "./" + match;
        }
    }
    return std::nullopt;
}

}  // namespace platform::files
