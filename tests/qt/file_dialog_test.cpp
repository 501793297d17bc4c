/*
 * Checks the helpers behind the Qt file dialog: how a filter string turns into Qt's filter form,
 * which folder a dialog opens in, and where it starts given a folder and a proposed file.
 */
#include "platform/qt/file_dialog.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

using namespace platform;

namespace {

TEST(FileDialog, FiltersTakeQtsForm) {
    struct Case {
        const char* filter;
        const char* expected;
    };
    // Name and pattern alternate between bars; semicolons inside a pattern become spaces, pairs
    // are joined with ';;', and an empty filter stays empty.
    const Case cases[] = {
        {"クレタム(.rcy)|*.rcy", "クレタム(.rcy) (*.rcy)"},
        {"Text|*.txt;*.csv|All|*.*", "Text (*.txt *.csv);;All (*.*)"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(qt::qtFilter(c.filter), QString::fromUtf8(c.expected)) << c.filter;
}

TEST(FileDialog, TheWindowsDefaultFolderBecomesTheHomeFolder) {
    EXPECT_EQ(qt::dialogFolder("C:\\クレタム\\"), QDir::homePath());
    EXPECT_EQ(qt::dialogFolder(""), QDir::homePath());
    QTemporaryDir dir;
    EXPECT_EQ(qt::dialogFolder(dir.path().toStdString()), dir.path());
}

TEST(FileDialog, TheDialogStartsAtTheProposedFileInTheFolder) {
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    EXPECT_EQ(qt::dialogStart({"t", folder, "", ""}), dir.path());
    EXPECT_EQ(qt::dialogStart({"t", folder, "", "wall.rcy"}), QDir(dir.path()).filePath("wall.rcy"));
    // A proposed file given as an absolute path is used as it stands, whatever the folder.
    EXPECT_EQ(qt::dialogStart({"t", "C:\\クレタム\\", "", "/srv/projects/wall.rcy"}),
              "/srv/projects/wall.rcy");
}

}  // namespace
