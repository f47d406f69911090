/*
 * Converts text between the system's encoding and UTF-8, and looks up environment variables. On
 * Windows the conversions pass through UTF-16, because the system calls translate between a code
 * page and wide characters. Where the active code page is UTF-8, and on other systems, the bytes
 * already count as UTF-8, so decoding only repairs them and encoding copies them. Decoding always
 * gives a text, if need be with replacement characters, while encoding gives nothing when a
 * character has no place in the code page.
 */
#include "settings/platform_text.h"

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>
#else
#include <cstdlib>
#endif

namespace settings {
namespace {

constexpr std::string_view UTF8_BYTE_ORDER_MARK = "\xEF\xBB\xBF";
constexpr std::string_view REPLACEMENT_CHARACTER = "\xEF\xBF\xBD";

// Length of the well-formed UTF-8 sequence at the start of `bytes`, or, as a
// negative number, of its longest ill-formed start (at least one byte), which
// a decoder replaces by one U+FFFD.
int sequence_length(std::string_view bytes) {
  // The first byte is read unconditionally, so `bytes` must not be empty. The cast matters because
  // a plain char may be signed, and bytes from 0x80 up would then compare as negative.
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  int trail_count = 0;
  unsigned char first_trail_low = 0x80;
  unsigned char first_trail_high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    trail_count = 1;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    trail_count = 2;
    if (lead == 0xE0) first_trail_low = 0xA0;   // no overlong forms
    if (lead == 0xED) first_trail_high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    trail_count = 3;
    if (lead == 0xF0) first_trail_low = 0x90;   // no overlong forms
    if (lead == 0xF4) first_trail_high = 0x8F;  // nothing beyond U+10FFFF
  } else {
    // A stray trail byte (80 to BF), C0 and C1, which could only begin overlong forms, and F5 to
    // FF begin no sequence.
    return -1;
  }
  for (int i = 1; i <= trail_count; ++i) {
    // The bytes before `i` fitted, so they form the ill-formed start. E2 82 at the end of the text
    // gives -2, while E0 80 gives -1, as 80 lies below the A0 that E0 requires.
    if (static_cast<std::size_t>(i) >= bytes.size()) return -i;
    const unsigned char low = i == 1 ? first_trail_low : 0x80;
    const unsigned char high = i == 1 ? first_trail_high : 0xBF;
    if (byte(i) < low || byte(i) > high) return -i;
  }
  return trail_count + 1;
}

std::string repaired_utf8(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  while (!bytes.empty()) {
    const int length = sequence_length(bytes);
    if (length > 0) {
      text += bytes.substr(0, static_cast<std::size_t>(length));
    } else {
      text += REPLACEMENT_CHARACTER;
    }
    // Both signs step over at least one byte, so the loop ends. For 61 E2 82 62 the lengths are 1,
    // -2 and 1, which gives "a", one U+FFFD and "b".
    bytes.remove_prefix(static_cast<std::size_t>(length > 0 ? length : -length));
  }
  return text;
}

#ifdef _WIN32
// Settings files are read with a cap far below the range of int.
std::wstring to_wide(UINT code_page, std::string_view bytes) {
  // The conversion call treats a size of 0 as an error, so empty input is answered here. Otherwise
  // the first call measures and the second fills; as the size is passed explicitly, no terminating
  // NUL is counted.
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
  std::string text(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, text.data(), length, nullptr, nullptr);
  return text;
}
#endif

}  // namespace

#ifdef _WIN32

std::string decode_system_text(std::string_view bytes) {
  if (bytes.starts_with(UTF8_BYTE_ORDER_MARK)) {
    return repaired_utf8(bytes.substr(UTF8_BYTE_ORDER_MARK.size()));
  }
  // The repair above also serves this case, so ill-formed bytes are replaced by the same rule as
  // on other systems.
  if (GetACP() == CP_UTF8) return repaired_utf8(bytes);
  // Bytes that the code page does not define become its default character.
  return to_utf8(to_wide(CP_ACP, bytes));
}

std::optional<std::string> encode_system_text(std::string_view text) {
  const UINT code_page = GetACP();
  if (code_page == CP_UTF8) return std::string(text);
  const std::wstring wide = to_wide(CP_UTF8, text);
  // Empty text must leave here, because a length of 0 counts as a failure below.
  if (wide.empty()) return std::string();
  const int size = static_cast<int>(wide.size());
  BOOL used_default_char = FALSE;
  // Without WC_NO_BEST_FIT_CHARS, Windows may put a similar character in place of a missing one
  // without setting the flag, and the loss would go unnoticed. The flag's pointer must be null for
  // UTF-8, which has already returned above.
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
  const DWORD size = GetEnvironmentVariableW(wide_name.c_str(), nullptr, 0);
  if (size == 0) return std::nullopt;
  // The measured size includes the terminating NUL, while the second call's result does not: "abc"
  // gives 4, then 3. A variable set to nothing gives 1, then 0, and so an empty string rather than
  // no value.
  std::wstring value(size, L'\0');
  const DWORD length = GetEnvironmentVariableW(wide_name.c_str(), value.data(), size);
  value.resize(length < size ? length : 0);
  return to_utf8(value);
}

#else

std::string decode_system_text(std::string_view bytes) {
  // Dropped first, as the repair would keep the mark as a character before the first line.
  if (bytes.starts_with(UTF8_BYTE_ORDER_MARK)) bytes.remove_prefix(UTF8_BYTE_ORDER_MARK.size());
  return repaired_utf8(bytes);
}

std::optional<std::string> encode_system_text(std::string_view text) {
  return std::string(text);
}

std::optional<std::string> environment_variable(std::string_view name) {
  // The name is copied because a view need not end in the NUL that getenv expects.
  const char* const value = std::getenv(std::string(name).c_str());
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

#endif

}  // namespace settings
