// The list of game-log files under a folder.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace gamelog {

// Every regular file whose name ends in ".mjlog" (any letter case) under
// `folder_text`, at any depth, as path texts: the folder text without trailing
// separators, then the path below it joined with the platform's separator.
//
// Names beginning with "." are passed over, files and folders alike. Links are
// followed, but each folder is entered once, so a link loop ends. A folder that
// cannot be listed, or does not exist, contributes nothing. Order: a folder's
// own files first, then each subfolder's, depth first, each folder in the
// order in which the file system lists it.
std::vector<std::string> list_game_logs(std::string_view folder_text);

// What a listing asked of the file system: with one listing and one look at
// its identity per folder, it grows with the number of folders alone, however
// deep they lie and whatever links lead to them.
struct ListingWork {
  std::size_t folders_listed = 0;      // folders whose entries were read
  std::size_t folders_identified = 0;  // looks at a folder's identity
};
std::vector<std::string> list_game_logs(std::string_view folder_text, ListingWork& work);

// Descending order of the path text, compared code by code: with the client's
// date-and-time file names, the newest games first.
void sort_newest_first(std::vector<std::string>& path_texts);

}  // namespace gamelog
