// haineria-cli: the statistics of the main window's start button, printed.
#include <iostream>
#include <string>
#include <vector>

#include "cli/run.h"
#include "encoding/system_text.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

int main(int argc, char** argv) {
#ifdef _WIN32
  // The report is UTF-8 with the line ends of its format, written as they are.
  _setmode(_fileno(stdout), _O_BINARY);
#endif
  std::ios::sync_with_stdio(false);
  const std::vector<std::string> arguments = encoding::command_line_arguments(argc, argv);
  std::vector<const char*> texts;
  for (const std::string& argument : arguments) texts.push_back(argument.c_str());
  return cli::run(static_cast<int>(texts.size()) - 1, texts.data() + 1, std::cout, std::cerr);
}
