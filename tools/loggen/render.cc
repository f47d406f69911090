// render_log(): the log text of a game record, one line of elements as the client saves it.
#include "loggen/identity.h"
#include "loggen/loggen.h"
#include "loggen/number_text.h"
#include "loggen/scoring.h"
#include "loggen/tag_names.h"

namespace loggen {
namespace {

// Only a starting capacity that saves reallocations; a longer text still grows the string.
constexpr std::size_t TYPICAL_TEXT_SIZE = 24 * 1024;

// Appends to a string owned by the caller, which must outlive the writer. Nothing is escaped here,
// so text that may hold quotes or markup has to be encoded before it is passed in, as the player
// names are.
class LogWriter {
 public:
  explicit LogWriter(std::string& out) : out_(out) {}

  LogWriter& text(std::string_view s) {
    out_ += s;
    return *this;
  }
  LogWriter& number(long long value) {
    append_number(out_, value);
    return *this;
  }
  LogWriter& fixed(double value, int decimals) {
    append_fixed(out_, value, decimals);
    return *this;
  }
  // An empty range writes nothing. Values are cast to whole numbers, which is why rates and final
  // points are written with fixed() in loops of their own.
  template <typename Range>
  LogWriter& list(const Range& values) {
    bool first = true;
    for (const auto& value : values) {
      if (!first) out_ += ',';
      number(static_cast<long long>(value));
      first = false;
    }
    return *this;
  }
  // Leaves the value's quote open; the caller must write the closing one after the value.
  LogWriter& attribute(std::string_view name) { return text(" ").text(name).text("=\""); }

