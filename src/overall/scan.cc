#include "overall/scan.h"

#include <array>
#include <optional>
#include <string_view>

#include "gamelog/attributes.h"
#include "gamelog/pattern_search.h"
#include "gamelog/patterns.h"
#include "gamelog/records.h"
#include "gamelog/tags.h"
#include "gamelog/win_tag.h"
#include "overall/header.h"

namespace overall {
namespace {

using gamelog::contains;
using gamelog::ErrorCode;
using gamelog::Groups;

constexpr std::int64_t RIICHI_DEPOSIT = 1000;  // points
constexpr std::int64_t SCORE_UNIT = 100;       // sc= writes scores in hundreds of points
// The least points of a mangan as the statistics count it, dealer and not;
// 7700 is also where a deal-in counts as a big one, for dealer and non-dealer.
constexpr std::int64_t DEALER_MANGAN = 11600;
constexpr std::int64_t MANGAN = 7700;

class GameScan {
 public:
  GameScan(const gamelog::GameInput& game, gamelog::PlayerFilter players, GameResult& result)
      : game_(game), players_(players), result_(result), c_(result.counters) {}

  void run() {
    if (!read_header()) return;
    gamelog::for_each_tag(game_.log_text, [this](const gamelog::Tag& tag) { take(tag); });
    result_.counted = true;
  }

 private:
  // The ranks, ratings and final points of the game, and the player's place;
  // false when one of them cannot be read and the game is skipped.
  bool read_header() {
    const HeaderReading reading = overall::read_header(game_, players_);
    if (reading.skipped) return skip(*reading.skipped);
    const int seats = header_seats(players_);
    const int me = game_.player_seat;
    const auto& ranks = reading.header.ranks;
    const auto& rates = reading.header.rates;
    const auto& points = reading.header.points;

    // The opponents' sums: the seats of the form, less the player's own.
    std::int64_t rank_sum = 0;
    double rate_sum = 0.0;
    for (int seat = 0; seat < seats; ++seat) {
      rank_sum += ranks[seat];
      rate_sum = seat == 0 ? rates[0] : rate_sum + rates[seat];
    }
    c_.opponents_rank_sum += rank_sum - ranks[me];
    c_.opponents_rate_sum += rate_sum - rates[me];

    c_.final_point_sum += points[me];
    const int place = placement(reading.header, me, players_);
    const auto place_index = static_cast<std::size_t>(place <= 3 ? place - 1 : 3);
    ++c_.placements[place_index];
    ++c_.placements_by_room[place_index][static_cast<std::size_t>(game_.room_code)];
    result_.placement = static_cast<int>(place_index) + 1;
    result_.player_rank_index = ranks[me];
    result_.player_rate = rates[me];
    return true;
  }

  bool skip(ErrorCode code) {
    result_.errors.push_back(code);
    return false;
  }
  void error(ErrorCode code) { result_.errors.push_back(code); }

  // What a tag is to the scan. The kinds are tried in this order, and the
  // first whose marker the tag holds applies; none and tile_draw come first
  // because take() tells them apart from the rest by order.
  enum class Rule { none, tile_draw, round_start, call, riichi, win, drawn_round, riichi_or_draw };

  void take(const gamelog::Tag& tag) {
    if (tag.single_element) {
      // Most tags are draws and discards. Counting the player's draws without
      // a branch, and branching only for the few other tags, keeps the
      // processor's guesses right.
      const Rule rule = rule_by_letter_[static_cast<unsigned char>(tag.text[1])];
      turn_ += rule == Rule::tile_draw ? 1 : 0;
      if (rule <= Rule::tile_draw) return;
      return apply(confirmed(rule, tag.text), tag);
    }
    apply(rule_of_elements(tag.text), tag);
  }

  void apply(Rule rule, const gamelog::Tag& tag) {
    switch (rule) {
      case Rule::round_start:
        return round_start(tag.text);
      case Rule::tile_draw:
        ++turn_;
        return;
      case Rule::call:
        return call(tag.text);
      case Rule::riichi:
        return riichi(tag.text);
      case Rule::win:
        // Only a win that ran to its end goes on to the drawn-round rule.
        if (win(tag.text) && tag.has_element(gamelog::DRAWN_ROUND_TAG)) drawn_round(tag.text);
        return;
      case Rule::drawn_round:
        return drawn_round(tag.text);
      case Rule::none:
      case Rule::riichi_or_draw:
        return;
    }
  }

