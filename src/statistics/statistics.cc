#include "statistics/statistics.h"

#include "hands/hands.h"
#include "overall/overall.h"

namespace statistics {

report::Report run(const RunRequest& request, const gamelog::RunContext& context) {
  switch (request.method) {
    case Method::hands:
      return hands::run(request.folder, request.filters, context);
    case Method::overall:
      break;
  }
  return overall::run(request.folder, request.filters, context);
}

}  // namespace statistics
