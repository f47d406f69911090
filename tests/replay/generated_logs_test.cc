// Every round of every game the generator writes replays: its logs are what the analysis's
// tests and benchmark stand on.
#include <gtest/gtest.h>

#include <string>

#include "loggen/loggen.h"
#include "replay/game.h"

namespace {

TEST(GeneratedLogs, EveryRoundReplays) {
  loggen::Options options;
  options.seed = 7;
  options.three_player_share = 0.5;
  constexpr std::size_t GAMES = 400;
  std::size_t rounds = 0;
  for (std::size_t index = 0; index < GAMES; ++index) {
    const loggen::Game game = loggen::make_game(options, index);
    const std::string text = loggen::render_log(game);
    const int players = game.three_player ? 3 : 4;
    const replay::Fault fault =
        replay::replay_game(text, players, [&](const replay::Event& event, const replay::Replay&) {
          if (event.kind == replay::EventKind::round_start) ++rounds;
        });
    EXPECT_EQ(fault, replay::Fault::none)
        << "game " << index << ": " << replay::fault_text(fault) << "\n"
        << text;
    if (fault != replay::Fault::none) break;
  }
  EXPECT_GT(rounds, GAMES * 4);
}

}  // namespace
