// Qt's own texts in Japanese, as the program sets up its desktop: the context menu of a text box,
// the file dialogs and the printer dialog. Without the catalogue nothing changes.
#include "platform/qt/translations.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <memory>

namespace {

// The visible words of a dialog: its buttons and labels.
QStringList wordsOf(const QWidget& dialog) {
    // Collects the text of every button and label under the dialog in no set order, so the tests
    // only ask what it contains.
    QStringList words;
    for (const QAbstractButton* b : dialog.findChildren<QAbstractButton*>()) words << b->text();
    for (const QLabel* l : dialog.findChildren<QLabel*>()) words << l->text();
    return words;
}

TEST(QtTranslations, TheTextBoxMenu) {
    QLineEdit box;
    box.setText("24");
    const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
    QStringList commands;
    for (const QAction* action : menu->actions()) {
        // section keeps the part before the tab and drops the shortcut text after it; separators
        // are skipped.
        if (!action->isSeparator()) commands << action->text().section(u'\t', 0, 0);
    }
    EXPECT_EQ(commands, QStringList({"元に戻す(&U)", "やり直す(&R)", "切り取り(&T)", "コピー(&C)",
                                     "貼り付け(&P)", "削除", "すべてを選択"}));
}

TEST(QtTranslations, TheFileDialogs) {
    QFileDialog open(nullptr, "クレタムを開く");
    // Qt's own widget dialog is requested, so the labels read are the ones set by the installed
    // translations.
    open.setOption(QFileDialog::DontUseNativeDialog);
    EXPECT_EQ(open.labelText(QFileDialog::Accept), "開く(&O)");
    EXPECT_EQ(open.labelText(QFileDialog::Reject), "キャンセル");
    EXPECT_EQ(open.labelText(QFileDialog::FileName), "ファイル名(&N):");
    EXPECT_EQ(open.labelText(QFileDialog::FileType), "ファイルの種類:");
    EXPECT_EQ(open.labelText(QFileDialog::LookIn), "アドレス:");
    QFileDialog save(nullptr, "名前を付けて保存");
    save.setOption(QFileDialog::DontUseNativeDialog);
    // Save mode gives the accept button a different label from the open dialog.
    save.setAcceptMode(QFileDialog::AcceptSave);
    EXPECT_EQ(save.labelText(QFileDialog::Accept), "保存(&S)");
}

TEST(QtTranslations, ThePrinterDialog) {
    QPrinter printer;
    QPrintDialog dialog(&printer);
    const QStringList words = wordsOf(dialog);
    // If a check fails, its message also lists every word found, which shows what the dialog said
    // instead.
    for (const char* japanese : {"印刷(&P)", "キャンセル", "プロパティ(&R)", "名前(&N):", "印刷部数:"})
        EXPECT_TRUE(words.contains(QString::fromUtf8(japanese))) << japanese << "\n"
                                                                 << qPrintable(words.join(" | "));
    for (const char* english : {"&Print", "Cancel", "&Options >>", "Copies:"})
        EXPECT_FALSE(words.contains(QString::fromUtf8(english))) << english;
}

TEST(QtTranslations, WithoutTheCatalogueNothingIsInstalled) {
    // An empty temporary folder holds no catalogue, so installing fails and the default locale
    // stays as it was.
    QTemporaryDir empty;
    const QLocale before;
    EXPECT_FALSE(platform::qt::installJapaneseTranslations(empty.path()));
    EXPECT_EQ(QLocale(), before);
}

}  // namespace
