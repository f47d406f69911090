/*
 * Cuts log text into tags, reads attributes and number lists out of them, builds the shared sample
 * of games, and reads and inflates files. The tag and attribute functions return views into the
 * caller's text, which must outlive them, while the number lists are copies.
 */
#include "loggen_test_support.h"

#include <libdeflate.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

namespace loggen_test {

std::vector<std::string_view> tags_of(std::string_view text) {
  std::vector<std::string_view> tags;
  std::size_t from = 0;
  while (true) {
    const std::size_t open = text.find('<', from);
    if (open == std::string_view::npos) break;
    // Starting two past '<' demands at least one character before "/>". An opening tag with a
    // plain '>' runs on, so "<a><b/>" comes back as one tag.
    const std::size_t close = text.find("/>", open + 2);
    if (close == std::string_view::npos) break;
    tags.push_back(text.substr(open, close + 2 - open));
    from = close + 2;
  }
  return tags;
}

std::string_view tag_name(std::string_view tag) {
  // Skips the '<', so the tag must not be empty. A digit ends the name: "<T52/>" gives "T".
  std::size_t end = 1;
  while (end < tag.size() &&
         ((tag[end] >= 'A' && tag[end] <= 'Z') || (tag[end] >= 'a' && tag[end] <= 'z'))) {
    ++end;
  }
  return tag.substr(1, end - 1);
}

std::optional<std::string_view> attribute(std::string_view tag, std::string_view name) {
  // The leading space keeps a name from matching the tail of a longer one.
  std::string key(" ");
  key.append(name).append("=\"");
  const std::size_t at = tag.find(key);
  if (at == std::string_view::npos) return std::nullopt;
  const std::size_t begin = at + key.size();
  // Without a closing quote, substr clamps the length to the rest of the tag.
  return tag.substr(begin, tag.find('"', begin) - begin);
}

template <typename Number>
std::vector<Number> parse_list(std::string_view tag, std::string_view name) {
  std::vector<Number> values;
  const auto text = attribute(tag, name);
  if (!text) return values;
  const char* at = text->data();
  const char* const end = at + text->size();
  while (at < end) {
    Number value{};
    // Where no number starts, from_chars stays put and the value remains 0; the step below then
    // keeps the loop moving, so "1,,2" gives 1, 0, 2.
    at = std::from_chars(at, end, value).ptr;
    values.push_back(value);
    if (at < end) ++at;  // the comma
  }
  return values;
}

std::vector<long long> numbers(std::string_view tag, std::string_view name) {
  return parse_list<long long>(tag, name);
}

std::vector<double> decimals(std::string_view tag, std::string_view name) {
  return parse_list<double>(tag, name);
}

const std::vector<Sample>& sample_games() {
  static const std::vector<Sample> samples = [] {
    loggen::Options options;
    options.seed = 20240601;
    std::vector<Sample> made;
    loggen::Career career;
    for (std::size_t index = 0; index < 300; ++index) {
      // Each game depends on the career left by the ones before it, so the order of the loop
      // matters.
      loggen::Game game = loggen::make_game(options, index, career);
      career = loggen::career_after(career, game);
      std::string text = loggen::render_log(game);
      made.push_back({std::move(game), std::move(text)});
    }
    return made;
  }();
  return samples;
}

std::string read_file(const std::string& path) {
  // Binary mode keeps compressed bytes unchanged. A file that cannot be opened reads as an empty
  // string.
  std::ifstream file(std::filesystem::path(path), std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::optional<std::string> gunzip(const std::string& bytes) {
  struct Free {
    void operator()(libdeflate_decompressor* d) const { libdeflate_free_decompressor(d); }
  };
  const std::unique_ptr<libdeflate_decompressor, Free> decompressor(
      libdeflate_alloc_decompressor());
  // Text longer than these 1,048,576 bytes does not fit, and the result is then nullopt.
  std::string text(1 << 20, '\0');
  std::size_t size = 0;
  const auto result = libdeflate_gzip_decompress(decompressor.get(), bytes.data(), bytes.size(),
                                                 text.data(), text.size(), &size);
  if (result != LIBDEFLATE_SUCCESS) return std::nullopt;
  text.resize(size);
  return text;
}

}  // namespace loggen_test
