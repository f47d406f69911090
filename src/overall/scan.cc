#include "overall/scan.h"

#include <array>
#include <optional>
#include <string_view>

#include "gamelog/numbers.h"
#include "gamelog/pattern_search.h"
#include "gamelog/patterns.h"
#include "gamelog/records.h"
#include "gamelog/tags.h"
#include "gamelog/yaku_list.h"

namespace overall {
namespace {

using gamelog::contains;
using gamelog::ErrorCode;
using gamelog::Groups;

constexpr std::int64_t SC_REACH = 1000;
constexpr std::int64_t SC_UNIT = 100;
constexpr std::int32_t YAKUMAN_LIMIT = 5;
constexpr std::int64_t DEALER_MANGAN = 11600;
constexpr std::int64_t MANGAN = 7700;  // also the deal-in threshold, for dealer and non-dealer
constexpr std::int32_t NO_CODE = 999;

constexpr std::int32_t YAKU_MENZEN_TSUMO = 0;
constexpr std::int32_t YAKU_IPPATSU = 2;
constexpr std::int32_t YAKU_PINFU = 7;
constexpr std::int32_t YAKU_HONITSU = 34;
constexpr std::int32_t YAKU_CHINITSU = 35;
constexpr std::int32_t YAKU_DORA = 52;
constexpr std::int32_t YAKU_URA_DORA = 53;
constexpr std::int32_t YAKU_AKA_DORA = 54;

// The seats whose values the header reads: all four with the four-player
// filter, else seats 0 to 2.
int header_seats(std::int64_t players) {
  return players == 1 ? 4 : 3;
}

// Converts the groups of the seats that the header reads, and the player's own.
template <typename Value, std::size_t N, typename Convert>
std::optional<std::array<Value, 4>> seat_values(const Groups<N>& groups, int seats, int whoami,
                                                int stride, Convert convert) {
  std::array<Value, 4> values{};
  for (int seat = 0; seat < 4; ++seat) {
    if (seat >= seats && seat != whoami) continue;
    const auto value = convert(groups[static_cast<std::size_t>(stride * seat + stride - 1)]);
    if (!value) return std::nullopt;
    values[static_cast<std::size_t>(seat)] = *value;
  }
  return values;
}

class GameScan {
 public:
  GameScan(const gamelog::GameInput& game, std::int64_t players, GameResult& result)
      : game_(game), players_(players), result_(result), c_(result.counters) {}

  void run() {
    if (!read_header()) return;
    gamelog::for_each_tag(game_.log_text, [this](const gamelog::Tag& tag) { take(tag); });
    result_.counted = true;
  }

 private:
  // A. The ranks, rates and final points of the game; false when the game is skipped.
  bool read_header() {
    const std::string_view text = game_.log_text;
    const int seats = header_seats(players_);
    const int me = game_.whoami;

    Groups<4> dan_groups;
    std::optional<std::array<std::int64_t, 4>> dan;
    if (gamelog::search(gamelog::RE_DAN, text, dan_groups)) {
      dan = seat_values<std::int64_t>(dan_groups, seats, me, 1, gamelog::to_int);
    }
    if (!dan) return skip(ErrorCode::E1_4);

    Groups<4> rate_groups;
    std::optional<std::array<double, 4>> rate;
    if (gamelog::search(gamelog::RE_RATE, text, rate_groups)) {
      rate = seat_values<double>(rate_groups, seats, me, 1, gamelog::to_fraction);
    }
    if (!rate) return skip(ErrorCode::E1_5);

    Groups<8> owari_groups;
    std::optional<std::array<double, 4>> points;
    if (gamelog::search(gamelog::RE_OWARI, text, owari_groups)) {
      points = seat_values<double>(owari_groups, seats, me, 2, gamelog::to_fraction);
    }
    if (!points) return skip(ErrorCode::E1_6);

    // The opponents' sums: the seats of the form, less the player's own.
    std::int64_t dan_sum = 0;
    double rate_sum = 0.0;
    for (int seat = 0; seat < seats; ++seat) {
      dan_sum += (*dan)[seat];
      rate_sum = seat == 0 ? (*rate)[0] : rate_sum + (*rate)[seat];
    }
    c_.sum_dan += dan_sum - (*dan)[me];
    c_.sum_rate += rate_sum - (*rate)[me];

    const double pt = (*points)[me];
    c_.sum_pt += pt;
    int placement = 1;
    for (int seat = 0; seat < seats; ++seat) {
      if ((*points)[seat] > pt) ++placement;
    }
    const std::array<std::int64_t*, 4> totals = {&c_.sum_cnt_1, &c_.sum_cnt_2, &c_.sum_cnt_3,
                                                 &c_.sum_cnt_4};
    const std::array<PerRoom*, 4> per_room = {&c_.sum_cnt_d_1, &c_.sum_cnt_d_2, &c_.sum_cnt_d_3,
                                              &c_.sum_cnt_d_4};
    const std::size_t place = static_cast<std::size_t>(placement <= 3 ? placement - 1 : 3);
    ++*totals[place];
    ++(*per_room[place])[static_cast<std::size_t>(game_.lobby_code)];
    return true;
  }

