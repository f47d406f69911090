#include "gamelog/error_log.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>
#include <utility>

#include "encoding/system_text.h"

namespace gamelog {
namespace {

// Each code beside its text, so that the table can be checked against the enum.
constexpr std::pair<ErrorCode, std::string_view> CODE_TEXTS[] = {
    {ErrorCode::E1_1, "E1-1"}, {ErrorCode::E1_2, "E1-2"}, {ErrorCode::E1_3, "E1-3"},
    {ErrorCode::E1_4, "E1-4"}, {ErrorCode::E1_5, "E1-5"}, {ErrorCode::E1_6, "E1-6"},
    {ErrorCode::E1_7, "E1-7"}, {ErrorCode::E2_1, "E2-1"}, {ErrorCode::E2_2, "E2-2"},
    {ErrorCode::E2_3, "E2-3"}, {ErrorCode::E2_4, "E2-4"}, {ErrorCode::E2_5, "E2-5"},
    {ErrorCode::E2_6, "E2-6"}, {ErrorCode::E3_1, "E3-1"}, {ErrorCode::E3_2, "E3-2"},
    {ErrorCode::E3_3, "E3-3"}, {ErrorCode::E3_4, "E3-4"}, {ErrorCode::E4_1, "E4-1"},
    {ErrorCode::E4_3, "E4-3"}, {ErrorCode::E5_1, "E5-1"},
};

constexpr bool every_code_in_its_place() {
  for (std::size_t i = 0; i < std::size(CODE_TEXTS); ++i) {
    if (static_cast<std::size_t>(CODE_TEXTS[i].first) != i) return false;
  }
  return true;
}
// A code added to the enum without its text, or a text out of the enum's
// order, stops the build here.
static_assert(std::size(CODE_TEXTS) == static_cast<std::size_t>(ErrorCode::count) &&
              every_code_in_its_place());

std::tm local_tm(std::time_t seconds) {
  std::tm parts{};
#ifdef _WIN32
  localtime_s(&parts, &seconds);
#else
  localtime_r(&seconds, &parts);
#endif
  return parts;
}

}  // namespace

std::string_view code_text(ErrorCode code) {
  return CODE_TEXTS[static_cast<std::size_t>(code)].second;
}

std::string error_message(ErrorCode code, std::string_view path_text) {
  constexpr char HEX_DIGITS[] = "0123456789ABCDEF";
  std::string message;
  message.reserve(path_text.size() + 12);
  message.append(code_text(code)).append(" in [");
  for (const char c : path_text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte != 0x7F) {
      message += c;
    } else if (c == '\n') {
      message += "\\n";
    } else if (c == '\r') {
      message += "\\r";
    } else if (c == '\t') {
      message += "\\t";
    } else {
      ((message += "\\x") += HEX_DIGITS[byte >> 4]) += HEX_DIGITS[byte & 0xF];
    }
  }
  message += ']';
  return message;
}

namespace {

// Lines that wait for one write while the log is held.
constexpr std::size_t LINES_HELD_AT_MOST = 64;

}  // namespace

ErrorLog::ErrorLog(const std::filesystem::path& file)
    : file_(std::make_unique<platform::AppendFile>(file)) {
  problem_ = file_->open_problem();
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
  if (!is_open()) return;
  std::string text = local_time_stamp() + ":ERROR:" + error_message(code, path_text);
  text += encoding::LINE_END;
  // Everything but the path is ASCII, the same in every encoding that the
  // system may use: a path that is no text there keeps its own bytes.
  const std::string line = encoding::encode_system_text(text).value_or(text);
  held_ += line;
  ++held_count_;
  if (holders_ == 0 || held_count_ >= LINES_HELD_AT_MOST) write_held();
}

void ErrorLog::write_held() {
  if (held_.empty()) return;
  // One write, so that its lines are whole in the log whatever happens next.
  const platform::WriteOutcome outcome = file_->append_lines(held_, encoding::LINE_END);
  if (problem_.empty()) problem_ = outcome.problem;
  held_.clear();
  held_count_ = 0;
}

}  // namespace gamelog
