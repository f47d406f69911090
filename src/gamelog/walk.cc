#include "gamelog/walk.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <thread>

#include "gamelog/file_list.h"
#include "gamelog/path_text.h"
#include "gamelog/records.h"

namespace gamelog::detail {
namespace {

// Files per thread below which starting threads costs more than it brings.
constexpr std::size_t MIN_FILES_PER_THREAD = 8;

// The seat that a three-player game leaves empty.
constexpr int EMPTY_SEAT_OF_THREE = 3;

// For a file that could not be read: only a size of 0 known for certain makes it empty.
bool is_empty_file(const std::filesystem::path& path) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  return !error && size == 0;
}

}  // namespace

Prelude read_and_filter(const std::string& path_text, const Filters& filters, LogReader& reader) {
  Prelude prelude;
  const std::filesystem::path path = text_to_path(path_text);
  if (!filters.period.is_open()) {
    // The period is tested right after the seat, from the path alone: a file
    // outside it is passed over silently and never read.
    if (!seat_from_path(path_text)) {
      if (!is_empty_file(path)) prelude.fate = FileFate::no_seat;
      return prelude;
    }
    if (!filters.period.admits(path_text)) {
      prelude.fate = FileFate::filtered;
      return prelude;
    }
  }
  // The file is read before its path is looked at, but what comes of it keeps
  // the order of the checks: an empty file first, then the seat, then the text.
  const bool loaded = reader.load_file(path);
  if (loaded ? reader.loaded_size() == 0 : is_empty_file(path)) return prelude;

  const std::optional<int> seat = seat_from_path(path_text);
  if (!seat) {
    prelude.fate = FileFate::no_seat;
    return prelude;
  }
  if (!loaded || reader.decode_loaded() != ReadStatus::ok) {
    prelude.fate = FileFate::unreadable;
    return prelude;
  }
  const std::string_view text = reader.text();
  const std::optional<std::int32_t> type_bits = find_type_bits(text);
  if (!type_bits) {
    prelude.fate = FileFate::no_type;
    return prelude;
  }
  prelude.fate = FileFate::filtered;
  if (!passes_player_filter(*type_bits, filters.players)) return prelude;
  if (is_three_player(*type_bits) && *seat == EMPTY_SEAT_OF_THREE) {
    // A three-player game has no fourth player: the seat names nobody.
    prelude.fate = FileFate::no_seat;
    return prelude;
  }
  const std::optional<std::int32_t> lobby = find_lobby(text);
  if (!lobby) {
    prelude.fate = FileFate::no_lobby;
    return prelude;
  }
  const GameInput game = make_game_input(path_text, *seat, text, *type_bits, *lobby);
  if (!passes_room_filter(game.room_code, filters.room)) return prelude;
  if (!passes_length_filter(*type_bits, filters.length)) return prelude;

  prelude.fate = FileFate::game;
  prelude.game = game;
  return prelude;
}

std::vector<std::string> ordered_files(std::string_view folder_text, const Filters& filters) {
  std::vector<std::string> files = list_game_logs(folder_text);
  if (filters.recent > 0) sort_newest_first(files);
  return files;
}

unsigned thread_count(const WalkOptions& options, std::size_t file_count) {
  unsigned threads = options.threads != 0 ? options.threads : std::thread::hardware_concurrency();
  const std::size_t useful = file_count / MIN_FILES_PER_THREAD;
  if (useful < threads) threads = static_cast<unsigned>(useful);
  return std::max(threads, 1u);
}

void write_file_error(FileFate fate, FileErrorFamily family, const FileContext& context) {
  const bool e1 = family == FileErrorFamily::e1;
  switch (fate) {
    case FileFate::no_seat:
      return context.error(e1 ? ErrorCode::E1_1 : ErrorCode::E3_1);
    case FileFate::unreadable:
      return context.error(e1 ? ErrorCode::E1_7 : ErrorCode::E3_4);
    case FileFate::no_type:
      return context.error(e1 ? ErrorCode::E1_2 : ErrorCode::E3_2);
    case FileFate::no_lobby:
      return context.error(e1 ? ErrorCode::E1_3 : ErrorCode::E3_3);
    case FileFate::empty:
    case FileFate::filtered:
    case FileFate::game:
      return;
  }
}

}  // namespace gamelog::detail
