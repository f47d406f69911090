/*
 * Checks which icon load_window_icon picks from an ordered list of folders, and which sizes the
 * icon in the resource folder offers. The first test fills two temporary folders through put_icon,
 * each with a good, broken or absent file, and tells from the loaded icon's size which folder it
 * came from. The second loads the real file from the source tree's resources.
 */
#include "gui/app/window_icon.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QImageWriter>
#include <algorithm>
#include <string>

#include "support/test_support.h"

namespace app {
namespace {

enum class IconFile { missing, damaged, size16, size32 };

// An ASSERT that fails in here ends only this helper, not the test that called it, so the test
// goes on with the icon file unwritten.
void put_icon(const QString& folder, IconFile kind) {
  const QString file = QDir(folder).filePath(QString::fromLatin1(ICON_FILE));
  switch (kind) {
    case IconFile::missing:
      return;
    case IconFile::damaged:
      test_support::write_file(file.toStdString(), "not an icon");
      return;
    case IconFile::size16:
    case IconFile::size32: {
      const int size = kind == IconFile::size16 ? 16 : 32;
      QImage image(size, size, QImage::Format_ARGB32);
      image.fill(Qt::darkGreen);
      ASSERT_TRUE(QImageWriter(file, "ico").write(image));
      return;
    }
  }
}

// The icon comes from the first folder that holds a readable one; with none,
// the toolkit keeps its own.
TEST(WindowIcon, ComesFromTheFirstFolderThatHoldsAReadableOne) {
  struct Case {
    IconFile resource_folder;
    IconFile working_folder;
    int expected_size;  // 0: no icon
  };
  // The good files differ in size, so 32 can only mean the first folder and 16 the second.
  const Case cases[] = {
      {IconFile::size32, IconFile::size16, 32},  {IconFile::missing, IconFile::size16, 16},
      {IconFile::damaged, IconFile::size16, 16}, {IconFile::damaged, IconFile::missing, 0},
      {IconFile::missing, IconFile::missing, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "resource " << static_cast<int>(c.resource_folder)
                                    << ", working " << static_cast<int>(c.working_folder));
    const test_support::TempDir resource, working;
    const QString resource_folder = QString::fromStdString(resource.text());
    const QString working_folder = QString::fromStdString(working.text());
    put_icon(resource_folder, c.resource_folder);
    put_icon(working_folder, c.working_folder);

    const QIcon icon = load_window_icon({resource_folder, working_folder});
    if (c.expected_size == 0) {
      EXPECT_TRUE(icon.isNull());
    } else {
      ASSERT_FALSE(icon.isNull());
      EXPECT_EQ(icon.availableSizes(), QList<QSize>{QSize(c.expected_size, c.expected_size)});
    }
  }
}

TEST(WindowIcon, ShippedIconHoldsEverySize) {
  const QIcon icon = load_window_icon({QString::fromUtf8(HAINERIA_RESOURCES)});
  QList<int> sizes;
  for (const QSize& size : icon.availableSizes()) {
    EXPECT_EQ(size.width(), size.height());
    sizes.append(size.width());
  }
  // Sorted so that the comparison does not depend on the order in which the sizes are listed.
  std::sort(sizes.begin(), sizes.end());
  EXPECT_EQ(sizes, (QList<int>{16, 24, 32, 48, 64, 256}));
}

}  // namespace
}  // namespace app
