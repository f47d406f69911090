/*
 * Converts between the system's text encoding and the UTF-8 used inside the program, and reads
 * environment variables and arguments as UTF-8. On Windows the wide system calls are used and text
 * passes through UTF-16; elsewhere the system's encoding is taken to be UTF-8 and bytes are
 * checked, repaired or copied.
 */
#include "encoding/system_text.h"

#include "encoding/utf8.h"

#ifdef _WIN32
#include "platform/windows.h"
// After windows.h, which it needs.
#include <shellapi.h>

#include <memory>
#else
#include <cstdlib>
#endif

namespace encoding {
namespace {

constexpr std::string_view UTF8_BYTE_ORDER_MARK = "\xEF\xBB\xBF";
#ifdef _WIN32
// Settings files are read with a cap far below the range of int.
std::wstring to_wide(UINT code_page, std::string_view bytes) {
  // Windows refuses a length of 0, so empty input returns early. The first call below only
  // measures and the second fills; with an explicit size, no terminating NUL is counted.
  if (bytes.empty()) return {};
  const int size = static_cast<int>(bytes.size());
  const int length = MultiByteToWideChar(code_page, 0, bytes.data(), size, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(code_page, 0, bytes.data(), size, wide.data(), length);
  return wide;
}

std::string to_utf8(std::wstring_view wide) {
  if (wide.empty()) return {};
  const int size = static_cast<int>(wide.size());
  const int length =
      WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, utf8.data(), length, nullptr, nullptr);
  return utf8;
}
#endif

}  // namespace

#ifdef _WIN32

std::string decode_system_text(std::string_view bytes) {
  // A byte order mark settles the encoding whatever the code page is, and is not part of the text.
  if (bytes.starts_with(UTF8_BYTE_ORDER_MARK)) {
    return repaired_utf8(bytes.substr(UTF8_BYTE_ORDER_MARK.size()));
  }
  if (GetACP() == CP_UTF8) return repaired_utf8(bytes);
  // Bytes that the code page does not define become its default character.
  return to_utf8(to_wide(CP_ACP, bytes));
}

std::optional<std::string> encode_system_text(std::string_view text) {
  // Refused here because the conversion to UTF-16 would replace bad bytes without a sign of it.
  if (!is_valid_utf8(text)) return std::nullopt;
  const UINT code_page = GetACP();
  // Besides saving work, this keeps CP_UTF8 away from the call below, which does not accept a
  // used-default flag for that code page.
  if (code_page == CP_UTF8) return std::string(text);
  const std::wstring wide = to_wide(CP_UTF8, text);
  if (wide.empty()) return std::string();
  const int size = static_cast<int>(wide.size());
  BOOL used_default_char = FALSE;
  // Without WC_NO_BEST_FIT_CHARS a character the code page lacks could turn into a similar one
  // unnoticed. With it the default character is used and the flag set, so the caller gets nothing
  // instead of altered text.
  const int length = WideCharToMultiByte(code_page, WC_NO_BEST_FIT_CHARS, wide.data(), size,
                                         nullptr, 0, nullptr, &used_default_char);
  if (length == 0 || used_default_char) return std::nullopt;
  std::string bytes(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(code_page, WC_NO_BEST_FIT_CHARS, wide.data(), size, bytes.data(), length,
                      nullptr, nullptr);
  return bytes;
}

std::optional<std::string> environment_variable(std::string_view name) {
  const std::wstring wide_name = to_wide(CP_UTF8, name);
  // This size counts the terminating NUL, so a variable set to an empty text gives 1 and only a
  // failed lookup gives 0.
  const DWORD size = GetEnvironmentVariableW(wide_name.c_str(), nullptr, 0);
  if (size == 0) return std::nullopt;
  std::wstring value(size, L'\0');
  const DWORD length = GetEnvironmentVariableW(wide_name.c_str(), value.data(), size);
  // On success `length` leaves out the NUL, which is cut off here. If the value grew between the
  // calls, `length` is the larger size needed, and the result is empty.
  value.resize(length < size ? length : 0);
  return to_utf8(value);
}

std::vector<std::string> command_line_arguments(int argc, const char* const* argv) {
  int count = 0;
  const std::unique_ptr<LPWSTR, decltype(&LocalFree)> wide(
      CommandLineToArgvW(GetCommandLineW(), &count), &LocalFree);
  std::vector<std::string> arguments;
  // The wide arguments replace argv only when both agree on the count; otherwise the bytes of argv
  // are passed on unchanged.
  if (wide && count == argc) {
    for (int i = 0; i < count; ++i) arguments.push_back(to_utf8(wide.get()[i]));
  } else {
    arguments.assign(argv, argv + argc);
  }
  return arguments;
}

#else

std::string decode_system_text(std::string_view bytes) {
  if (bytes.starts_with(UTF8_BYTE_ORDER_MARK)) bytes.remove_prefix(UTF8_BYTE_ORDER_MARK.size());
  return repaired_utf8(bytes);
}

std::optional<std::string> encode_system_text(std::string_view text) {
  // The system's encoding is UTF-8: bytes that are not cannot be written as text.
  if (!is_valid_utf8(text)) return std::nullopt;
  return std::string(text);
}

std::optional<std::string> environment_variable(std::string_view name) {
  // The name is copied because getenv needs a terminating NUL, which a string_view does not
  // promise.
  const char* const value = std::getenv(std::string(name).c_str());
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

std::vector<std::string> command_line_arguments(int argc, const char* const* argv) {
  return std::vector<std::string>(argv, argv + argc);
}

#endif

}  // namespace encoding
