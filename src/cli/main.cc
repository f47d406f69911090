// haineria-cli: the statistics of the main window's start button, printed.
#include <iostream>

#include "cli/run.h"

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
  return cli::run(argc - 1, argv + 1, std::cout, std::cerr);
}
