// The player's side of a round as the statistics count it.
#pragma once

#include "loggen/loggen.h"

namespace loggen {

// Fills the turn counts of `round` for the seat `whoami`: at the riichi declaration, at the
// first chi, pon or open kan, and at the round's end, plus whether the riichi was accepted.
void fill_player_view(Round& round, int whoami);

}  // namespace loggen
