/*
 * Turns seeds, indexes and random draws into the text that labels a generated game: player names,
 * the shuffle seed text, the log's file name and its folder. The functions share no state beyond
 * constant tables, so the same arguments, and for a random name the same generator state, give the
 * same text. The file name joins a date, found by calendar arithmetic from the game index, with
 * numbers written at fixed widths.
 */
#include "loggen/identity.h"

#include <array>

#include "loggen/random.h"

namespace loggen {
namespace {

constexpr std::array<std::string_view, 30> NAME_STEMS = {
    "ひよこ", "タヌキ", "雀士",   "白猫",     "あかり",  "ゆうき", "風花",   "ケンタ",
    "みかん", "すずめ", "黒豆",   "しろくま", "ポン太",  "桜",     "リーチ", "Mahjong",
    "Kuro",   "Nao",    "taro",   "ASAPIN",   "tsubame", "Mochi",  "ぬこ",   "ドラ",
    "一索",   "東風",   "まるこ", "はなび",   "りんご",  "ゴロー"};
constexpr std::array<std::string_view, 15> NAME_ENDINGS = {"",   "",      "",     "さん", "ちゃん",
                                                           "丸", "太郎",  "7",    "99",   "X",
                                                           "改", "@東京", "です", "_jp",  "2号"};

// Takes the place where make_game() passes the game index to mix_seed(), so the own name depends
// on the run's seed alone.
constexpr std::uint64_t OWN_NAME_SALT = 0x6f776e2d6e616d65ULL;
constexpr std::size_t SHUFFLE_SEED_BYTES = 2496;
constexpr std::string_view SHUFFLE_PREFIX = "mt19937ar-sha512-n288-base64,";
constexpr std::string_view BASE64 =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view HEX = "0123456789abcdef";
constexpr std::string_view UPPER_HEX = "0123456789ABCDEF";

struct CivilDate {
  int year, month, day;
};

// Days since 1970-01-01 to a date of the proleptic Gregorian calendar.
CivilDate civil_from_days(long days) {
  // Moves day 0 to 0000-03-01, which puts a leap day at the end of the counted year.
  days += 719468;
  const long era = (days >= 0 ? days : days - 146096) / 146097;
  const long day_of_era = days - era * 146097;
  const long year_of_era =
      (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
  const long day_of_year = day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
  // Months count from March as 0. Day 18628 gives day_of_year 306 and month_index 10, hence
  // January 1, and the counted year 2020 becomes 2021.
  const long month_index = (5 * day_of_year + 2) / 153;
  const int day = static_cast<int>(day_of_year - (153 * month_index + 2) / 5 + 1);
  const int month = static_cast<int>(month_index < 10 ? month_index + 3 : month_index - 9);
  const int year = static_cast<int>(year_of_era + era * 400 + (month <= 2 ? 1 : 0));
  return {year, month, day};
}

constexpr long DAYS_TO_FIRST_YEAR = 18628;  // 1970-01-01 to 2021-01-01

void append_digits(std::string& out, long value, int width) {
  std::string digits(static_cast<std::size_t>(width), '0');
  // Fills from the right and leaves zeros in front: 7 at width 2 is "07". A value too long for the
  // width loses its leading digits.
  for (int i = width - 1; i >= 0 && value > 0; --i, value /= 10) {
    digits[static_cast<std::size_t>(i)] = static_cast<char>('0' + value % 10);
  }
  out += digits;
}

void append_hex(std::string& out, std::uint32_t value, int width) {
  for (int shift = 4 * (width - 1); shift >= 0; shift -= 4) out += HEX[(value >> shift) & 0xf];
}

}  // namespace

std::string random_player_name(Rng& rng) {
  std::string name(rng.pick(std::span<const std::string_view>(NAME_STEMS)));
  name += rng.pick(std::span<const std::string_view>(NAME_ENDINGS));
  return name;
}

std::string own_player_name(std::uint64_t seed) {
  Rng rng(mix_seed(seed, OWN_NAME_SALT));
  return random_player_name(rng);
}

std::string percent_encode(std::string_view utf8) {
  std::string encoded;
  encoded.reserve(utf8.size() * 3);
  for (const char c : utf8) {
    // Plain char may be signed; without the cast a UTF-8 byte such as 0xE3 could give a negative
    // table index.
    const auto byte = static_cast<unsigned char>(c);
    encoded += '%';
    encoded += UPPER_HEX[byte >> 4];
    encoded += UPPER_HEX[byte & 0xf];
  }
  return encoded;
}

std::string shuffle_seed_text(std::uint64_t seed) {
  Rng rng(seed);
  std::string text(SHUFFLE_PREFIX);
  text.reserve(SHUFFLE_PREFIX.size() + SHUFFLE_SEED_BYTES / 3 * 4);
  // Three random bytes make four base64 digits; 2496 bytes need no padding.
  for (std::size_t i = 0; i < SHUFFLE_SEED_BYTES; i += 3) {
    // Keeps the top 24 of the 64 bits, which the loop cuts into four 6-bit indexes, highest first.
    const std::uint64_t bits = rng.next() >> 40;
    for (int shift = 18; shift >= 0; shift -= 6) text += BASE64[(bits >> shift) & 0x3f];
  }
  return text;
}

std::string log_file_name(std::size_t index, int type, int lobby, std::uint32_t id, int seat) {
  const long hours = static_cast<long>(index);
  // Index 25 is one day and one hour on, so its name starts with 2021010201.
  const CivilDate date = civil_from_days(DAYS_TO_FIRST_YEAR + hours / 24);
  std::string name;
  append_digits(name, date.year, 4);
  append_digits(name, date.month, 2);
  append_digits(name, date.day, 2);
  append_digits(name, hours % 24, 2);
  name += "gm-";
  append_hex(name, static_cast<std::uint32_t>(type), 4);
  name += '-';
  append_hex(name, static_cast<std::uint32_t>(lobby), 4);
  name += '-';
  append_hex(name, id, 8);
  name += "&tw=";
  name += static_cast<char>('0' + seat);
  name += ".mjlog";
  return name;
}

std::string nested_folder(int depth) {
  std::string folder;
  for (int level = 1; level <= depth; ++level) {
    if (!folder.empty()) folder += '/';
    folder += "sub";
    append_digits(folder, level, level < 10 ? 1 : 2);
  }
  return folder;
}

}  // namespace loggen
