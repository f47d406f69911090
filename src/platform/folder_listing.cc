#include "platform/folder_listing.h"

#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#ifdef _WIN32
#include "platform/windows_handle.h"
#endif

namespace platform {
namespace fs = std::filesystem;

#ifdef _WIN32

namespace {

constexpr std::wstring_view LONG_PREFIX = L"\\\\?\\";
constexpr std::wstring_view DEVICE_PREFIX = L"\\\\.\\";
constexpr std::wstring_view UNC_PREFIX = L"\\\\?\\UNC\\";
constexpr std::wstring_view SHARE_START = L"\\\\";

// The full path of `path` taken lexically: the system's own full path would
// turn a device name into the device and drop a name's trailing dots and
// blanks. Nothing for a path relative to another drive's current folder
// ("D:logs"), which only the system knows.
std::optional<fs::path> full_path(const fs::path& path) {
  std::wstring text = path.wstring();
  for (wchar_t& c : text) {
    if (c == L'/') c = L'\\';
  }
  fs::path full(text);
  if (!full.has_root_directory() || !full.has_root_name()) {
    if (full.has_root_name()) return std::nullopt;
    std::error_code error;
    const fs::path current = fs::current_path(error);
    if (error) return std::nullopt;
    full = full.has_root_directory() ? current.root_name() / full : current / full;
  }
  return full.lexically_normal();
}

// The attributes of what the link `path` leads to; INVALID_FILE_ATTRIBUTES
// when it leads nowhere.
DWORD target_attributes(const fs::path& path) {
  const FileHandle target = open_for_attributes(path);
  BY_HANDLE_FILE_INFORMATION info;
  if (!target.is_open() || !GetFileInformationByHandle(target.get(), &info)) {
    return INVALID_FILE_ATTRIBUTES;
  }
  return info.dwFileAttributes;
}

EntryKind kind_of(DWORD attributes) {
  if (attributes == INVALID_FILE_ATTRIBUTES) return EntryKind::other;
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return EntryKind::folder;
  return (attributes & FILE_ATTRIBUTE_DEVICE) != 0 ? EntryKind::other : EntryKind::regular_file;
}

}  // namespace

fs::path openable_path(const fs::path& path) {
  const std::wstring& text = path.native();
  if (text.starts_with(LONG_PREFIX) || text.starts_with(DEVICE_PREFIX)) return path;
  const std::optional<fs::path> full = full_path(path);
  if (!full) return path;
  const std::wstring& normal = full->native();
  if (normal.starts_with(SHARE_START)) {
    return fs::path(std::wstring(UNC_PREFIX) + normal.substr(SHARE_START.size()));
  }
  return fs::path(std::wstring(LONG_PREFIX) + normal);
}

std::vector<FolderEntry> list_folder(const fs::path& folder) {
  std::vector<FolderEntry> entries;
  const fs::path full = openable_path(folder);
  WIN32_FIND_DATAW found;
  const FindHandle find(FindFirstFileExW((full / L"*").c_str(), FindExInfoBasic, &found,
                                         FindExSearchNameMatch, nullptr,
                                         FIND_FIRST_EX_LARGE_FETCH));
  if (!find.is_open()) return entries;
  do {
    const std::wstring_view name = found.cFileName;
    if (name == L"." || name == L"..") continue;
    FolderEntry entry{fs::path(std::wstring(name)), EntryKind::other};
    const bool link = (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
    entry.kind = kind_of(link ? target_attributes(full / entry.name) : found.dwFileAttributes);
    entries.push_back(std::move(entry));
  } while (FindNextFileW(find.get(), &found));
  return entries;
}

#else

fs::path openable_path(const fs::path& path) {
  return path;
}

std::vector<FolderEntry> list_folder(const fs::path& folder) {
  std::vector<FolderEntry> entries;
  std::error_code error;
  fs::directory_iterator it(folder, error);
  if (error) return entries;
  for (; it != fs::directory_iterator(); it.increment(error)) {
    if (error) break;
    // The type the listing gave; a link, or a file system that gives none, needs a look.
    std::error_code type_error;
    fs::file_type type = it->symlink_status(type_error).type();
    if (!type_error && (type == fs::file_type::symlink || type == fs::file_type::unknown)) {
      type = it->status(type_error).type();
    }
    EntryKind kind = EntryKind::other;
    if (!type_error && type == fs::file_type::directory) kind = EntryKind::folder;
    if (!type_error && type == fs::file_type::regular) kind = EntryKind::regular_file;
    entries.push_back({it->path().filename(), kind});
  }
  return entries;
}

#endif

}  // namespace platform
