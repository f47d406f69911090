/*
 * Makes the files and process state that tests run on, and reads back what the program wrote.
 * Plain logs come from gzip, and the variant with a checked header splices extra fields into that
 * same output, using a CRC of its own so that the library does not vouch for itself. The text
 * helpers turn a test's plain notation into the platform's separators and line ends. Failed
 * compression, a failed write or a malformed log line throws, which ends the test at once.
 */
#include "support/test_support.h"

#include <libdeflate.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "encoding/system_text.h"
#include "gamelog/path_text.h"

namespace test_support {

std::string gzip(std::string_view text) {
  const std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)> compressor(
      libdeflate_alloc_compressor(6), &libdeflate_free_compressor);
  // The bound is the worst case for this length, so one call is enough; the string is cut to the
  // real size afterwards.
  std::string out(libdeflate_gzip_compress_bound(compressor.get(), text.size()), '\0');
  const std::size_t size =
      libdeflate_gzip_compress(compressor.get(), text.data(), text.size(), out.data(), out.size());
  if (size == 0) throw std::runtime_error("gzip failed");
  out.resize(size);
  return out;
}

std::uint32_t crc32(std::string_view bytes) {
  std::uint32_t crc = 0xffffffffu;
  for (const char byte : bytes) {
    // Without the cast a byte such as 0xE9 could be sign-extended and flip the upper 24 bits too.
    crc ^= static_cast<unsigned char>(byte);
    // The mask is all ones when the low bit is set and zero otherwise, which applies the reflected
    // polynomial without a branch.
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

std::string gzip_with_header_checksum(std::string_view text, bool matching) {
  constexpr std::size_t FIXED_HEADER_BYTES = 10;
  constexpr char FLAG_HEADER_CRC = 0x02;
  constexpr char FLAG_NAME = 0x08;
  const std::string member = gzip(text);
  std::string header = member.substr(0, FIXED_HEADER_BYTES);
  header[3] = static_cast<char>(header[3] | FLAG_HEADER_CRC | FLAG_NAME);
  header += "game.mjlog";
  header += '\0';
  // The checksum is the low 16 bits of the CRC over the header bytes before it, so flags and name
  // must be in place first. The mask also wraps the wrong value: 0xffff becomes 0.
  const std::uint32_t checksum = (crc32(header) + (matching ? 0u : 1u)) & 0xffffu;
  header += static_cast<char>(checksum & 0xffu);
  header += static_cast<char>(checksum >> 8);
  // The trailer covers the uncompressed text alone, so it stays valid.
  return header + member.substr(FIXED_HEADER_BYTES);
}

void write_file(const std::filesystem::path& path, std::string_view bytes) {
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

std::string walk_path(std::string_view folder, std::string_view relative) {
  std::string path(folder);
  path += gamelog::PATH_SEPARATOR;
  for (const char c : relative) path += c == '/' ? gamelog::PATH_SEPARATOR : c;
  return path;
}

void set_environment(const char* name, const char* value) {
#ifdef _WIN32
  // Through the wide interface: the value is UTF-8, whatever the code page.
  const auto wide = [](const char* text) {
    const std::string_view utf8(text);
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end())).wstring();
  };
  _wputenv_s(wide(name).c_str(), wide(value).c_str());
#else
  // setenv would keep an empty variable, whereas _wputenv_s above removes it.
  if (*value == '\0') {
    unsetenv(name);
  } else {
    setenv(name, value, 1);
  }
#endif
}

std::vector<std::string> error_messages(const std::filesystem::path& log_file) {
  // "YYYY-MM-DD hh:mm:ss,mmm:ERROR:" checked by hand: a pattern with a
  // trailing (.*) takes a step of recursion per byte of a long line.
  constexpr std::string_view STAMP = "dddd-dd-dd dd:dd:dd,ddd:ERROR:";
  const auto is_stamped = [&STAMP](std::string_view line) {
    if (line.size() < STAMP.size()) return false;
    for (std::size_t i = 0; i < STAMP.size(); ++i) {
      const bool digit = line[i] >= '0' && line[i] <= '9';
      if (STAMP[i] == 'd' ? !digit : line[i] != STAMP[i]) return false;
    }
    return true;
  };
  // A log that cannot be opened reads as empty text and gives no messages.
  std::ifstream in(log_file, std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), {}};
  const std::string_view line_end = encoding::LINE_END;
  std::vector<std::string> messages;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = text.find(line_end, start);
    if (end == std::string::npos) throw std::runtime_error("unended line: " + text.substr(start));
    const std::string line = text.substr(start, end - start);
    if (!is_stamped(line)) throw std::runtime_error("malformed line: " + line);
    messages.push_back(line.substr(STAMP.size()));
    start = end + line_end.size();
  }
  return messages;
}

std::string platform_lines(std::string_view text) {
  std::string lines;
  for (const char c : text) {
    if (c == '\n') {
      lines += encoding::LINE_END;
    } else {
      lines += c;
    }
  }
  return lines;
}

}  // namespace test_support
