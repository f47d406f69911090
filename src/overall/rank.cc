#include "overall/rank.h"

#include <charconv>

#include "report/format.h"

namespace overall {

const std::array<std::string_view, 21> DAN = {
    "新人", "９級", "８級", "７級", "６級", "５級", "４級", "３級", "２級", "１級", "初段",
    "二段", "三段", "四段", "五段", "六段", "七段", "八段", "九段", "十段", "天鳳",
};

const std::array<std::array<int, 3>, 8> TENHO_RANK = {{
    {90, 45, 0},
    {60, 30, 0},
    {75, 30, 0},
    {50, 20, 0},
    {60, 15, 0},
    {40, 10, 0},
    {30, 15, 0},
    {20, 10, 0},
}};

const std::array<std::array<int, 2>, 8> TENHO_RANK2 = {{
    {135, 0},
    {90, 0},
    {105, 0},
    {70, 0},
    {75, 0},
    {50, 0},
    {45, 0},
    {30, 0},
}};

namespace {

constexpr std::size_t OTHER_LOBBY = 8;

// A value written with two decimals and cut at its point.
struct TwoDecimals {
  std::string integer_part;  // with its "-", if any
  std::string fraction;
  std::int64_t integer() const {
    std::int64_t value = 0;
    std::from_chars(integer_part.data(), integer_part.data() + integer_part.size(), value);
    return value;
  }
};

TwoDecimals two_decimals(double value) {
  const std::string text = report::fixed_text(value, 2);
  const std::size_t point = text.find('.');
  return {text.substr(0, point), text.substr(point + 1)};
}

bool has_title(std::int64_t index) {
  return index >= 0 && index < static_cast<std::int64_t>(DAN.size());
}

// "七段.25": the title of an index of DAN, then the fraction digits.
std::string title_form(std::int64_t index, const TwoDecimals& parts) {
  return std::string(DAN[static_cast<std::size_t>(index)]) + "." + parts.fraction;
}

// "11段.50": a dan number, then the fraction digits.
std::string dan_form(std::string_view dan_number, const TwoDecimals& parts) {
  return std::string(dan_number) + "段." + parts.fraction;
}

}  // namespace

std::string stable_rank_text(const Counters& c, std::int64_t players) {
  const bool four = players == 1;
  // The last place: 4th with four players, 3rd with three.
  const PerRoom& last_by_room = four ? c.sum_cnt_d_4 : c.sum_cnt_d_3;
  const std::int64_t last_total = four ? c.sum_cnt_4 : c.sum_cnt_3;

  std::int64_t other_lobby_games =
      c.sum_cnt_d_1[OTHER_LOBBY] + c.sum_cnt_d_2[OTHER_LOBBY] + c.sum_cnt_d_3[OTHER_LOBBY];
  if (four) other_lobby_games += c.sum_cnt_d_4[OTHER_LOBBY];
  if (c.sum_game_cnt == other_lobby_games) return "---";
  const std::int64_t last_places = last_total - last_by_room[OTHER_LOBBY];
  if (last_places <= 0) return "∞段.00";

  std::int64_t tmp_pt = 0;
  std::int64_t tmp_dan_minus_pt = 0;
  for (std::size_t v = 0; v < OTHER_LOBBY; ++v) {
    std::int64_t games = c.sum_cnt_d_1[v] + c.sum_cnt_d_2[v] + last_by_room[v];
    if (four) {
      tmp_pt += c.sum_cnt_d_1[v] * TENHO_RANK[v][0] + c.sum_cnt_d_2[v] * TENHO_RANK[v][1] +
                c.sum_cnt_d_3[v] * TENHO_RANK[v][2];
      games += c.sum_cnt_d_3[v];
    } else {
      tmp_pt += c.sum_cnt_d_1[v] * TENHO_RANK2[v][0] + c.sum_cnt_d_2[v] * TENHO_RANK2[v][1];
    }
    const bool east_only = v % 2 == 1;
    tmp_pt += last_by_room[v] * (east_only ? TENHO_BASE_MINUS_PT2 : TENHO_BASE_MINUS_PT);
    tmp_dan_minus_pt += (east_only ? TENHO_DAN_MINUS_PT2 : TENHO_DAN_MINUS_PT1) * games;
  }
  const double antei =
      (static_cast<double>(tmp_pt) / static_cast<double>(last_places)) /
      (static_cast<double>(tmp_dan_minus_pt) / static_cast<double>(c.sum_game_cnt));

  // `antei` is a dan number (1 for 初段); 9 more make it an index of DAN.
  const TwoDecimals parts = two_decimals(antei);
  const std::int64_t dan1 = parts.integer() + 9;
  if (antei >= 11.0 || !has_title(dan1)) return dan_form(parts.integer_part, parts);
  return title_form(dan1, parts);
}

std::string opponents_rank_text(const Counters& c, int opponents) {
  const double average = static_cast<double>(c.sum_dan) / static_cast<double>(c.sum_game_cnt) /
                         static_cast<double>(opponents);
  // The log's ranks are indexes of DAN already; a dan number is 9 less.
  const TwoDecimals parts = two_decimals(average);
  const std::int64_t dan1 = parts.integer();
  if (has_title(dan1)) return title_form(dan1, parts);
  return dan_form(report::integer_text(dan1 - 9), parts);
}

}  // namespace overall
