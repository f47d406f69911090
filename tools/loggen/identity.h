// What a game log says about its players and itself: names, the shuffle seed text, and the
// client's file name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace loggen {

class Rng;

std::string random_player_name(Rng& rng);
// The player's own name: the same in every game of one seed.
std::string own_player_name(std::uint64_t seed);

// Every byte as %XX, as the UN tag writes names.
std::string percent_encode(std::string_view utf8);

// "mt19937ar-sha512-n288-base64," and 2496 random bytes in base64, as the SHUFFLE tag holds.
std::string shuffle_seed_text(std::uint64_t seed);

// YYYYMMDDHHgm-TTTT-LLLL-IIIIIIII&tw=N.mjlog: an hour per game index from 2021-01-01 00h, so
// later games sort after earlier ones (while the year has four digits, some 70 million
// games); the type and lobby in hex, a random id, the seat.
std::string log_file_name(std::size_t index, int type, int lobby, std::uint32_t id, int seat);

// "" for depth 0, else "sub1/sub2/..." down to `depth`.
std::string nested_folder(int depth);

}  // namespace loggen
