#include "gamelog/file_list.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iterator>
#include <optional>
#include <set>

#include "gamelog/path_text.h"
#include "platform/folder_identity.h"
#include "platform/folder_listing.h"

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

class Search {
 public:
  Search(std::vector<std::string>& out, ListingWork& work) : out_(out), work_(work) {}

  // Depth first without recursion, so that no depth of folders can exhaust
  // the stack: each folder's subfolders wait on `pending` in listing order,
  // the first on top, and a folder is entered only when its turn comes.
  void run(const fs::path& root, const std::string& root_text) {
    std::vector<std::pair<fs::path, std::string>> pending;
    pending.emplace_back(root, root_text);
    std::vector<std::pair<fs::path, std::string>> subfolders;
    while (!pending.empty()) {
      const auto [folder, folder_text] = std::move(pending.back());
      pending.pop_back();
      subfolders.clear();
      visit(folder, folder_text, subfolders);
      pending.insert(pending.end(), std::make_move_iterator(subfolders.rbegin()),
                     std::make_move_iterator(subfolders.rend()));
    }
  }

 private:
  // Lists the folder's own log files and collects its subfolders.
  void visit(const fs::path& folder, const std::string& folder_text,
             std::vector<std::pair<fs::path, std::string>>& subfolders) {
    if (!enter(folder)) return;
    ++work_.folders_listed;
    for (const platform::FolderEntry& entry : platform::list_folder(folder)) {
      const std::string name = path_to_text(entry.name);
      if (name.empty() || name.front() == '.') continue;
      if (entry.kind == platform::EntryKind::folder) {
        subfolders.emplace_back(folder / entry.name, folder_text + PATH_SEPARATOR + name);
      } else if (entry.kind == platform::EntryKind::regular_file && has_log_extension(name)) {
        out_.push_back(folder_text + PATH_SEPARATOR + name);
      }
    }
  }

  // True the first time a folder is met. A folder is known by its device and
  // inode (file ID on Windows), one look at the folder itself: its canonical
  // path would read every link above it again, at each level of a deep tree.
  bool enter(const fs::path& folder) {
    ++work_.folders_identified;
    const std::optional<platform::FolderIdentity> identity = platform::folder_identity(folder);
    if (!identity) return true;  // listing it will tell whether it can be used
    return entered_.insert(*identity).second;
  }

  std::vector<std::string>& out_;
  ListingWork& work_;
  std::set<platform::FolderIdentity> entered_;
};

}  // namespace

std::vector<std::string> list_game_logs(std::string_view folder_text) {
  ListingWork work;
  return list_game_logs(folder_text, work);
}

std::vector<std::string> list_game_logs(std::string_view folder_text, ListingWork& work) {
  std::vector<std::string> files;
  if (folder_text.empty()) return files;
  std::string prefix(folder_text);
  while (!prefix.empty() && is_path_separator(prefix.back())) prefix.pop_back();
  Search(files, work).run(text_to_path(folder_text), prefix);
  return files;
}

void sort_newest_first(std::vector<std::string>& path_texts) {
  std::sort(path_texts.begin(), path_texts.end(), std::greater<>());
}

}  // namespace gamelog
