// A deterministic generator of game-log files as the service's client writes them.
//
// make_game() plays one whole game from (seed, index) and returns its record; the player's own
// rank and rate come from the career that the games before it made (career_after());
// render_log() turns a record into the log text; generate() writes many games to a folder,
// carrying the player's career from each game to the next.
// Every number of the record is the number that the text shows, so tests can compute
// expected statistics from the record and compare them with what a reader finds in the files.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace loggen {

enum class MeldKind { chi, pon, open_kan, added_kan, closed_kan, kita };

struct Call {
  int who = 0;
  MeldKind kind = MeldKind::chi;
  std::uint32_t m = 0;  // the meld code of the N tag
};

// One tag between a round's INIT and its closing AGARI/RYUUKYOKU tags.
enum class EventKind : std::uint8_t {
  draw,             // <T../> <U../> <V../> <W../>
  discard,          // <D../> <E../> <F../> <G../>
  call,             // <N who=.. m=.. />; value indexes Round::calls
  dora,             // <DORA hai=.. />
  riichi_declared,  // <REACH who=.. step="1"/>
  riichi_accepted,  // <REACH who=.. ten=.. step="2"/>; the deposit is paid here
  disconnect,       // <BYE who=.. />
  reconnect,        // <UN nN=.. />, the seat's name again
};

struct Event {
  EventKind kind = EventKind::draw;
  std::uint8_t seat = 0;
  std::uint16_t value = 0;  // the tile for draw, discard and dora; the call's index for call
};

struct Win {
  int who = 0, from_who = 0;
  int fu = 0, points = 0, limit = 0;      // the three numbers of ten=
  std::vector<std::pair<int, int>> yaku;  // (code, han) as written in yaku=; empty for yakuman=
  std::vector<int> yakuman;               // codes of yakuman=, empty otherwise
  std::array<int, 4> sc_change{};         // each seat's change in sc=, units of 100 points

  // The rest of the AGARI tag.
  std::array<int, 4> sc_before{};    // each seat's score before, units of 100 points
  int honba = 0, sticks = 0;         // ba=; a second ron of the same discard gets 0,0
  std::vector<int> hand;             // hai=: concealed tiles and the winning tile, ascending
  std::vector<std::uint32_t> melds;  // m=: the winner's chi, pon and kans
  int winning_tile = 0;              // machi=
  std::vector<int> dora_indicators;  // doraHai=
  std::vector<int> ura_indicators;   // doraHaiUra=, only after a riichi
};

struct Draw {
  bool abortive = false;        // type= present
  std::string type;             // "" for an exhaustive draw
  std::array<bool, 4> shown{};  // seats with a haiN= attribute
  std::array<int, 4> sc_change{};

  // The rest of the RYUUKYOKU tag.
  std::array<int, 4> sc_before{};
  int honba = 0, sticks = 0;              // ba=
  std::array<std::vector<int>, 4> hands;  // haiN= of the shown seats, ascending
};

struct Round {
  int dealer = 0;  // seat of oya= in INIT
  // The player's turn count as the statistics define it: since the round's INIT, the number of
  // tags whose name begins with the player's draw letter (T/U/V/W for seat 0..3; so a mid-round
  // <UN .../> reconnection tag counts for seat 1) plus the player's chi, pon and open kans.
  std::optional<int> riichi_declared_jun;  // at the player's REACH step 1, if any
  bool riichi_accepted = false;            // the player's REACH step 2 came
  std::optional<int> first_call_jun;       // after the player's first chi/pon/open kan
  int end_jun = 0;                         // when the round's AGARI/RYUUKYOKU tags came
  std::vector<Call> calls;                 // every call of the round, all seats, in order
  std::vector<Win> wins;                   // 0, 1 or 2 (double ron), in tag order
  std::optional<Draw> draw;

  // The INIT tag: seed="round_number,honba,sticks,dice0,dice1,dora_indicator".
  int round_number = 0;  // 0-3 east, 4-7 south (three players: 0-2, 4-6)
  int honba = 0, sticks = 0;
  std::array<int, 2> dice{};
  int dora_indicator = 0;
  std::array<int, 4> scores{};            // ten=, units of 100 points
  std::array<std::vector<int>, 4> dealt;  // hai0..hai3 in dealing order; empty: no seat
  std::vector<Event> events;
};

struct Game {
  std::string file_name;   // name only, e.g. "2024010112gm-...&tw=2.mjlog"
  std::string folder;      // subfolder below the output folder, "" when flat
  bool compressed = true;  // gzip; false: written as plain text
  int whoami = 0;          // the player's seat (tw=)
  int type = 0;            // the type bits written
  int lobby = 0;           // the lobby written
  bool three_player = false;
  std::array<int, 4> dan{};
  std::array<double, 4> rate{};          // as written (exactly representable text)
  std::array<double, 4> final_points{};  // the owari point values as written
  std::array<int, 4> final_scores{};     // the owari scores, units of 100 points
  std::vector<Round> rounds;

  std::array<std::string, 4> names;  // UTF-8; the file shows them percent-encoded
  std::array<char, 4> sexes{};       // sx=: M, F, or C for the empty fourth seat
  std::uint64_t shuffle_seed = 0;    // the SHUFFLE seed text is derived from it
};

struct Options {
  std::size_t games = 100;
  std::uint64_t seed = 1;
  std::vector<int> seats = {0, 1, 2, 3};  // the player's seat is drawn from this mix
  double three_player_share = 0.25;
  double other_lobby_share = 0.05;
  double plain_text_share = 0.0;  // share of files written uncompressed
  int subfolders = 0;             // 0: flat; N: spread files over the folder and N nested ones
  int compression_level = 9;      // libdeflate level of the gzip files
};

// The player's standing with the service before a game. Four- and three-player games keep
// separate standings; games in other lobbies leave them as they are, being unrated.
struct Standing {
  int dan = 0;          // an index of the rank titles: 0 新人, 9 1級, 10 初段, 20 天鳳
  int rank_points = 0;  // gained towards the next rank; below 0 a dan rank drops
  int rate_hundredths = 150'000;  // the rate, R1500.00 for a new player
  int rated_games = 0;            // the rate moves less the more games it has behind it

  bool operator==(const Standing&) const = default;
};

struct Career {
  Standing four_player;
  Standing three_player;

  const Standing& in(bool three_player_game) const {
    return three_player_game ? three_player : four_player;
  }
  bool operator==(const Career&) const = default;
};

// The career after the player's game: the rate moves with the placement and the table's
// average rate, the rank points with the placement, the room and the game's length; a rank
// rises or falls one step when its points pass the rank's bounds.
Career career_after(Career career, const Game& game);

std::string render_log(const Game& game);  // the decompressed text of one game
// Deterministic per (seed, index) and the player's career before the game, which sets only the
// player's own rank and rate; a new player's by default.
Game make_game(const Options& options, std::size_t index, const Career& career = {});

// Writes every game into `folder` (created if missing) and returns the record of what was
// written. Keeps every record in memory; throws std::runtime_error when a file cannot be written.
std::vector<Game> generate(const Options& options, const std::filesystem::path& folder);

// The same files, one game at a time: `written` sees each record after its file exists, and
// nothing is kept. Returns the reason when a folder or file could not be written.
std::optional<std::string> generate_each(const Options& options,
                                         const std::filesystem::path& folder,
                                         const std::function<void(const Game&)>& written);

// Where generate() puts a game: the output folder, then game.folder, then game.file_name.
std::filesystem::path relative_path(const Game& game);

}  // namespace loggen
