// Text that crosses into the operating system: file contents in the system's
// default encoding, environment values and line ends. Inside the program all
// text is UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace encoding {

#ifdef _WIN32
inline constexpr std::string_view LINE_END = "\r\n";
#else
inline constexpr std::string_view LINE_END = "\n";
#endif

// File bytes in the system's encoding (UTF-8 where there is no other, or
// when the bytes begin with the UTF-8 byte order mark, which is dropped) as
// UTF-8. Bytes that do not decode are replaced, by U+FFFD for UTF-8.
std::string decode_system_text(std::string_view bytes);

// UTF-8 text as bytes in the system's encoding, or nothing when the encoding
// cannot represent every character of it (or the text is no valid UTF-8).
[[nodiscard]] std::optional<std::string> encode_system_text(std::string_view text);

// The value of an environment variable as UTF-8, or nothing when it is not set.
std::optional<std::string> environment_variable(std::string_view name);

// The program's command-line arguments as UTF-8, from main's own. On Windows
// those are in the ANSI code page, which cannot hold every file name (a
// Japanese folder on a Western system): they are read again from the wide
// command line there.
std::vector<std::string> command_line_arguments(int argc, const char* const* argv);

}  // namespace encoding
