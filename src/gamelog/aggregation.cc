/*
 * Completes a game's input with the values derived from its seat, type and lobby, and turns an
 * error code into a log line plus, for some codes, a flag that the caller sees.
 */
#include "gamelog/aggregation.h"

#include "gamelog/records.h"

namespace gamelog {

GameInput make_game_input(std::string_view path_text, int player_seat, std::string_view log_text,
                          std::int32_t type_bits, std::int32_t lobby) {
  // Both texts stay views, so their owners must outlive the game.
  GameInput game{path_text, player_seat, log_text, type_bits, lobby};
  game.room_code = room_code(type_bits, lobby);
  game.markers = seat_markers(player_seat);
  return game;
}

namespace {

// The codes after which the file, or its game, counts for nothing.
bool leaves_out_file(ErrorCode code) {
  switch (code) {
    case ErrorCode::E1_1:
    case ErrorCode::E1_2:
    case ErrorCode::E1_3:
    case ErrorCode::E1_4:
    case ErrorCode::E1_5:
    case ErrorCode::E1_6:
    case ErrorCode::E1_7:
    case ErrorCode::E3_1:
    case ErrorCode::E3_2:
    case ErrorCode::E3_3:
    case ErrorCode::E3_4:
      return true;
    default:
      return false;
  }
}

}  // namespace

void FileContext::error(ErrorCode code) const {
  error_log.write(code, path_text);
  // Only ever raised here, so a later, milder code cannot clear it.
  if (leaves_out_file(code)) passed_over = true;
}

}  // namespace gamelog
