// Helpers for tests that need files on disk.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "support/temp_dir.h"

namespace test_support {

// One gzip member holding `text`.
std::string gzip(std::string_view text);

// The CRC-32 of gzip, computed bit by bit, apart from the library under test.
std::uint32_t crc32(std::string_view bytes);

// One gzip member holding `text` whose header carries a file name and a
// header checksum (flag FHCRC): the right one, or when `matching` is false
// one that is off by one.
std::string gzip_with_header_checksum(std::string_view text, bool matching = true);

// Writes `bytes` to `path`, creating the folders on the way.
void write_file(const std::filesystem::path& path, std::string_view bytes);

// The path text that the walk makes of the file `relative` (its parts joined
// by "/") under the folder text `folder`: joined by the system's separator.
std::string walk_path(std::string_view folder, std::string_view relative);

// The service's client's log folder below the user's home folder, as the
// default folder ends: with the system's separator.
#ifdef _WIN32
inline constexpr std::string_view LOGS_BELOW_HOME = "\\Documents\\My Tenhou\\log";
#else
inline constexpr std::string_view LOGS_BELOW_HOME = "/Documents/My Tenhou/log";
#endif

// Sets an environment variable of this process; an empty value removes it.
void set_environment(const char* name, const char* value);

// The messages of an error log (what follows "<time>:ERROR:"), one per line;
// every line must end with the platform's line end.
std::vector<std::string> error_messages(const std::filesystem::path& log_file);

// `text` with each "\n" as the platform's line end, as the program writes
// its text files (the settings file, the error log).
std::string platform_lines(std::string_view text);

}  // namespace test_support
