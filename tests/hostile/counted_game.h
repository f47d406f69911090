// The smallest game log that the overall statistics count, for the hostile
// tests that need a file to be counted beside the ones that must not be.
#pragma once

#include <string_view>

namespace hostile_test {

inline constexpr std::string_view GAME =
    R"(<mjloggm ver="2.3"><GO type="169" lobby="0"/>)"
    R"(<UN dan="10,11,12,13" rate="1500.00,1600.00,1700.00,1800.00"/><INIT oya="0"/>)"
    R"(<AGARI ten="30,1000,0" yaku="1,1" who="0" fromWho="0" sc="250,10,250,-4,250,-3,250,-3")"
    R"( owari="260,10.0,246,-5.0,247,-2.0,247,-3.0" /></mjloggm>)";

}  // namespace hostile_test