  // For a one-element tag a marker can only stand at the tag's start, and the
  // markers begin with different letters (REACH and RYUUKYOKU aside), so the
  // element's first letter picks the only rule that can apply; the rest of
  // its marker is checked here.
  static Rule confirmed(Rule candidate, std::string_view text) {
    using gamelog::Tag;
    switch (candidate) {
      case Rule::round_start:
        return Tag::begins_with(text, gamelog::ROUND_START_TAG) ? candidate : Rule::none;
      case Rule::win:
        return Tag::begins_with(text, gamelog::WIN_TAG) ? candidate : Rule::none;
      case Rule::riichi_or_draw:
        if (Tag::begins_with(text, gamelog::RIICHI_TAG)) return Rule::riichi;
        return Tag::begins_with(text, gamelog::DRAWN_ROUND_TAG) ? Rule::drawn_round : Rule::none;
      default:
        return candidate;  // "<N" and the draw letter are the whole marker
    }
  }

  // A tag of several elements: every marker is searched, in the rules' order.
  Rule rule_of_elements(std::string_view text) const {
    if (contains(text, gamelog::ROUND_START_TAG)) return Rule::round_start;
    if (contains(text, game_.markers.draw_tag())) return Rule::tile_draw;
    if (contains(text, gamelog::CALL_TAG)) return Rule::call;
    if (contains(text, gamelog::RIICHI_TAG)) return Rule::riichi;
    if (contains(text, gamelog::WIN_TAG)) return Rule::win;
    if (contains(text, gamelog::DRAWN_ROUND_TAG)) return Rule::drawn_round;
    return Rule::none;
  }

  // The rule that the first letter of a one-element tag's name points to.
  static std::array<Rule, 256> rules_by_letter(char draw_letter) {
    std::array<Rule, 256> rules{};
    rules['I'] = Rule::round_start;
    rules['N'] = Rule::call;
    rules['R'] = Rule::riichi_or_draw;
    rules['A'] = Rule::win;
    rules[static_cast<unsigned char>(draw_letter)] = Rule::tile_draw;
    return rules;
  }

  // A round starts: its counters go by whether the player deals it.
  void round_start(std::string_view tag) {
    called_ = false;
    riichi_accepted_ = false;
    role_ = contains(tag, gamelog::DEALER_SEAT_TEXTS[me()]) ? DEALER : NON_DEALER;
    turn_ = 0;
    ++c_.rounds[role_];
  }

  // The player's call: chi, pon and kans of another player's discard count
  // as a turn, and the round's first of them as the round's call.
  void call(std::string_view tag) {
    if (!contains(tag, gamelog::WHO_SEAT_TEXTS[me()])) return;
    Groups<1> m;
    if (!gamelog::search(gamelog::RE_M, tag, m)) return;
    const std::optional<std::int32_t> meld_code = gamelog::to_int(m[0]);
    if (!meld_code) return;
    bool counted = false;
    if ((*meld_code & gamelog::MELD_CHI) != 0 || (*meld_code & gamelog::MELD_PON) != 0) {
      counted = true;
    } else if ((*meld_code & gamelog::MELD_ADDED_KAN) != 0 ||
               (*meld_code & gamelog::MELD_KITA) != 0) {
      counted = false;
    } else {
      counted = (*meld_code & gamelog::MELD_FROM_SEAT) != 0;  // a kan of another's discard
    }
    if (!counted) return;
    ++turn_;
    if (!called_) {
      called_ = true;
      ++c_.called_rounds[role_];
      c_.first_call_turn_sum[role_] += turn_;
    }
  }

