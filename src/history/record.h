// One counted game of the history: what the overall scan read of it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gamelog/game_date.h"

namespace history {

// The fields follow the order of the game list's columns; room and length
// both come from the room code. The counts are the game's own shares of the
// overall counters, so that added over the games they give those counters.
struct GameRecord {
  std::int64_t n = 0;                     // game number from 1, set by order_games
  std::optional<gamelog::GameDate> date;  // from the file name, set by order_games
  std::string path;                       // the path text as the error log writes it
  int room_code = 0;                      // 0 to 8, as the overall statistics count it
  int players = 4;                        // 4 or 3, from the type bits
  int placement = 1;                      // 1 to 4, as the overall statistics count it
  double points = 0.0;                    // the player's final point value, as read
  std::int64_t rank_index = 0;            // the player's own rank index (dan=)
  double rate = 0.0;                      // the player's own rate
  std::int64_t rounds = 0;                // round starts
  std::int64_t wins = 0;                  // counted wins
  std::int64_t deal_ins = 0;              // counted deal-ins
  std::int64_t riichi = 0;                // riichi declarations
  std::int64_t calls = 0;                 // rounds with a counted call
  std::int64_t draws = 0;                 // exhaustive draws
  std::int64_t aborts = 0;                // abortive draws
  std::int64_t balance = 0;               // score changes in points, the riichi deposits included
};

// Puts the games in history order, by the bytes of the file name and then
// of the whole path text, numbers them from 1 in that order and dates them
// from their file names.
void order_games(std::vector<GameRecord>& games);

// 鳳凰, 特上, 上級, 一般 for room codes 0-1, 2-3, 4-5, 6-7; その他 for 8.
std::string_view room_text(int room_code);

// 東南 for the even room codes 0 to 6, 東風 for the odd ones, "" for 8.
std::string_view length_text(int room_code);

}  // namespace history
