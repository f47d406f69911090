#include "gamelog/file_list.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <system_error>

#include "gamelog/path_text.h"

namespace gamelog {
namespace fs = std::filesystem;
namespace {

bool has_log_extension(std::string_view name) {
  constexpr std::string_view EXTENSION = ".mjlog";
  if (name.size() < EXTENSION.size()) return false;
  const std::string_view tail = name.substr(name.size() - EXTENSION.size());
  return std::equal(tail.begin(), tail.end(), EXTENSION.begin(), [](char a, char b) {
    return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
  });
}

bool is_separator(char c) {
#ifdef _WIN32
  return c == '/' || c == '\\';
#else
  return c == '/';
#endif
}

class Search {
 public:
  explicit Search(std::vector<std::string>& out) : out_(out) {}

  void visit(const fs::path& folder, const std::string& folder_text) {
    if (!enter(folder)) return;
    std::error_code error;
    fs::directory_iterator it(folder, error);
    if (error) return;
    std::vector<std::pair<fs::path, std::string>> subfolders;
    for (; it != fs::directory_iterator(); it.increment(error)) {
      if (error) break;
      const fs::path& entry_path = it->path();
      const std::string name = path_to_text(entry_path.filename());
      if (name.empty() || name.front() == '.') continue;
      // The entry's type comes from the listing itself; only links need a
      // look at what they lead to.
      std::error_code type_error;
      if (it->is_directory(type_error)) {
        subfolders.emplace_back(entry_path, folder_text + PATH_SEPARATOR + name);
      } else if (!type_error && has_log_extension(name) && it->is_regular_file(type_error) &&
                 !type_error) {
        out_.push_back(folder_text + PATH_SEPARATOR + name);
      }
    }
    for (const auto& [path, text] : subfolders) visit(path, text);
  }

 private:
  // True the first time a folder is met, by its resolved location.
  bool enter(const fs::path& folder) {
    std::error_code error;
    const fs::path resolved = fs::canonical(folder, error);
    if (error) return true;  // listing it will tell whether it can be used
    return entered_.insert(resolved.native()).second;
  }

  std::vector<std::string>& out_;
  std::set<fs::path::string_type> entered_;
};

}  // namespace

std::vector<std::string> list_game_logs(std::string_view folder_text) {
  std::vector<std::string> files;
  if (folder_text.empty()) return files;
  std::string prefix(folder_text);
  while (!prefix.empty() && is_separator(prefix.back())) prefix.pop_back();
  Search(files).visit(text_to_path(folder_text), prefix);
  return files;
}

void sort_newest_first(std::vector<std::string>& path_texts) {
  std::sort(path_texts.begin(), path_texts.end(), std::greater<>());
}

}  // namespace gamelog
