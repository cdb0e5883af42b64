// A temporary folder that is the current directory for as long as the object lives.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/host/posix.h"

namespace support {

class ScratchFolder {
public:
    // mkdtemp overwrites the six X's in place, so path_ then holds the real name.
    ScratchFolder() : path_(std::filesystem::temp_directory_path() / "kt7-test.XXXXXX") {
        if (mkdtemp(path_.data()) == nullptr) platform::ThrowSystemError(path_);
        std::filesystem::current_path(path_);
    }
    // A copy would delete the same folder a second time.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        std::error_code ignored;
        // Leaves the folder before deleting it. The error_code overloads keep the destructor from
        // throwing, and a failed return does not prevent the removal.
        std::filesystem::current_path(before_, ignored);
        std::filesystem::remove_all(path_, ignored);
    }

    const std::string& path() const { return path_; }

private:
    // Declared before path_ and initialised before the constructor body runs, so it holds the
    // directory to return to.
    std::filesystem::path before_ = std::filesystem::current_path();
    std::string path_;
};

inline void WriteFile(const std::filesystem::path& path, const std::string& content) {
    // The temporary stream closes at the end of the statement, so the content can be read back
    // straight away.
    std::ofstream(path, std::ios::binary) << content;
}

inline void WriteScript(const std::filesystem::path& path, const std::string& commands) {
    WriteFile(path, "#!/bin/sh\n" + commands + "\n");
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
}

inline std::string Content(const std::filesystem::path& path) {
    std::ostringstream content;
    // A missing file reads as an empty string, just like an empty one.
    content << std::ifstream(path, std::ios::binary).rdbuf();
    return content.str();
}

}  // namespace support