  bool skip(ErrorCode code) {
    result_.errors.push_back(code);
    return false;
  }
  void error(ErrorCode code) { result_.errors.push_back(code); }

  // B. The rules in their order; the first whose marker the tag holds applies.
  void take(const gamelog::Tag& tag) {
    if (tag.single_element) {
      // Most tags are draws and discards. Counting the player's draws without
      // a branch, and branching only for the few other tags, keeps the
      // processor's guesses right.
      const Rule rule = rule_by_letter_[static_cast<unsigned char>(tag.text[1])];
      jun_ += rule == Rule::tile_draw ? 1 : 0;
      if (rule <= Rule::tile_draw) return;
      return apply(confirmed(rule, tag.text), tag);
    }
    apply(rule_of_elements(tag.text), tag);
  }

  // none and tile_draw first: take() tells them apart from the rest by order.
  enum class Rule { none, tile_draw, round_start, call, riichi, win, drawn_round, riichi_or_draw };

  void apply(Rule rule, const gamelog::Tag& tag) {
    switch (rule) {
      case Rule::round_start:
        return round_start(tag.text);
      case Rule::tile_draw:
        ++jun_;
        return;
      case Rule::call:
        return call(tag.text);
      case Rule::riichi:
        return riichi(tag.text);
      case Rule::win:
        // Only a win that ran to its end goes on to the drawn-round rule.
        if (win(tag.text) && tag.has_element(gamelog::RE_RYUUKYOKU)) drawn_round(tag.text);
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
        return Tag::begins_with(text, gamelog::RE_INIT) ? candidate : Rule::none;
      case Rule::win:
        return Tag::begins_with(text, gamelog::RE_AGARI) ? candidate : Rule::none;
      case Rule::riichi_or_draw:
        if (Tag::begins_with(text, gamelog::RE_REACH)) return Rule::riichi;
        return Tag::begins_with(text, gamelog::RE_RYUUKYOKU) ? Rule::drawn_round : Rule::none;
      default:
        return candidate;  // "<N" and the draw letter are the whole marker
    }
  }

