// The main window's link: the user guide found where the program is installed or unpacked.
#include "gui/app/link_page.h"

#include <gtest/gtest.h>

#include <QDir>
#include <filesystem>
#include <optional>
#include <vector>

#include "support/temp_dir.h"
#include "support/test_support.h"

namespace app {
namespace {

namespace fs = std::filesystem;

QString text_of(const fs::path& path) {
  return QString::fromStdString(path.string());
}

// The result is compared as text, so cleanPath first folds "." and ".." steps and doubled slashes:
// "/a/bin/../share/x.html" and "/a/share/x.html" give one address.
QString file_address(const fs::path& file) {
  return QUrl::fromLocalFile(QDir::cleanPath(text_of(file))).toString();
}

TEST(LinkPage, TheGuideIsFoundWhereItIsInstalled) {
  // The page's name and both folders come from macros, so the cases follow the layout that the
  // build sets. Each is joined below a temporary prefix, which needs relative paths: operator/
  // drops the prefix before an absolute one.
  const fs::path page = HAINERIA_LINK_PAGE;
  const fs::path installed_program = HAINERIA_INSTALLED_PROGRAM_FOLDER;
  const fs::path installed_resources = HAINERIA_INSTALLED_RESOURCE_FOLDER;
  struct Case {
    const char* name;
    std::vector<fs::path> copies;   // files below the prefix
    std::vector<fs::path> folders;  // folders below the prefix
    fs::path program;               // the program's folder below the prefix
    // Empty when no file should be found; link_address then has to give the page's name back
    // unchanged.
    std::optional<fs::path> found;
  };
  const Case cases[] = {
      {"installed: in the resource folder",
       {installed_resources / page},
       {},
       installed_program,
       installed_resources / page},
      {"unpacked as one folder: beside the program",
       {"haineria" / page},
       {},
       "haineria",
       "haineria" / page},
      {"the resource folder's copy before the one beside the program",
       {installed_resources / page, installed_program / page},
       {},
       installed_program,
       installed_resources / page},
      {"no copy", {}, {}, installed_program, std::nullopt},
      {"a folder of the page's name is no page",
       {},
       {installed_resources / page},
       installed_program,
       std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh prefix for each case, removed at the end of its turn, so that a copy written for one
    // case cannot be found in the next.
    const test_support::TempDir prefix;
    fs::create_directories(prefix.path() / c.program);
    for (const fs::path& copy : c.copies) {
      fs::create_directories((prefix.path() / copy).parent_path());
      test_support::write_file(prefix.path() / copy, "<!DOCTYPE html>");
    }
    // Here the page's own path becomes a folder, so a lookup that asked only whether the path
    // exists would wrongly take it.
    for (const fs::path& folder : c.folders) fs::create_directories(prefix.path() / folder);
    const QString address =
        link_address(text_of(page), page_folders(text_of(prefix.path() / c.program)));
    EXPECT_EQ(address, c.found ? file_address(prefix.path() / *c.found) : text_of(page));
    // Without a copy the address is the bare page name, which must not count as openable.
    EXPECT_EQ(is_openable_page(QUrl(address, QUrl::StrictMode)), c.found.has_value());
  }
}

TEST(LinkPage, AWebAddressIsTakenAsItIs) {
  const test_support::TempDir program;
  for (const char* address : {"https://haineria.example.org/", "http://example.org/guide.html"}) {
    SCOPED_TRACE(address);
    // The program's folder is empty here, so the address cannot come from a file found there.
    EXPECT_EQ(link_address(QString::fromLatin1(address), page_folders(text_of(program.path()))),
              QString::fromLatin1(address));
    EXPECT_EQ(installed_link_address(QString::fromLatin1(address), QStringLiteral("/usr")),
              QString::fromLatin1(address));
  }
}

}  // namespace
}  // namespace app
