// Listing a folder and naming a path so that the system reaches it, whatever
// the path's length and whatever names its parts have.
#pragma once

#include <filesystem>
#include <vector>

namespace platform {

// The path by which the system opens `path`. On Windows that is the "\\?\"
// form of its full path, which reaches what the plain form cannot: a path
// longer than 260 characters, a name that is a device name there (CON, NUL,
// AUX, PRN, COM1 to COM9, LPT1 to LPT9, with any extension, in any folder),
// a name ending in a dot or a blank. Elsewhere it is `path` itself.
std::filesystem::path openable_path(const std::filesystem::path& path);

// What a folder's entry leads to, links followed.
enum class EntryKind {
  folder,
  regular_file,
  other,  // a named pipe, a device, a link that leads nowhere, or what cannot be looked at
};

struct FolderEntry {
  std::filesystem::path name;  // the entry's own name, as the folder holds it
  EntryKind kind = EntryKind::other;
};

// The entries of `folder` ("." and ".." left out) in the order in which the
// file system lists them; what was listed before a failure, nothing for a
// folder that cannot be listed. The kinds come from the listing itself; only
// a link needs a look at what it leads to.
std::vector<FolderEntry> list_folder(const std::filesystem::path& folder);

}  // namespace platform
