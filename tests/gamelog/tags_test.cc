#include "gamelog/tags.h"

#include <gtest/gtest.h>
#include <re2/re2.h>

#include <random>
#include <string>
#include <vector>

namespace {

std::vector<std::string> scan_tags(std::string_view text) {
  std::vector<std::string> tags;
  gamelog::for_each_tag(text, [&](const gamelog::Tag& tag) {
    // A one-element tag holds no "<" but its first.
    EXPECT_EQ(tag.single_element, tag.text.find('<', 1) == std::string_view::npos);
    tags.emplace_back(tag.text);
  });
  return tags;
}

std::vector<std::string> regex_tags(const std::string& text) {
  static const RE2 TAG("(<.+?/>)");
  std::vector<std::string> tags;
  re2::StringPiece input(text);
  std::string tag;
  while (RE2::FindAndConsume(&input, TAG, &tag)) tags.push_back(tag);
  return tags;
}

TEST(TagScanner, MatchesThePatternOnRandomTexts) {
  // Texts built from the characters that decide where a tag begins and ends.
  constexpr char ALPHABET[] = {'<', '/', '>', '\n', 'a', 'N', ' ', '"'};
  std::mt19937 random(20261216);
  for (int round = 0; round < 200000; ++round) {
    std::string text(random() % 24, ' ');
    for (char& c : text) c = ALPHABET[random() % sizeof ALPHABET];
    ASSERT_EQ(scan_tags(text), regex_tags(text)) << "text: " << text;
  }
}

TEST(TagScanner, MatchesThePatternOnLongRandomTexts) {
  // Longer texts, fewer delimiters: tags and gaps that cross the scanner's
  // 64-character blocks.
  constexpr char ALPHABET[] = {'<', '/', '>', '\n', 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'};
  std::mt19937 random(1216);
  for (int round = 0; round < 20000; ++round) {
    std::string text(random() % 400, ' ');
    for (char& c : text) c = ALPHABET[random() % (random() % 2 == 0 ? 4 : sizeof ALPHABET)];
    ASSERT_EQ(scan_tags(text), regex_tags(text)) << "text: " << text;
  }
}

TEST(TagScanner, CutsALogTextAsTheClientWritesIt) {
  const std::string text =
      "<mjloggm ver=\"2.3\"><SHUFFLE seed=\"x\" ref=\"\"/><GO type=\"169\" lobby=\"0\"/>"
      "<N who=\"1\" m=\"72\" /><T12/></mjloggm>";
  EXPECT_EQ(scan_tags(text), (std::vector<std::string>{
                                 // The root element has no "/>" of its own: it joins the first tag.
                                 "<mjloggm ver=\"2.3\"><SHUFFLE seed=\"x\" ref=\"\"/>",
                                 "<GO type=\"169\" lobby=\"0\"/>",
                                 "<N who=\"1\" m=\"72\" />",
                                 "<T12/>",
                             }));
}

TEST(TagScanner, NoTagSpansALineEnd) {
  EXPECT_EQ(scan_tags("<A\nb/><C/>"), (std::vector<std::string>{"<C/>"}));
  EXPECT_EQ(scan_tags("<\n<x/>"), (std::vector<std::string>{"<x/>"}));
  EXPECT_TRUE(scan_tags("</>").empty());  // "<" needs one character before "/>"
  EXPECT_EQ(scan_tags("<//>"), (std::vector<std::string>{"<//>"}));
}

TEST(TagScanner, LongTextsWithoutAnEndStayLinear) {
  // A million "<" and many lines without "/>": quadratic scanning would not finish.
  EXPECT_TRUE(scan_tags(std::string(1'000'000, '<')).empty());
  std::string lines;
  for (int i = 0; i < 200000; ++i) lines += "<a\n";
  lines += "<b/>";
  EXPECT_EQ(scan_tags(lines), (std::vector<std::string>{"<b/>"}));
  EXPECT_TRUE(scan_tags(std::string(50'000'000, 'x') + "<").empty());
}

}  // namespace
