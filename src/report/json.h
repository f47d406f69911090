// JSON for programs: a report as one object, and the layout in which every
// JSON document of haineria-cli is written. The library writes each name
// and value, so escaping and UTF-8 validity are its job; an ill-formed UTF-8
// sequence comes out as U+FFFD.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <string_view>

#include "report/model.h"

namespace report {

// Objects keep the order in which their members were set.
using Json = nlohmann::ordered_json;

// {"method", "tables": [{"column", "widths", "headings", "rows": [{"label",
// "values", "banded"}]}]}, and "figures" after the tables where the report
// lists its figures one by one.
Json report_json(const Report& report);

// Writes `value` in the layout: an array of scalars, and an object whose
// members all stand on one line, stand on one line (", " between items);
// anything else puts each member or element on a line of its own, indented
// two spaces a level. `depth` is the level at which `value` stands; the
// caller has written the indentation of its first line.
void write_json(std::ostream& out, const Json& value, int depth = 0);

// An object written member by member in the same layout, for documents too
// large to hold whole: a long array can be made one element at a time.
class JsonObjectWriter {
 public:
  JsonObjectWriter(std::ostream& out, int depth);
  void member(std::string_view name, const Json& value);
  // An array of `count` elements, each written when its turn comes:
  // `write_element(text, i)` appends element i, in the layout, to `text`.
  // With `threads` above 1 the elements are made on up to that many threads
  // at once (so `write_element` must be safe to call so), and still written
  // in order; what it throws comes out here.
  void array_member(std::string_view name, std::size_t count,
                    const std::function<void(std::string&, std::size_t)>& write_element,
                    unsigned threads = 1);
  // Closes the object; nothing may be added after it.
  void finish();

 private:
  void begin_member(std::string_view name);

  std::ostream& out_;
  int depth_;
  bool empty_ = true;
};

// An object of numbers and texts only, which the layout puts on one line,
// appended to `out` as write_json would write it, without making a Json value
// first: for the many rows of a long array.
class OneLineObjectWriter {
 public:
  explicit OneLineObjectWriter(std::string& out);
  void member(std::string_view name, std::int64_t value);
  void member(std::string_view name, std::string_view text);
  void finish();

 private:
  void begin_member(std::string_view name);

  std::string& out_;
  bool empty_ = true;
};

}  // namespace report
