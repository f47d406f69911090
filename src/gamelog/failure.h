// What a caught exception says, for a report's or a run's problem line.
#pragma once

#include <exception>
#include <string>

namespace gamelog {

// The exception's own text, or "an unknown failure" for one that is no std::exception.
[[nodiscard]] std::string failure_text(const std::exception_ptr& failure);

}  // namespace gamelog