 private:
  std::string& out_;
};

void write_header(LogWriter& w, const Game& game) {
  w.text("<mjloggm ver=\"2.3\"><SHUFFLE seed=\"")
      .text(shuffle_seed_text(game.shuffle_seed))
      .text("\" ref=\"\"/><GO type=\"")
      .number(game.type)
      .text("\" lobby=\"")
      .number(game.lobby)
      .text("\"/><UN");
  // All four names are written, whatever the number of players.
  for (int seat = 0; seat < 4; ++seat) {
    w.text(" n")
        .number(seat)
        .text("=\"")
        .text(percent_encode(game.names[static_cast<std::size_t>(seat)]))
        .text("\"");
  }
  w.attribute("dan").list(game.dan).text("\"");
  w.attribute("rate");
  for (std::size_t seat = 0; seat < game.rate.size(); ++seat) {
    if (seat > 0) w.text(",");
    w.fixed(game.rate[seat], 2);
  }
  w.text("\"").attribute("sx");
  for (std::size_t seat = 0; seat < game.sexes.size(); ++seat) {
    if (seat > 0) w.text(",");
    // A sex is a lone character without a terminator, so the view is given its length of 1.
    w.text(std::string_view(&game.sexes[seat], 1));
  }
  w.text("\"/><TAIKYOKU oya=\"0\"/>");
}

// The seed attribute packs six numbers in a fixed order: round 4, honba 1, no sticks, dice 2 and 5
// and indicator 77 give "4,1,0,2,5,77".
void write_init(LogWriter& w, const Round& round) {
  w.text("<INIT seed=\"")
      .list(std::array<int, 6>{round.round_number, round.honba, round.sticks, round.dice[0],
                               round.dice[1], round.dora_indicator})
      .text("\" ten=\"")
      .list(round.scores)
      .text("\" oya=\"")
      .number(round.dealer)
      .text("\"");
  for (int seat = 0; seat < 4; ++seat) {
    const auto& dealt = round.dealt[static_cast<std::size_t>(seat)];
    // A seat that was dealt nothing gets no hai attribute at all, not an empty one.
    if (dealt.empty()) continue;
    w.text(" hai").number(seat).text("=\"").list(dealt).text("\"");
  }
  w.text("/>");
}

// Writes the events in their stored order. For calls the event's value is an index into
// round.calls, so that list must keep the order the events refer to; for draws, discards and dora
// it is the tile itself.
void write_events(LogWriter& w, const Game& game, const Round& round) {
  std::array<int, 4> scores = round.scores;  // riichi deposits come off as they are paid
  for (const Event& event : round.events) {
    w.text("<").text(tag_name(event));
    switch (event.kind) {
      case EventKind::draw:
      case EventKind::discard:
        // The tile number follows the tag name directly and becomes part of it, so a name T with
        // tile 52 gives <T52/>.
        w.number(event.value).text("/>");
        break;
      case EventKind::call:
        w.text(" who=\"").number(event.seat).text("\" m=\"");
        w.number(round.calls[event.value].m).text("\" />");
        break;
      case EventKind::dora:
        w.text(" hai=\"").number(event.value).text("\" />");
        break;
      case EventKind::riichi_declared:
        w.text(" who=\"").number(event.seat).text("\" step=\"1\"/>");
        break;
      case EventKind::riichi_accepted:
        // Taken off before the list is written, so the ten attribute shows the scores after the
        // payment. The change stays in the local copy and adds up over several riichi in the
        // round.
        scores[event.seat] -= RIICHI_DEPOSIT;
        w.text(" who=\"").number(event.seat).text("\" ten=\"").list(scores);
        w.text("\" step=\"2\"/>");
        break;
      case EventKind::disconnect:
        w.text(" who=\"").number(event.seat).text("\" />");
        break;
      case EventKind::reconnect:
        w.text(" n").number(event.seat).text("=\"");
        // A returning player's tag carries that one name, encoded as in the header.
        w.text(percent_encode(game.names[event.seat])).text("\" />");
        break;
    }
  }
}

// Alternates each seat's score with its change: scores 250 and 240 with changes 10 and -10 begin
// "250,10,240,-10".
void write_sc(LogWriter& w, const std::array<int, 4>& before, const std::array<int, 4>& change) {
  w.attribute("sc");
  for (std::size_t seat = 0; seat < before.size(); ++seat) {
    if (seat > 0) w.text(",");
    w.number(before[seat]).text(",").number(change[seat]);
  }
  w.text("\"");
}

// Writes an attribute and not a tag, so it has to be called while the last win or draw tag is
// still open. Each seat gives its score and then its points with one decimal, such as 320,42.0.
void write_owari(LogWriter& w, const Game& game) {
  w.attribute("owari");
  for (std::size_t seat = 0; seat < game.final_scores.size(); ++seat) {
    if (seat > 0) w.text(",");
    w.number(game.final_scores[seat]).text(",").fixed(game.final_points[seat], 1);
  }
  w.text("\"");
}

// Leaves the tag open so that the final result can still be added; write_round_end() closes it.
void write_win(LogWriter& w, const Win& win) {
  w.text("<AGARI ba=\"").number(win.honba).text(",").number(win.sticks).text("\"");
  w.attribute("hai").list(win.hand).text("\"");
  // Melds, like the ura indicators below, are left out entirely when there are none.
  if (!win.melds.empty()) w.attribute("m").list(win.melds).text("\"");
  w.attribute("machi").number(win.winning_tile).text("\"");
  w.attribute("ten").number(win.fu).text(",").number(win.points).text(",").number(win.limit);
  w.text("\"");
  // A win carries either yaku or yakuman, never both: one yakuman entry is enough to drop the yaku
  // list. The manifest, by contrast, writes both lists.
  if (win.yakuman.empty()) {
    w.attribute("yaku");
    for (std::size_t i = 0; i < win.yaku.size(); ++i) {
      if (i > 0) w.text(",");
      // Code and han are flattened into one list, so (1, 1) and (52, 2) become "1,1,52,2".
      w.number(win.yaku[i].first).text(",").number(win.yaku[i].second);
    }
    w.text("\"");
  } else {
    w.attribute("yakuman").list(win.yakuman).text("\"");
  }
  w.attribute("doraHai").list(win.dora_indicators).text("\"");
  if (!win.ura_indicators.empty()) w.attribute("doraHaiUra").list(win.ura_indicators).text("\"");
  w.attribute("who").number(win.who).text("\"");
  w.attribute("fromWho").number(win.from_who).text("\"");
  write_sc(w, win.sc_before, win.sc_change);
}

// Like write_win(), leaves its tag open for the final result. The type appears for abortive draws
// only, though the manifest gives it for any draw.
void write_draw(LogWriter& w, const Draw& draw) {
  w.text("<RYUUKYOKU");
  if (draw.abortive) w.attribute("type").text(draw.type).text("\"");
  w.attribute("ba").number(draw.honba).text(",").number(draw.sticks).text("\"");
  write_sc(w, draw.sc_before, draw.sc_change);
  for (int seat = 0; seat < 4; ++seat) {
    // Hands that were not shown are omitted, so a reader tells them by the missing attribute.
    if (!draw.shown[static_cast<std::size_t>(seat)]) continue;
    w.text(" hai").number(seat).text("=\"").list(draw.hands[static_cast<std::size_t>(seat)]);
    w.text("\"");
  }
}

// The closing tags of a round; the game's last one carries the final result.
void write_round_end(LogWriter& w, const Game& game, const Round& round, bool last_round) {
  // With two wins in the last round the count is 2: the first tag closes plainly and the second
  // carries the result. A last round with neither a win nor a draw would have no tag to hold it.
  const std::size_t tags = round.wins.size() + (round.draw ? 1 : 0);
  std::size_t written = 0;
  const auto close = [&] {
    // The result must come before the closing text, while attributes can still be added. The
    // counter moves only in the last round, as the first test stops the second elsewhere.
    if (last_round && ++written == tags) write_owari(w, game);
    w.text(" />");
  };
  for (const Win& win : round.wins) {
    write_win(w, win);
    close();
  }
  if (round.draw) {
    write_draw(w, *round.draw);
    close();
  }
}

}  // namespace

// Each round is written as its start, its events and its end, in that order. A game without rounds
// gives just the header and the closing tag, with no final result.
std::string render_log(const Game& game) {
  std::string out;
  out.reserve(TYPICAL_TEXT_SIZE);
  LogWriter w(out);
  write_header(w, game);
  for (std::size_t i = 0; i < game.rounds.size(); ++i) {
    const Round& round = game.rounds[i];
    write_init(w, round);
    write_events(w, game, round);
    write_round_end(w, game, round, i + 1 == game.rounds.size());
  }
  w.text("</mjloggm>");
  return out;
}

}  // namespace loggen
