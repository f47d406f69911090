/*
 * Turns a finished game record into JSON by one forward walk over its fields, with nothing parsed
 * or looked up again. The function at the end writes the game's own fields and hands each round to
 * a helper, which in turn hands each win to another. They all append through one writer, whose
 * single flag decides where commas go, so the order of calls is the order of the text. Brackets
 * and keys are not checked: each key must be followed by exactly one value and each open by its
 * close.
 */
#include "loggen/manifest.h"

#include <array>
#include <string_view>

#include "loggen/number_text.h"

namespace loggen {
namespace {

// Indexed by the numeric value of a call's kind, so the order has to follow the enumerators of
// that type.
constexpr std::array<std::string_view, 6> MELD_NAMES = {"chi",       "pon",        "open_kan",
                                                        "added_kan", "closed_kan", "kita"};

// Writes JSON text, putting the commas between members and array items.
class JsonWriter {
 public:
  explicit JsonWriter(std::string& out) : out_(out) {}

  // The name goes through string(), which puts the comma before it when a member precedes. Setting
  // first_ again keeps the value from getting a comma after the colon: who 1 and fu 30 give
  // "who":1,"fu":30.
  JsonWriter& key(std::string_view name) {
    string(name);
    out_ += ':';
    first_ = true;
    return *this;
  }
  JsonWriter& open(char bracket) {
    separate();
    out_ += bracket;
    first_ = true;
    return *this;
  }
  JsonWriter& close(char bracket) {
    out_ += bracket;
    // The closed container is itself an item of the one around it, so whatever follows needs a
    // comma. This is why one flag serves all depths and no stack is kept, even after an empty
    // container.
    first_ = false;
    return *this;
  }
  JsonWriter& number(long long value) {
    separate();
    append_number(out_, value);
    return *this;
  }
  JsonWriter& decimal(double value, int decimals) {
    separate();
    append_fixed(out_, value, decimals);
    return *this;
  }
  // The texts written here hold no control characters.
  JsonWriter& string(std::string_view text) {
    separate();
    out_ += '"';
    for (const char c : text) {
      // Only quotes and backslashes are escaped; other bytes, such as those of UTF-8 names, pass
      // unchanged.
      if (c == '"' || c == '\\') out_ += '\\';
      out_ += c;
    }
    out_ += '"';
    return *this;
  }
  JsonWriter& boolean(bool value) { return literal(value ? "true" : "false"); }
  JsonWriter& null() { return literal("null"); }
  JsonWriter& optional(const std::optional<int>& value) { return value ? number(*value) : null(); }
  template <typename Range>
  JsonWriter& numbers(const Range& values) {
    // An empty range gives []. Values are cast to whole numbers, so fractions must go through
    // decimal() instead.
    open('[');
    for (const auto& value : values) number(static_cast<long long>(value));
    return close(']');
  }

 private:
  JsonWriter& literal(std::string_view text) {
    separate();
    out_ += text;
    return *this;
  }
  void separate() {
    if (!first_) out_ += ',';
    first_ = false;
  }

  std::string& out_;
  bool first_ = true;
};

void write_win(JsonWriter& json, const Win& win) {
  json.open('{');
  json.key("who").number(win.who).key("from_who").number(win.from_who);
  json.key("fu").number(win.fu).key("points").number(win.points).key("limit").number(win.limit);
  json.key("yaku").open('[');
  // Each yaku becomes its own pair: (1, 1) and (52, 2) give [[1,1],[52,2]].
  for (const auto& [code, han] : win.yaku) json.open('[').number(code).number(han).close(']');
  json.close(']');
  json.key("yakuman").numbers(win.yakuman).key("sc_change").numbers(win.sc_change);
  json.close('}');
}

// The jun fields and riichi_accepted are copied as they stand, so fill_player_view() has to run on
// the round first. A count that was not set is written as null, which keeps the key present.
void write_round(JsonWriter& json, const Round& round) {
  json.open('{');
  json.key("dealer").number(round.dealer);
  json.key("riichi_declared_jun").optional(round.riichi_declared_jun);
  json.key("riichi_accepted").boolean(round.riichi_accepted);
  json.key("first_call_jun").optional(round.first_call_jun);
  json.key("end_jun").number(round.end_jun);
  json.key("calls").open('[');
  for (const Call& call : round.calls) {
    json.open('{').key("who").number(call.who);
    json.key("kind").string(MELD_NAMES[static_cast<std::size_t>(call.kind)]);
    json.key("m").number(call.m).close('}');
  }
  json.close(']').key("wins").open('[');
  for (const Win& win : round.wins) write_win(json, win);
  json.close(']').key("draw");
  // The key is already written, so both branches must supply a value.
  if (round.draw) {
    json.open('{').key("abortive").boolean(round.draw->abortive);
    json.key("type").string(round.draw->type).key("shown").open('[');
    for (const bool shown : round.draw->shown) json.boolean(shown);
    json.close(']').key("sc_change").numbers(round.draw->sc_change).close('}');
  } else {
    json.null();
  }
  json.close('}');
}

}  // namespace

std::string manifest_line(const Game& game) {
  std::string out;
  JsonWriter json(out);
  json.open('{');
  json.key("file_name").string(game.file_name).key("folder").string(game.folder);
  json.key("compressed").boolean(game.compressed).key("whoami").number(game.whoami);
  json.key("type").number(game.type).key("lobby").number(game.lobby);
  json.key("three_player").boolean(game.three_player).key("dan").numbers(game.dan);
  json.key("rate").open('[');
  for (const double rate : game.rate) json.decimal(rate, 2);
  json.close(']').key("final_scores").numbers(game.final_scores).key("final_points").open('[');
  for (const double points : game.final_points) json.decimal(points, 1);
  json.close(']').key("rounds").open('[');
  for (const Round& round : game.rounds) write_round(json, round);
  json.close(']').close('}');
  return out;
}

}  // namespace loggen
