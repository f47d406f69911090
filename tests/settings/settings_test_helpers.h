// Shared helpers of the settings tests.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "settings/window_values.h"

namespace settings {

// An environment for tests that leaves the process's own untouched.
inline EnvironmentLookup fake_environment(
    std::map<std::string, std::string, std::less<>> variables) {
  return [variables = std::move(variables)](std::string_view name) -> std::optional<std::string> {
    const auto found = variables.find(name);
    if (found == variables.end()) return std::nullopt;
    return found->second;
  };
}

// Readable values in failure messages.
inline void PrintTo(const IntegerValue& value, std::ostream* out) {
  *out << value.text();
}

inline void PrintTo(const WindowValues& values, std::ostream* out) {
  *out << "{folder \"" << values.folder << "\", room " << values.room.text() << ", length "
       << values.length.text() << ", players " << values.players.text() << ", recent \""
       << values.recent << "\", since \"" << values.since << "\", until \"" << values.until
       << "\"}";
}

}  // namespace settings
