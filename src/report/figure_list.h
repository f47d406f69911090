// Figures one by one, each with its finished texts, for the reports that list them: a share
// with 3 decimals and its Wilson 95 % interval, a mean with 2, "---" for either without a
// denominator; a count as its digits.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "report/model.h"

namespace report {

class FigureList {
 public:
  void share(std::string_view table, std::string label, std::int64_t count, std::int64_t of);
  void mean(std::string_view table, std::string label, std::int64_t sum, std::int64_t of);
  void count(std::string_view table, std::string label, std::int64_t count);

  std::vector<Figure> take() { return std::move(list_); }

 private:
  std::vector<Figure> list_;
};

}  // namespace report