  // A tag of several elements: every marker is searched, in the rules' order.
  Rule rule_of_elements(std::string_view text) const {
    if (contains(text, gamelog::RE_INIT)) return Rule::round_start;
    if (contains(text, game_.markers.tsumo_text())) return Rule::tile_draw;
    if (contains(text, gamelog::RE_N)) return Rule::call;
    if (contains(text, gamelog::RE_REACH)) return Rule::riichi;
    if (contains(text, gamelog::RE_AGARI)) return Rule::win;
    if (contains(text, gamelog::RE_RYUUKYOKU)) return Rule::drawn_round;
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

  // B1.
  void round_start(std::string_view tag) {
    ++c_.sum_init_cnt;
    n_flg_ = false;
    r_flg_ = false;
    oya_ = contains(tag, gamelog::RE_OYA[me()]) ? 0 : 1;
    jun_ = 0;
    ++c_.sum_init[oya_];
  }

  // B3.
  void call(std::string_view tag) {
    if (!contains(tag, gamelog::RE_WHO[me()])) return;
    Groups<1> m;
    if (!gamelog::search(gamelog::RE_M, tag, m)) return;
    const std::optional<std::int32_t> m_bit = gamelog::to_int(m[0]);
    if (!m_bit) return;
    bool counted = false;
    if ((*m_bit & gamelog::N_CHI) != 0 || (*m_bit & gamelog::N_PON) != 0) {
      counted = true;
    } else if ((*m_bit & gamelog::N_KAKAN) != 0 || (*m_bit & gamelog::N_KITA) != 0) {
      counted = false;
    } else {
      counted = (*m_bit & 3) != 0;  // a kan taken from another player
    }
    if (!counted) return;
    ++jun_;
    if (!n_flg_) {
      n_flg_ = true;
      ++c_.sum_n_cnt[oya_];
      c_.sum_n_jun[oya_] += jun_;
    }
  }

  // B4.
  void riichi(std::string_view tag) {
    if (!contains(tag, gamelog::RE_WHO[me()])) return;
    if (contains(tag, gamelog::RE_STEP1)) {
      ++c_.sum_r_cnt[oya_];
      c_.sum_r_jun[oya_] += jun_;
    } else if (contains(tag, gamelog::RE_STEP2)) {
      r_flg_ = true;
      c_.sum_minus[oya_] -= SC_REACH;
      c_.sum_r_minus[oya_] -= SC_REACH;
    }
  }

  // The player's score change at a win or exhaustive draw, or nothing
  // when the tag has no usable sc attribute.
  std::optional<std::int64_t> score_change(std::string_view tag) const {
    Groups<8> sc;
    if (!gamelog::search(gamelog::RE_SC, tag, sc)) return std::nullopt;
    const std::optional<std::int32_t> change = gamelog::to_int(sc[2 * me() + 1]);
    if (!change) return std::nullopt;
    return std::int64_t{*change} * SC_UNIT;
  }

  // Books a score change into the totals and, while their flags hold, the
  // riichi and call totals; `draw_total` is the draw's own total, if any.
  void book(std::int64_t res, DealerPair* draw_plus, DealerPair* draw_minus) {
    if (res > 0) {
      c_.sum_plus[oya_] += res;
      if (draw_plus != nullptr) (*draw_plus)[oya_] += res;
      if (r_flg_) c_.sum_r_plus[oya_] += res;
      if (n_flg_) c_.sum_n_plus[oya_] += res;
    } else if (res < 0) {
      c_.sum_minus[oya_] += res;
      if (draw_minus != nullptr) (*draw_minus)[oya_] += res;
      if (r_flg_) c_.sum_r_minus[oya_] += res;
      if (n_flg_) c_.sum_n_minus[oya_] += res;
    }
  }

  bool passes_mangan(std::int64_t ten2) const {
    return oya_ == 0 ? ten2 >= DEALER_MANGAN : ten2 >= MANGAN;
  }

  // B5. True when the rule ran to its end.
  bool win(std::string_view tag) {
    const std::optional<std::int64_t> res = score_change(tag);
    if (!res) return skip(ErrorCode::E2_1);
    book(*res, nullptr, nullptr);

    const std::optional<int> who = gamelog::first_seat_in(tag, gamelog::WHO_ATTRIBUTE);
    if (!who) return skip(ErrorCode::E2_2);
    const std::optional<int> fromwho = gamelog::first_seat_in(tag, gamelog::FROMWHO_ATTRIBUTE);
    if (!fromwho) return skip(ErrorCode::E2_3);

    if (*who != game_.whoami && *fromwho != game_.whoami) {
      ++(*who == *fromwho ? c_.sum_tsumorare : c_.sum_yokoidou)[oya_];
      return false;
    }

    Groups<3> ten;
    std::optional<std::int32_t> ten2;
    std::optional<std::int32_t> ten3;
    if (gamelog::search(gamelog::RE_TEN, tag, ten)) {
      ten2 = gamelog::to_int(ten[1]);
      ten3 = gamelog::to_int(ten[2]);
    }
    if (!ten2 || !ten3) return skip(ErrorCode::E2_4);

    if (*who == game_.whoami) return own_win(tag, *ten2, *ten3, *who == *fromwho);
    deal_in(*ten2);
    return true;
  }

  // B5.6.
  bool own_win(std::string_view tag, std::int64_t ten2, std::int32_t ten3, bool tsumo) {
    if (ten3 != YAKUMAN_LIMIT) {
      Groups<1> yaku;
      if (!gamelog::search(gamelog::RE_YAKU, tag, yaku) || !gamelog::is_valid_list(yaku[0])) {
        return skip(ErrorCode::E2_5);
      }
      walk_yaku_list(yaku[0]);
    }
    const bool mangan = passes_mangan(ten2);
    ++c_.sum_agari[oya_];
    c_.sum_agari_soten[oya_] += ten2;
    if (mangan) ++c_.sum_agari_man[oya_];
    c_.sum_agari_jun[oya_] += jun_;
    if (r_flg_) {
      ++c_.sum_r_agari[oya_];
      // The deposit booked at the riichi comes back with the win.
      c_.sum_minus[oya_] += SC_REACH;
      c_.sum_r_minus[oya_] += SC_REACH;
      c_.sum_plus[oya_] -= SC_REACH;
      c_.sum_r_plus[oya_] -= SC_REACH;
      c_.sum_r_soten[oya_] += ten2;
      c_.sum_r_agari_jun[oya_] += jun_;
      if (mangan) ++c_.sum_r_man[oya_];
      ++(tsumo ? c_.sum_r_tsumo : c_.sum_r_deagari)[oya_];
    }
    if (n_flg_) {
      ++c_.sum_n_agari[oya_];
      c_.sum_n_soten[oya_] += ten2;
      if (mangan) ++c_.sum_n_man[oya_];
      c_.sum_n_agari_jun[oya_] += jun_;
    }
    return true;
  }

  // B5.6.1: pieces in pairs of yaku code and han (or number of dora).
  void walk_yaku_list(std::string_view list) {
    bool t_flg = false;
    bool i_flg = false;
    std::int32_t yaku_code = NO_CODE;
    gamelog::for_each_list_item(list, [&](std::size_t number, std::int32_t piece) {
      if (number % 2 == 1) {
        yaku_code = piece;
        if (r_flg_) {
          if (yaku_code == YAKU_MENZEN_TSUMO) {
            t_flg = true;
          } else if (yaku_code == YAKU_IPPATSU) {
            i_flg = true;
          }
        }
        if (yaku_code == YAKU_HONITSU || yaku_code == YAKU_CHINITSU) {
          ++c_.sum_agari_color[oya_];
        } else if (yaku_code == YAKU_PINFU) {
          ++c_.sum_agari_pinfu[oya_];
        }
      } else if (yaku_code == YAKU_DORA || yaku_code == YAKU_URA_DORA ||
                 yaku_code == YAKU_AKA_DORA) {
        c_.sum_agari_dora[oya_] += piece;
        if (yaku_code == YAKU_URA_DORA) c_.sum_r_ura[oya_] += piece;
      }
    });
    if (i_flg) ++(t_flg ? c_.sum_r_i_tsumo : c_.sum_r_i_deagari)[oya_];
  }

  // B5.7.
  void deal_in(std::int64_t ten2) {
    ++c_.sum_houju[oya_];
    c_.sum_houju_soten[oya_] += ten2;
    if (ten2 >= MANGAN) ++c_.sum_houju_man[oya_];
    c_.sum_houju_jun[oya_] += jun_;
    if (r_flg_) ++c_.sum_r_houju[oya_];
    if (n_flg_) ++c_.sum_n_houju[oya_];
  }

  // B6.
  void drawn_round(std::string_view tag) {
    if (contains(tag, gamelog::ABORTIVE_DRAW_MARK)) {
      ++c_.sum_end_sp[oya_];
      if (r_flg_) ++c_.sum_r_end[oya_];
      return;
    }
    ++c_.sum_end[oya_];
    if (contains(tag, game_.markers.hai_text())) {
      ++c_.sum_end_tenpai[oya_];
      if (r_flg_) ++c_.sum_r_end[oya_];
    }
    const std::optional<std::int64_t> res = score_change(tag);
    if (!res) return error(ErrorCode::E2_6);
    book(*res, &c_.sum_end_plus, &c_.sum_end_minus);
  }

  std::size_t me() const { return static_cast<std::size_t>(game_.whoami); }

  const gamelog::GameInput& game_;
  const std::int64_t players_;
  GameResult& result_;
  Counters& c_;

  const std::array<Rule, 256> rule_by_letter_ = rules_by_letter(game_.markers.tsumo_text()[1]);

  // The round state.
  std::size_t oya_ = 1;
  std::int64_t jun_ = 0;
  bool n_flg_ = false;
  bool r_flg_ = false;
};

}  // namespace

GameResult scan_game(const gamelog::GameInput& game, std::int64_t players) {
  GameResult result;
  GameScan(game, players, result).run();
  return result;
}

}  // namespace overall
