// Reading generated logs back the way the statistics read them: cut into tags, attributes
// looked up by name. Plus a sample of games shared by the test files.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "loggen/loggen.h"

namespace loggen_test {

// Every "<...../>" of the text, in order: the statistics' tag pattern <.+?/>.
std::vector<std::string_view> tags_of(std::string_view text);
// "INIT", "T", "AGARI", ...: the letters after "<".
std::string_view tag_name(std::string_view tag);
// The value of ` name="..."` in the tag.
std::optional<std::string_view> attribute(std::string_view tag, std::string_view name);
// A comma-separated attribute as numbers; empty when the attribute is missing.
std::vector<long long> numbers(std::string_view tag, std::string_view name);
std::vector<double> decimals(std::string_view tag, std::string_view name);

// A game and its text.
struct Sample {
  loggen::Game game;
  std::string text;
};
// 300 games of a fixed seed with the default mix, the player's career carried through them as
// generate() carries it, made once.
const std::vector<Sample>& sample_games();

std::string read_file(const std::string& path);
// The text inside gzip data, or nullopt when the data does not inflate.
std::optional<std::string> gunzip(const std::string& bytes);

}  // namespace loggen_test
