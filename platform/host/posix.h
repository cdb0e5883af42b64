// Small helpers for the code that calls the operating system.
#pragma once

#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>
#include <utility>

namespace platform {

// Throws an error whose text is "subject: the system's reason".
[[noreturn]] inline void ThrowSystemError(const std::string& subject, int error = errno) {
    throw std::system_error(error, std::generic_category(), subject);
}

// Passes on the result of a system call, unless it tells of a failure.
template <typename Result>
Result Checked(Result result, const std::string& subject) {
    if (result < 0) ThrowSystemError(subject);
    return result;
}

// The byte count of a non-blocking read or write, where "not now" is 0 and no failure.
inline std::size_t Transferred(ssize_t result, const std::string& subject) {
    if (result < 0 && (errno == EAGAIN || errno == EINTR)) return 0;
    return static_cast<std::size_t>(Checked(result, subject));
}

class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(fd_, other.fd_);
        return *this;
    }
    ~Descriptor() { Close(); }

    int fd() const { return fd_; }
    void Close() {
        if (fd_ >= 0) close(std::exchange(fd_, -1));
    }

private:
    int fd_;
};

}  // namespace platform
