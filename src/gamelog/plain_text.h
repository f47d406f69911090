// The quick test that settles nearly every log text before the reader would
// look at its line ends and its encoding.
#pragma once

#include <string_view>

namespace gamelog {

// True when every byte is ASCII and none is a carriage return: a text that
// is valid UTF-8 with single line feeds, to be taken as it is. One pass.
bool is_plain_ascii(std::string_view text);

}  // namespace gamelog
