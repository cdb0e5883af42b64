// Starting another program, without a shell.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace platform {

// The null-terminated array that exec takes. It points into `words`.
std::vector<char*> ArgumentVector(const std::vector<std::string>& words);

// Starts `file`, which is looked for in PATH only when it holds no slash. `words` begins with the
// program's name. A failure to start is a std::system_error.
pid_t Spawn(const std::string& file, const std::vector<std::string>& words);

}  // namespace platform
