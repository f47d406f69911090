/*
 * Rethrows the stored exception, which must not be null, to read its text by type.
 */
#include "gamelog/failure.h"

namespace gamelog {

std::string failure_text(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& exception) {
    return exception.what();
  } catch (...) {
    return "an unknown failure";
  }
}

}  // namespace gamelog
