#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QStringList>

namespace {

// The program's faces are realised with the IPA fonts, registered at start-up.
TEST(Fonts, TheIpaFamiliesAreInstalled) {
    const QStringList families = QFontDatabase::families();
    EXPECT_TRUE(families.contains("IPAGothic"));
    EXPECT_TRUE(families.contains("IPAMincho"));
}

}  // namespace
