// Files in the current directory, found whatever the case of their names, as on DOS.
#pragma once

#include <optional>
#include <string>

#include "platform/text/bytes.h"

namespace platform::files {

Bytes Read(const std::string& name, std::size_t at_most);
void CreateIfMissing(const std::string& name);
void Replace(const std::string& name, BytesView content);

// The path of the executable `name` or `name`.exe.
std::optional<std::string> FindProgram(const std::string& name);

}  // namespace platform::files