  // The player's riichi: declared, then accepted with its deposit.
  void riichi(std::string_view tag) {
    if (!contains(tag, gamelog::WHO_SEAT_TEXTS[me()])) return;
    if (contains(tag, gamelog::RIICHI_DECLARED)) {
      ++c_.riichi_declarations[role_];
      c_.riichi_declaration_turn_sum[role_] += turn_;
    } else if (contains(tag, gamelog::RIICHI_ACCEPTED)) {
      riichi_accepted_ = true;
      c_.losses[role_] -= RIICHI_DEPOSIT;
      c_.riichi_losses[role_] -= RIICHI_DEPOSIT;
    }
  }

  // The player's score change at a win or exhaustive draw, in points, or
  // nothing when the tag has no usable sc attribute.
  std::optional<std::int64_t> score_change(std::string_view tag) const {
    Groups<8> sc;
    if (!gamelog::search(gamelog::RE_SC, tag, sc)) return std::nullopt;
    const std::optional<std::int32_t> change = gamelog::to_int(sc[2 * me() + 1]);
    if (!change) return std::nullopt;
    return std::int64_t{*change} * SCORE_UNIT;
  }

  // Books a score change into the gains or losses and, while the round's
  // riichi or call holds, theirs; `draw_gains` and `draw_losses` are the
  // exhaustive draw's own, if any.
  void book(std::int64_t change, DealerPair* draw_gains, DealerPair* draw_losses) {
    if (change > 0) {
      c_.gains[role_] += change;
      if (draw_gains != nullptr) (*draw_gains)[role_] += change;
      if (riichi_accepted_) c_.riichi_gains[role_] += change;
      if (called_) c_.call_gains[role_] += change;
    } else if (change < 0) {
      c_.losses[role_] += change;
      if (draw_losses != nullptr) (*draw_losses)[role_] += change;
      if (riichi_accepted_) c_.riichi_losses[role_] += change;
      if (called_) c_.call_losses[role_] += change;
    }
  }

  bool is_mangan(std::int64_t points) const {
    return role_ == DEALER ? points >= DEALER_MANGAN : points >= MANGAN;
  }

  // A win: the score change first, then whose it is. True when the rule ran
  // to its end.
  bool win(std::string_view tag) {
    const std::optional<std::int64_t> change = score_change(tag);
    if (!change) return skip(ErrorCode::E2_1);
    book(*change, nullptr, nullptr);

    const std::optional<int> winner = gamelog::first_seat_in(tag, gamelog::WHO_ATTRIBUTE);
    if (!winner) return skip(ErrorCode::E2_2);
    const std::optional<int> from = gamelog::first_seat_in(tag, gamelog::FROM_WHO_ATTRIBUTE);
    if (!from) return skip(ErrorCode::E2_3);

    if (*winner != game_.player_seat && *from != game_.player_seat) {
      ++(*winner == *from ? c_.others_tsumo : c_.ron_between_others)[role_];
      return false;
    }

    const gamelog::HandValue value = gamelog::find_hand_value(tag);
    if (!value.points || !value.limit) return skip(ErrorCode::E2_4);

    if (*winner != game_.player_seat) {
      deal_in(*value.points);
      return true;
    }
    return own_win(tag, *value.points, *value.limit, *winner == *from);
  }

  // The player's own win; a declared or counted yakuman reads no yaku list.
  bool own_win(std::string_view tag, std::int64_t points, std::int32_t limit, bool tsumo) {
    if (limit != gamelog::LIMIT_YAKUMAN) {
      Groups<1> yaku;
      if (!gamelog::search(gamelog::RE_YAKU, tag, yaku) || !gamelog::is_valid_list(yaku[0])) {
        return skip(ErrorCode::E2_5);
      }
      count_yaku(yaku[0]);
    }
    const bool mangan = is_mangan(points);
    ++c_.wins[role_];
    c_.win_point_sum[role_] += points;
    if (mangan) ++c_.mangan_wins[role_];
    c_.win_turn_sum[role_] += turn_;
    if (riichi_accepted_) {
      ++c_.riichi_wins[role_];
      // The deposit booked at the riichi comes back with the win.
      c_.losses[role_] += RIICHI_DEPOSIT;
      c_.riichi_losses[role_] += RIICHI_DEPOSIT;
      c_.gains[role_] -= RIICHI_DEPOSIT;
      c_.riichi_gains[role_] -= RIICHI_DEPOSIT;
      c_.riichi_win_point_sum[role_] += points;
      c_.riichi_win_turn_sum[role_] += turn_;
      if (mangan) ++c_.riichi_mangan_wins[role_];
      ++(tsumo ? c_.riichi_tsumo_wins : c_.riichi_ron_wins)[role_];
    }
    if (called_) {
      ++c_.call_wins[role_];
      c_.call_win_point_sum[role_] += points;
      if (mangan) ++c_.call_mangan_wins[role_];
      c_.call_win_turn_sum[role_] += turn_;
    }
    return true;
  }

