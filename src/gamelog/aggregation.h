// What the walk hands an aggregation, and what an aggregation must offer it.
#pragma once

#include <concepts>
#include <cstdint>
#include <string_view>
#include <utility>

#include "gamelog/error_log.h"
#include "gamelog/patterns.h"

namespace gamelog {

// One game that passed every filter.
struct GameInput {
  std::string_view path_text;
  int player_seat = 0;  // the player's seat, 0 to 3; never 3 in a three-player game
  std::string_view log_text;
  std::int32_t type_bits = 0;  // TYPE_* of patterns.h
  std::int32_t lobby = 0;
  int room_code = 0;  // see records.h
  SeatMarkers markers{};
};

// The game as the walk hands it over: its room and the player's markers
// follow from the seat, type and lobby.
GameInput make_game_input(std::string_view path_text, int player_seat, std::string_view log_text,
                          std::int32_t type_bits, std::int32_t lobby);

// What an aggregation's add step may use besides its result.
struct FileContext {
  std::string_view path_text;
  ErrorLog& error_log;
  bool& passed_over;  // set by an error line that leaves out the whole file or game
  void error(ErrorCode code) const;
};

template <typename Aggregator>
using ScanResult =
    decltype(std::declval<const Aggregator&>().scan(std::declval<const GameInput&>()));

// An aggregation scans each game on its own, on any thread and without
// changing itself, and adds the results in walk order on one thread. Its
// count of the games added so far is what the recent-games limit counts.
template <typename Aggregator>
concept Aggregation = requires(const Aggregator& aggregation, const GameInput& game) {
  { aggregation.scan(game) } -> std::move_constructible;
  { aggregation.game_count() } -> std::convertible_to<std::int64_t>;
}
&&requires(Aggregator& aggregation, ScanResult<Aggregator>&& result, const FileContext& context) {
  aggregation.add(std::move(result), context);
};

}  // namespace gamelog
