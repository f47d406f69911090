// The arguments of the window benchmarks: [--repeat N] FOLDER.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <optional>

struct RepeatArguments {
  int repeat = 1;  // runs, timed one by one
  QString folder;
};

// The application's arguments, or nothing, after a usage line on standard
// error, when they are not [--repeat N] FOLDER with N a whole number from 1.
inline std::optional<RepeatArguments> read_repeat_arguments(const char* program) {
  QStringList arguments = QCoreApplication::arguments();
  arguments.removeFirst();
  RepeatArguments read;
  bool usable = true;
  if (arguments.size() == 3 && arguments[0] == QLatin1String("--repeat")) {
    read.repeat = arguments[1].toInt(&usable);
    arguments.remove(0, 2);
  }
  if (!usable || read.repeat < 1 || arguments.size() != 1) {
    std::fprintf(stderr, "usage: %s [--repeat N] FOLDER\n", program);
    return std::nullopt;
  }
  read.folder = arguments[0];
  return read;
}
