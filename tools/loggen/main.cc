// haineria-loggen: writes generated game logs to a folder.
#include <charconv>
#include <fstream>
#include <iostream>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "loggen/loggen.h"
#include "loggen/manifest.h"

namespace {

constexpr int USAGE_ERROR = 2;
constexpr int WRITE_ERROR = 1;

// The defaults named here are those of loggen::Options and the ranges those of parse_command(),
// repeated by hand, so a change there needs one here.
constexpr std::string_view USAGE =
    "usage: haineria-loggen --out DIR [--games N] [--seed S] [--seats 0,1,2,3]\n"
    "                       [--three-player-share X] [--other-lobby-share X] [--plain-share X]\n"
    "                       [--subfolders N] [--level L] [--manifest FILE]\n"
    "\n"
    "Writes N generated game logs (default 100) into DIR, the same files for the same options.\n"
    "  --seed S               seed of the whole run (default 1)\n"
    "  --seats LIST           the player's seat is drawn from this comma-separated mix\n"
    "  --three-player-share X share of three-player games, 0 to 1 (default 0.25)\n"
    "  --other-lobby-share X  share of games outside lobby 0 (default 0.05)\n"
    "  --plain-share X        share of files written without gzip (default 0)\n"
    "  --subfolders N         spread the files over the folder and N nested subfolders\n"
    "  --level L              gzip compression level, 0 to 12 (default 9)\n"
    "  --manifest FILE        also write the record of every game, one JSON object a line\n";

// Carries a bad command line from the parsing functions up to main(), which adds the program's
// name and the hint at --help.
struct UsageError {
  std::string message;
};

template <typename Number>
Number parse_number(std::string_view option, std::string_view text, Number low, Number high) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text has to be the number: "12x" stops before its end, "" holds no number and a
  // value too big for the type sets the error, so each is refused.
  if (error != std::errc() || end != text.data() + text.size() || value < low || value > high) {
    std::ostringstream message;
    message << option << " needs a number from " << low << " to " << high << ", not \"" << text
            << "\"";
    throw UsageError{message.str()};
  }
  return value;
}

std::vector<int> parse_seats(std::string_view text) {
  std::vector<int> seats;
  while (true) {
    const std::size_t comma = text.find(',');
    // Without a comma the count is npos and substr() takes all that is left. A trailing comma, as
    // in "2,", leaves an empty last piece, which parse_number() refuses. Repeated seats stay in
    // the list: "0,0,1" holds seat 0 twice.
    seats.push_back(parse_number<int>("--seats", text.substr(0, comma), 0, 3));
    if (comma == std::string_view::npos) return seats;
    text.remove_prefix(comma + 1);
  }
}

struct Command {
  loggen::Options options;
  std::string out;
  std::optional<std::string> manifest;
  bool help = false;
};

Command parse_command(int argc, char** argv) {
  Command command;
  for (int i = 1; i < argc; ++i) {
    const std::string_view option = argv[i];
    if (option == "--help" || option == "-h") {
      // Returns before the check for --out, so --help works alone; a bad option standing before it
      // still throws first.
      command.help = true;
      return command;
    }
    // Every option but --help takes the next argument as its value, whatever it looks like: "--out
    // --seed" names a folder "--seed". A repeated option overwrites the earlier value.
    if (i + 1 == argc) throw UsageError{std::string(option) + " needs a value"};
    const std::string_view value = argv[++i];
    auto& options = command.options;
    if (option == "--out") {
      command.out = value;
    } else if (option == "--games") {
      // Stays below the some 70 million games after which the year in the file name outgrows four
      // digits.
      options.games = parse_number<std::size_t>(option, value, 0, 10'000'000);
    } else if (option == "--seed") {
      options.seed =
          parse_number<std::uint64_t>(option, value, 0, std::numeric_limits<std::uint64_t>::max());
    } else if (option == "--seats") {
      options.seats = parse_seats(value);
    } else if (option == "--three-player-share") {
      options.three_player_share = parse_number<double>(option, value, 0.0, 1.0);
    } else if (option == "--other-lobby-share") {
      options.other_lobby_share = parse_number<double>(option, value, 0.0, 1.0);
    } else if (option == "--plain-share") {
      options.plain_text_share = parse_number<double>(option, value, 0.0, 1.0);
    } else if (option == "--subfolders") {
      options.subfolders = parse_number<int>(option, value, 0, 64);
    } else if (option == "--level") {
      options.compression_level = parse_number<int>(option, value, 0, 12);
    } else if (option == "--manifest") {
      command.manifest = value;
    } else {
      throw UsageError{"unknown option " + std::string(option)};
    }
  }
  // Checked after the loop because the options may come in any order.
  if (command.out.empty()) throw UsageError{"--out DIR is required"};
  return command;
}

int run(const Command& command) {
  std::ofstream manifest;
  if (command.manifest) {
    // Opened before the first game is made, so a bad path ends the run before any log is written.
    // Binary mode keeps each line end a single '\n' on every platform.
    manifest.open(*command.manifest, std::ios::binary | std::ios::trunc);
    if (!manifest) {
      std::cerr << "haineria-loggen: cannot write " << *command.manifest << "\n";
      return WRITE_ERROR;
    }
  }
  // Each record goes to the manifest as soon as its log file exists and is then dropped, so memory
  // does not grow with the number of games.
  const auto error =
      loggen::generate_each(command.options, command.out, [&](const loggen::Game& game) {
        if (command.manifest) manifest << loggen::manifest_line(game) << '\n';
      });
  if (error) {
    std::cerr << "haineria-loggen: " << *error << "\n";
    return WRITE_ERROR;
  }
  // Closing flushes what is still buffered, so a late write error shows in fail(), as does one
  // from an earlier line. Closing a stream that was not opened also sets fail(), hence the test
  // for command.manifest first.
  manifest.close();
  if (command.manifest && manifest.fail()) {
    std::cerr << "haineria-loggen: cannot write " << *command.manifest << "\n";
    return WRITE_ERROR;
  }
  std::cout << "wrote " << command.options.games << " games to " << command.out << "\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const Command command = parse_command(argc, argv);
    if (command.help) {
      std::cout << USAGE;
      return 0;
    }
    return run(command);
  } catch (const UsageError& error) {
    std::cerr << "haineria-loggen: " << error.message << " (see --help)\n";
    return USAGE_ERROR;
  }
}
