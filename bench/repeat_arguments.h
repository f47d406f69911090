// The arguments of the window benchmarks: [--repeat N] FOLDER.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

struct RepeatArguments {
  int repeat = 1;  // runs, timed one by one
  QString folder;
};

// The arguments after the program's name, or nothing when they are not
// [--repeat N] FOLDER with N a whole number from 1.
inline std::optional<RepeatArguments> read_repeat_arguments(QStringList arguments) {
  RepeatArguments read;
  if (arguments.size() == 3 && arguments[0] == QLatin1String("--repeat")) {
    bool number = false;
    read.repeat = arguments[1].toInt(&number);
    if (!number || read.repeat < 1) return std::nullopt;
    arguments.remove(0, 2);
  }
  if (arguments.size() != 1) return std::nullopt;
  read.folder = arguments[0];
  return read;
}
