// Where the installed program keeps its resources (the icon and the user guide).
#pragma once

#include <QString>

namespace app {

// The resource folder of a program in `program_folder`: a build setting, relative to the
// program, so that a copy installed or unpacked under any prefix finds its own.
QString resource_folder(const QString& program_folder);

}  // namespace app