  // The yaku of the player's win: one-suit hands, pinfu, dora, and after an
  // accepted riichi whether it came with ippatsu, self-drawn or not.
  void count_yaku(std::string_view list) {
    bool menzen_tsumo = false;
    bool ippatsu = false;
    gamelog::for_each_yaku(list, [&](std::int32_t code, std::optional<std::int32_t> han) {
      if (riichi_accepted_) {
        if (code == gamelog::YAKU_MENZEN_TSUMO) {
          menzen_tsumo = true;
        } else if (code == gamelog::YAKU_IPPATSU) {
          ippatsu = true;
        }
      }
      if (code == gamelog::YAKU_HONITSU || code == gamelog::YAKU_CHINITSU) {
        ++c_.one_suit_wins[role_];
      } else if (code == gamelog::YAKU_PINFU) {
        ++c_.pinfu_wins[role_];
      }
      if (han && gamelog::is_dora(code)) {
        c_.win_dora_tiles[role_] += *han;
        if (code == gamelog::YAKU_URA_DORA) c_.riichi_ura_dora_tiles[role_] += *han;
      }
    });
    if (ippatsu) {
      ++(menzen_tsumo ? c_.riichi_ippatsu_tsumo_wins : c_.riichi_ippatsu_ron_wins)[role_];
    }
  }

  // Another player's win off the player's discard.
  void deal_in(std::int64_t points) {
    ++c_.deal_ins[role_];
    c_.deal_in_point_sum[role_] += points;
    if (points >= MANGAN) ++c_.deal_ins_7700_up[role_];
    c_.deal_in_turn_sum[role_] += turn_;
    if (riichi_accepted_) ++c_.riichi_deal_ins[role_];
    if (called_) ++c_.call_deal_ins[role_];
  }

  // A drawn round: abortive, or exhaustive with the player in tenpai or not.
  void drawn_round(std::string_view tag) {
    if (contains(tag, gamelog::ABORTIVE_DRAW_MARK)) {
      ++c_.abortive_draws[role_];
      if (riichi_accepted_) ++c_.riichi_draws[role_];
      return;
    }
    ++c_.exhaustive_draws[role_];
    if (contains(tag, game_.markers.shown_hand_attribute())) {
      ++c_.tenpai_draws[role_];
      if (riichi_accepted_) ++c_.riichi_draws[role_];
    }
    const std::optional<std::int64_t> change = score_change(tag);
    if (!change) return error(ErrorCode::E2_6);
    book(*change, &c_.draw_gains, &c_.draw_losses);
  }

  std::size_t me() const { return static_cast<std::size_t>(game_.player_seat); }

  const gamelog::GameInput& game_;
  const gamelog::PlayerFilter players_;
  GameResult& result_;
  Counters& c_;

  const std::array<Rule, 256> rule_by_letter_ = rules_by_letter(game_.markers.draw_tag()[1]);

  // The state of the current round.
  std::size_t role_ = NON_DEALER;  // DEALER or NON_DEALER: which of a DealerPair counts
  std::int64_t turn_ = 0;          // the player's turn (counters.h)
  bool called_ = false;            // the player has called this round
  bool riichi_accepted_ = false;   // the player's riichi has been accepted this round
};

}  // namespace

GameResult scan_game(const gamelog::GameInput& game, gamelog::PlayerFilter players) {
  GameResult result;
  GameScan(game, players, result).run();
  return result;
}

}  // namespace overall
