// The same options give the same bytes, on every run and every platform.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

#include "loggen/loggen.h"
#include "loggen_test_support.h"
#include "support/temp_dir.h"

namespace {

std::uint64_t fnv1a(std::string_view text, std::uint64_t hash = 0xcbf29ce484222325ULL) {
  for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
  return hash;
}

TEST(Determinism, AGameDependsOnlyOnSeedIndexAndCareer) {
  loggen::Options few;
  few.seed = 99;
  few.games = 3;
  loggen::Options many = few;
  many.games = 5000;
  for (std::size_t index : {0u, 1u, 2u}) {
    EXPECT_EQ(loggen::render_log(loggen::make_game(few, index)),
              loggen::render_log(loggen::make_game(many, index)));
  }
  loggen::Options other_seed = few;
  other_seed.seed = 100;
  EXPECT_NE(loggen::render_log(loggen::make_game(few, 0)),
            loggen::render_log(loggen::make_game(other_seed, 0)));
  EXPECT_NE(loggen::render_log(loggen::make_game(few, 0)),
            loggen::render_log(loggen::make_game(few, 1)));
}

// The career sets the player's own rank and rate and nothing else: the other seats, the
// tiles and the scores stay those of the seed and the index.
TEST(Determinism, TheCareerSetsOnlyThePlayersRankAndRate) {
  loggen::Options options;
  options.seed = 12;
  loggen::Career career;
  career.four_player = {15, 1000, 201234, 380};
  career.three_player = {11, 500, 176543, 90};
  for (std::size_t index = 0; index < 6; ++index) {
    const loggen::Game fresh = loggen::make_game(options, index);
    loggen::Game seasoned = loggen::make_game(options, index, career);
    const auto me = static_cast<std::size_t>(seasoned.whoami);
    EXPECT_EQ(seasoned.dan[me], career.in(seasoned.three_player).dan);
    EXPECT_EQ(seasoned.rate[me], career.in(seasoned.three_player).rate_hundredths / 100.0);
    seasoned.dan[me] = fresh.dan[me];
    seasoned.rate[me] = fresh.rate[me];
    EXPECT_EQ(loggen::render_log(seasoned), loggen::render_log(fresh));
    EXPECT_EQ(seasoned.file_name, fresh.file_name);
  }
}

// A digest of known output. It changes when the generator is changed on purpose (then update
// it); a failure on one platform only means the output has come to depend on the platform.
TEST(Determinism, KnownOutputDigest) {
  loggen::Options options;
  options.seed = 7;
  std::uint64_t digest = 0xcbf29ce484222325ULL;
  loggen::Career career;
  for (std::size_t index = 0; index < 20; ++index) {
    const loggen::Game game = loggen::make_game(options, index, career);
    career = loggen::career_after(career, game);
    digest = fnv1a(game.file_name, fnv1a(loggen::render_log(game), digest));
  }
  EXPECT_EQ(digest, 0x9660cd6d07909f4aULL) << std::hex << digest;
}

TEST(Determinism, TwoRunsWriteIdenticalFiles) {
  loggen::Options options;
  options.games = 24;
  options.seed = 5;
  options.plain_text_share = 0.3;
  options.subfolders = 2;
  const test_support::TempDir first, second;
  const auto games = loggen::generate(options, first.path());
  loggen::generate(options, second.path());
  for (const loggen::Game& game : games) {
    const auto relative = loggen::relative_path(game);
    EXPECT_EQ(loggen_test::read_file((first.path() / relative).string()),
              loggen_test::read_file((second.path() / relative).string()))
        << relative;
  }
}

}  // namespace
