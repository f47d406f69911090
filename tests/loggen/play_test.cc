// The games are real mahjong: replayed from the text alone, every hand adds up, and the play
// looks like play at real tables.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <regex>

#include "log_check.h"
#include "loggen_test_support.h"

namespace {

using loggen_test::check_log;
using loggen_test::Faults;
using loggen_test::Tally;

// 300 games, half of them with three players, where north, kita and the three-player call
// codes come up often.
const std::vector<std::string>& half_three_player_texts() {
  static const std::vector<std::string> texts = [] {
    loggen::Options options;
    options.seed = 7;
    options.three_player_share = 0.5;
    std::vector<std::string> made;
    for (std::size_t index = 0; index < 300; ++index) {
      made.push_back(loggen::render_log(loggen::make_game(options, index)));
    }
    return made;
  }();
  return texts;
}

Faults faults_of(const std::vector<std::string>& texts, Tally* tally = nullptr) {
  Faults all;
  for (const std::string& text : texts) {
    for (const auto& [name, count] : check_log(text, tally)) all[name] += count;
  }
  return all;
}

// Wins on complete hands that list their calls, ready riichi and shown hands, calls on the
// latest discard that name its seat, hands of the right size: no fault of any kind.
TEST(Play, EveryRoundReplaysWithoutAFault) {
  std::vector<std::string> sample;
  for (const auto& game : loggen_test::sample_games()) sample.push_back(game.text);
  EXPECT_EQ(faults_of(sample), Faults{});
  EXPECT_EQ(faults_of(half_three_player_texts()), Faults{});
}

// Rounds end in a win about four times in five and in an exhaustive draw about one time in
// seven, and a seat declares riichi in about a fifth of its rounds, as at real tables.
TEST(Play, RatesLookLikeRealGames) {
  Tally tally;
  faults_of(half_three_player_texts(), &tally);
  const double rounds = tally.rounds;
  EXPECT_NEAR(tally.won_rounds / rounds, 0.80, 0.06);
  EXPECT_NEAR(tally.exhaustive_draws / rounds, 0.15, 0.04);
  EXPECT_NEAR(tally.riichi / static_cast<double>(tally.seat_rounds), 0.19, 0.05);
  EXPECT_NEAR(tally.tsumo / static_cast<double>(tally.wins), 0.35, 0.08);
}

// Changes a log so that it holds one fault: the first match of `pattern` that `replace`
// changes is replaced.
struct Planting {
  const char* fault;
  std::regex pattern;
  std::function<std::string(const std::smatch&)> replace;
};

std::optional<std::string> plant(const std::string& text, const Planting& planting) {
  for (auto it = std::sregex_iterator(text.begin(), text.end(), planting.pattern);
       it != std::sregex_iterator(); ++it) {
    const std::string replaced = planting.replace(*it);
    if (replaced == it->str()) continue;
    std::string changed = text;
    changed.replace(static_cast<std::size_t>(it->position()),
                    static_cast<std::size_t>(it->length()), replaced);
    return changed;
  }
  return std::nullopt;
}

// The checker itself: each fault, planted in a clean log, is found under its own name.
TEST(Play, TheCheckerFindsEachPlantedFault) {
  const std::vector<Planting> plantings = {
      // A pon's code names the next place round the table instead of the discarder's.
      {"wrong discarder", std::regex(R"re(<N who="(\d)" m="(\d+)" />)re"),
       [](const std::smatch& m) {
         const long code = std::stol(m[2]);
         if ((code & 8) == 0) return m.str();
         const long shifted = (code & ~3L) | (code % 3 + 1);
         return "<N who=\"" + m[1].str() + "\" m=\"" + std::to_string(shifted) + "\" />";
       }},
      {"win melds", std::regex(R"re((<AGARI [^>]*?) m="[0-9,]*")re"),
       [](const std::smatch& m) { return m[1].str(); }},
      // A riichi declared with the dealer's first discard.
      {"riichi not ready", std::regex(R"re((<INIT [^>]*oya="0"[^>]*/><T\d+/>)(<D))re"),
       [](const std::smatch& m) {
         return m[1].str() + "<REACH who=\"0\" step=\"1\"/>" + m[2].str();
       }},
      {"ready not shown",
       std::regex(R"re((<RYUUKYOKU ba="[0-9,]*" sc="[-0-9,]*") hai\d="[0-9,]*")re"),
       [](const std::smatch& m) { return m[1].str(); }},
      // The tile drawn before a tsumo is another one.
      {"win incomplete", std::regex(R"re(<([TUVW])(\d+)/>(<AGARI))re"),
       [](const std::smatch& m) {
         return "<" + m[1].str() + std::to_string((std::stoi(m[2]) + 17) % 136) + "/>" + m[3].str();
       }},
      {"not in hand", std::regex(R"re(<D\d+/>)re"), [](const std::smatch&) { return "<D135/>"; }},
      {"after end", std::regex(R"re(<AGARI [^>]*/>)re"),
       [](const std::smatch& m) { return m.str() + "<T0/>"; }},
  };
  for (const Planting& planting : plantings) {
    SCOPED_TRACE(planting.fault);
    std::optional<std::string> changed;
    for (const std::string& text : half_three_player_texts()) {
      changed = plant(text, planting);
      if (changed) break;
    }
    ASSERT_TRUE(changed.has_value());
    EXPECT_GT(check_log(*changed).count(planting.fault), 0u);
  }
}

}  // namespace
