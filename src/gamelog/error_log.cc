#include "gamelog/error_log.h"

#include <array>
#include <chrono>
#include <ctime>
#include <optional>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

#include "gamelog/utf8.h"

namespace gamelog {
namespace {

constexpr std::array<std::string_view, 19> CODE_TEXTS = {
    "E1-1", "E1-2", "E1-3", "E1-4", "E1-5", "E1-6", "E1-7", "E2-1", "E2-2", "E2-3",
    "E2-4", "E2-5", "E2-6", "E3-1", "E3-2", "E3-3", "E3-4", "E4-1", "E4-3",
};

#ifdef _WIN32
constexpr std::string_view LINE_END = "\r\n";
#else
constexpr std::string_view LINE_END = "\n";
#endif

std::tm local_tm(std::time_t seconds) {
  std::tm parts{};
#ifdef _WIN32
  localtime_s(&parts, &seconds);
#else
  localtime_r(&seconds, &parts);
#endif
  return parts;
}

// The line in the system's default text encoding, or nothing when a
// character of it cannot be represented there (the line is then dropped).
// Texts reach the core as UTF-8.
std::optional<std::string> to_default_encoding(std::string_view utf8) {
  if (!is_valid_utf8(utf8)) return std::nullopt;
#ifdef _WIN32
  if (utf8.empty()) return std::string();
  const int wide_length =
      MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(wide_length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(),
                      wide_length);
  BOOL lossy = FALSE;
  const int length = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), wide_length,
                                         nullptr, 0, nullptr, &lossy);
  if (lossy) return std::nullopt;
  std::string native(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), wide_length, native.data(),
                      length, nullptr, nullptr);
  return native;
#else
  return std::string(utf8);
#endif
}

}  // namespace

std::string_view code_text(ErrorCode code) { return CODE_TEXTS[static_cast<std::size_t>(code)]; }

std::string error_message(ErrorCode code, std::string_view path_text) {
  std::string message;
  message.reserve(path_text.size() + 12);
  message.append(code_text(code)).append(" in [").append(path_text).append("]");
  return message;
}

ErrorLog::ErrorLog(const std::filesystem::path& file) {
#ifdef _WIN32
  file_.reset(_wfopen(file.c_str(), L"ab"));
#else
  // Without O_NONBLOCK, opening a named pipe in the log's place would wait
  // for a reader; with it, a pipe without one is a log that cannot be opened.
  const int descriptor =
      ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666);
  if (descriptor < 0) return;
  file_.reset(::fdopen(descriptor, "ab"));
  if (!file_) ::close(descriptor);
#endif
}

std::string local_time_stamp() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const auto since_epoch = now.time_since_epoch();
  const auto whole_seconds = duration_cast<seconds>(since_epoch);
  const auto millis = duration_cast<milliseconds>(since_epoch - whole_seconds).count();
  const std::tm parts = local_tm(static_cast<std::time_t>(whole_seconds.count()));
  char text[32];
  const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
  std::snprintf(text + length, sizeof text - length, ",%03d", static_cast<int>(millis));
  return text;
}

void ErrorLog::write(ErrorCode code, std::string_view path_text) {
  if (!file_) return;
  std::optional<std::string> line = to_default_encoding(
      local_time_stamp() + ":ERROR:" + error_message(code, path_text) + std::string(LINE_END));
  if (!line) return;
  // Written through at once, so the log is complete whatever happens next.
  if (std::fwrite(line->data(), 1, line->size(), file_.get()) == line->size()) {
    std::fflush(file_.get());
  } else {
    std::clearerr(file_.get());
  }
}

}  // namespace gamelog
