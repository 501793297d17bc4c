/*
 * Tests the conversion between UTF-8 text and Windows code page 932 bytes, and the line-based file
 * reading and writing built on it. The conversion tests check a table of characters both ways,
 * ASCII passing through, the wave dash and minus sign written as their full-width forms, and
 * refusals whose messages name the character or the bytes. The file tests each run in their own
 * folder under the temporary directory, cleared before and removed after. Writing must end every
 * line with CRLF, replace the whole file, keep permissions and symbolic links, and leave the old
 * file and no extra entries when a line cannot be written. Reading accepts CRLF, LF or CR and
 * refuses what is not a plain file, with a reason.
 */
#include "platform/text_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using platform::fromCp932;
using platform::readTextLines;
using platform::TextFileError;
using platform::toCp932;
using platform::writeTextLines;

// One table entry, checked in both directions, and also, with a CRLF after each, as the lines of a
// file.
struct Mapping {
    const char* text;   // UTF-8
    std::string bytes;  // CP932
};

// Each character's bytes as Windows code page 932 defines them.
const std::vector<Mapping> kMappings = {
    {"\uFF5E", "\x81\x60"},  // ～ FULLWIDTH TILDE
    {"\uFF0D", "\x81\x7C"},  // － FULLWIDTH HYPHEN-MINUS
    {"\\", "\x5C"},          // backslash, not yen
    {"~", "\x7E"},
    {"①", "\x87\x40"},
    {"②③④⑤⑥⑦", "\x87\x41\x87\x42\x87\x43\x87\x44\x87\x45\x87\x46"},
    {"ｱ", "\xB1"},
    {"ﾞﾟ", "\xDE\xDF"},
    {"ＭＳ ゴシック", "\x82\x6C\x82\x72\x20\x83\x53\x83\x56\x83\x62\x83\x4E"},
    {"∴ O.K", "\x81\x88 O.K"},
    {"㎡", "\x87\x75"},
    {"㎝", "\x87\x70"},
    {"≦", "\x81\x85"},
    {"≒", "\x81\xE0"},
    {"φ", "\x83\xD3"},
    {"γ", "\x83\xC1"},
    {"δ", "\x83\xC2"},
    {"μ", "\x83\xCA"},
    {"―", "\x81\x5C"},  // U+2015, CP932's dash
    {"∥", "\x81\x61"},  // U+2225
    {"￥", "\x81\x8F"},
    {"\uFFE2", "\x81\xCA"},  // ￢
    // Second byte 5C: not to be taken for a backslash.
    {"表ソ能", "\x95\x5C\x83\x5C\x94\x5C"},
    {"宅地造成及び特定盛土等規制法",
     "\x91\xEE\x92\x6E\x91\xA2\x90\xAC\x8B\x79\x82\xD1\x93\xC1\x92\xE8\x90\xB7\x93\x79\x93\x99\x8B\x4B"
     "\x90\xA7\x96\x40"},
    {"道路土工(擁壁工指針)",
     "\x93\xB9\x98\x48\x93\x79\x8D\x48\x28\x97\x69\x95\xC7\x8D\x48\x8E\x77\x90\x6A\x29"},
    {"クレタム(.rcy)|*.rcy", "\x83\x4E\x83\x8C\x83\x5E\x83\x80(.rcy)|*.rcy"},
    {" 1 ", " 1 "},
    {"a, \"b\"", "a, \"b\""},
    {"", ""},
};

// Opened in binary mode so that CR and LF bytes come back exactly as written.
std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Only file names are collected. directory_iterator gives no set order, so callers compare against
// a single expected entry.
std::vector<fs::path> entriesOf(const fs::path& folder) {
    std::vector<fs::path> entries;
    for (const auto& entry : fs::directory_iterator(folder)) {
        entries.push_back(entry.path().filename());
    }
    return entries;
}

// Returns what() of a TextFileError. Any other exception propagates; if nothing is thrown, the
// test fails and an empty string is returned.
template <typename Action>
std::string messageOf(Action action) {
    try {
        action();
    } catch (const TextFileError& error) {
        return error.what();
    }
    ADD_FAILURE() << "no TextFileError";
    return {};
}

class TextFileTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep runs and tests apart. remove_all first clears what an
        // interrupted earlier run left behind.
        folder_ = fs::temp_directory_path() / ("text_file_test-" + std::to_string(::getpid()) + "-" +
                                               testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path folder_;
};

TEST(Cp932Conversion, MapsEachCharacterToItsCodePageBytesAndBack) {
    for (const Mapping& mapping : kMappings) {
        SCOPED_TRACE(mapping.text);
        EXPECT_EQ(toCp932(mapping.text), mapping.bytes);
        EXPECT_EQ(fromCp932(mapping.bytes), mapping.text);
    }
}

TEST(Cp932Conversion, AsciiPassesThroughUnchanged) {
    std::string ascii;
    // Covers all 128 ASCII bytes, NUL and control characters included.
    for (int byte = 0; byte < 0x80; ++byte) {
        ascii += static_cast<char>(byte);
    }
    EXPECT_EQ(toCp932(ascii), ascii);
    EXPECT_EQ(fromCp932(ascii), ascii);
}

TEST(Cp932Conversion, WaveDashAndMinusSignAreWrittenAsTheirFullWidthForms) {
    EXPECT_EQ(toCp932("\u301C"), "\x81\x60");
    EXPECT_EQ(toCp932("\u2212"), "\x81\x7C");
    // The round trip does not give back the input: U+301C and U+2212 return as U+FF5E and U+FF0D.
    EXPECT_EQ(fromCp932(toCp932("1\u301C3 \u22125")), "1\uFF5E3 \uFF0D5");
}

TEST(Cp932Conversion, CharacterOutsideTheCodePageIsRefusedByName) {
    // Beside characters CP932 lacks: look-alikes that glibc would write as a different character
    // (¥ as backslash, — as ―, ‖ as ∥, ¢ £ ¬ as their full-width forms, ‾ as ~) or drop (tag A).
    const std::vector<std::pair<std::string, std::string>> refused = {
        {"😀", "U+1F600"},     {"ẞ", "U+1E9E"},           {"\u00A5", "U+00A5"}, {"\u203E", "U+203E"},
        {"\u2014", "U+2014"}, {"\u2016", "U+2016"},      {"\u00A2", "U+00A2"}, {"\u00A3", "U+00A3"},
        {"\u00AC", "U+00AC"}, {"\U000E0041", "U+E0041"}, {"é", "U+00E9"},
    };
    for (const auto& [character, name] : refused) {
        SCOPED_TRACE(name);
        // The character sits between other text, and the message must quote it in 「」 and give its
        // U+ name.
        const std::string message = messageOf([&] { toCp932("擁壁" + character + "H=3.0"); });
        EXPECT_PRED_FORMAT2(testing::IsSubstring, "「" + character + "」", message);
        EXPECT_PRED_FORMAT2(testing::IsSubstring, name, message);
    }
}

TEST(Cp932Conversion, TextThatIsNotUtf8IsRefused) {
    // Each string is invalid UTF-8 and must throw rather than be passed through.
    for (const std::string bad :
         {"\xFF", "a\xE3\x81", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\x80"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(toCp932(bad), TextFileError);
    }
}

TEST(Cp932Conversion, BytesThatAreNotCp932AreRefused) {
    // A lead byte without its second byte, a second byte out of range, bytes with no character.
    for (const std::string bad : {"abc\x81", "\x81\x20", "\x81\x7F", "\x80", "\xA0", "\xFD", "\x85\x40"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(fromCp932(bad), TextFileError);
    }
    // The message names the offending bytes as hex pairs separated by a space.
    EXPECT_PRED_FORMAT2(testing::IsSubstring, "85 40", messageOf([] { fromCp932("ab\x85\x40"); }));
}

TEST_F(TextFileTest, RoundTripThroughAFileIsByteExact) {
    std::vector<std::string> lines;
    std::string expected;
    for (const Mapping& mapping : kMappings) {
        lines.push_back(mapping.text);
        // Every line, the last and the empty one included, ends with CRLF.
        expected += mapping.bytes + "\r\n";
    }
    const fs::path file = folder_ / "wall.rcy";
    writeTextLines(file, lines);
    EXPECT_EQ(readBytes(file), expected);
    EXPECT_EQ(readTextLines(file), lines);
}

TEST_F(TextFileTest, LineEndsAreCrLfLfOrCr) {
    // An empty file has no lines, and a final line end adds no empty line. CRLF is one end, while
    // LF then CR is two. Trace "a\r\r\nb": CR ends "a", CRLF ends "", and "b" follows.
    std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"", {}},
        {"\r\n", {""}},
        {"\r\n\r\n", {"", ""}},
        {"True", {"True"}},
        {"True\r\nFalse\r\n", {"True", "False"}},
        {"True\r\nFalse", {"True", "False"}},
        {"a\nb\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"\r", {""}},
        {"a\r\r", {"a", ""}},
        {"a\r\r\nb", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}},
        {"a\n\nb", {"a", "", "b"}},
        {" 1 \r\n\r\n  \r\n", {" 1 ", "", "  "}},
        {"\x95\x5C\r\n\x83\x5C\n\xB1\r", {"表", "ソ", "ｱ"}},
        // Lines longer than the bytes a search takes at once, with breaks across its steps.
        {"abcdefghijklmnopq", {"abcdefghijklmnopq"}},
        {"abcdefg\nabcdefghijklmno\rxyz", {"abcdefg", "abcdefghijklmno", "xyz"}},
        {"\x95\x5C\x95\x5C\x95\x5C\x95\x5C\r\n\x95\x5C", {"表表表表", "表"}},
        // Bytes one away from CR and LF, and a character of the bytes 8A 8D, are no line end.
        {"\x0B\x0C\x0E\t\x0B\x0C\x0E\t\x0B\x0C\r\x0E\x8A\x8D\t\x0B\x0C\x0E\t\x0B",
         {"\x0B\x0C\x0E\t\x0B\x0C\x0E\t\x0B\x0C", "\x0E轄\t\x0B\x0C\x0E\t\x0B"}},
    };
    // A CR, alone or before an LF, at each place of the first two steps of the search and across them.
    for (std::size_t before = 0; before <= 17; ++before) {
        const std::string line(before, 'x');
        cases.push_back({line + "\r\ny", {line, "y"}});
        cases.push_back({line + "\ry\n", {line, "y"}});
    }
    const fs::path file = folder_ / "lines.rcy";
    for (const auto& [bytes, lines] : cases) {
        SCOPED_TRACE(testing::PrintToString(bytes));
        writeBytes(file, bytes);
        EXPECT_EQ(readTextLines(file), lines);
    }
}

// What is not a plain file is refused before it is read: a pipe with no writer would block for ever.
TEST_F(TextFileTest, ReadingRefusesWhatIsNoFileWithItsReason) {
    // 101 bytes making 101 empty lines. The limit 100 refuses the file; 101 accepts it, as the
    // last check shows.
    writeBytes(folder_ / "big.rcy", std::string(101, '\n'));
    ASSERT_EQ(::mkfifo((folder_ / "pipe.rcy").c_str(), 0600), 0);
    // The link is followed, so it is refused as a pipe, just like the pipe itself.
    fs::create_symlink(folder_ / "pipe.rcy", folder_ / "link.rcy");
    const std::vector<std::pair<fs::path, std::string>> cases = {
        {folder_ / "なし.rcy", "ファイルが見つかりません。"},
        {folder_, "ファイルではなくフォルダです。"},
        {folder_ / "pipe.rcy", "ファイルではなく名前付きパイプです。"},
        {folder_ / "link.rcy", "ファイルではなく名前付きパイプです。"},
        {"/dev/null", "ファイルではなくデバイスです。"},
        {folder_ / "big.rcy", "ファイルが大きすぎます。"},
    };
    for (const auto& [path, reason] : cases) {
        SCOPED_TRACE(path);
        EXPECT_EQ(messageOf([&] { readTextLines(path, 100); }), reason);
    }
    EXPECT_EQ(readTextLines(folder_ / "big.rcy", 101).size(), 101u);
}

TEST_F(TextFileTest, ReadingBytesThatAreNotCp932NamesTheLine) {
    const fs::path file = folder_ / "bad.rcy";
    for (const std::string bytes : {"True\r\n\x81\r\n", "True\r\n\x81", "True\r\nab\x85\x40"}) {
        writeBytes(file, bytes);
        EXPECT_EQ(messageOf([&] { readTextLines(file); }), "2行目に Shift-JIS で読めない文字があります。");
    }
}

TEST_F(TextFileTest, WritingReplacesTheWholeFile) {
    const fs::path file = folder_ / "wall.rcy";
    writeBytes(file, std::string(5000, 'x'));
    // A trailing space is kept; the 5000 old bytes are fully replaced, not partly overwritten.
    writeTextLines(file, {"True", "", "-1 "});
    EXPECT_EQ(readBytes(file), "True\r\n\r\n-1 \r\n");
    writeTextLines(file, {});
    EXPECT_EQ(readBytes(file), "");
    EXPECT_EQ(entriesOf(folder_), std::vector<fs::path>{"wall.rcy"});
}

TEST_F(TextFileTest, UnwritableLineLeavesTheExistingFileUntouched) {
    const fs::path file = folder_ / "wall.rcy";
    const std::string previous = "True\r\nFalse\r\n\x91\xEE\x92\x6E\r\n";
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"True", "False", "擁壁😀"}, "😀"},
        {{"True", "False", "ẞ"}, "U+1E9E"},
        {{"True", "False", "two\r\nlines"}, "改行"},
        {{"True", "False", "two\nlines"}, "改行"},
    };
    for (const auto& [lines, detail] : cases) {
        SCOPED_TRACE(detail);
        writeBytes(file, previous);
        const std::string message = messageOf([&] { writeTextLines(file, lines); });
        // The message starts with the number of the failing line, the third.
        EXPECT_EQ(message.rfind("3行目", 0), 0u) << message;
        EXPECT_PRED_FORMAT2(testing::IsSubstring, detail, message);
        // The old content survives byte for byte, and no temporary file is left beside it.
        EXPECT_EQ(readBytes(file), previous);
        EXPECT_EQ(entriesOf(folder_), std::vector<fs::path>{"wall.rcy"});
    }
}

TEST_F(TextFileTest, FolderAsTargetIsRefusedAndLeavesNoTemporaryFileBehind) {
    const fs::path target = folder_ / "taken.rcy";
    fs::create_directory(target);
    EXPECT_EQ(messageOf([&] { writeTextLines(target, {"True"}); }), "ファイルではなくフォルダです。");
    EXPECT_TRUE(fs::is_directory(target));
    EXPECT_EQ(entriesOf(folder_), std::vector<fs::path>{"taken.rcy"});
}

TEST_F(TextFileTest, FileNameAtTheLengthLimitCanBeWritten) {
    // 251 characters plus ".rcy" make a 255-byte name, the usual per-name limit of Linux
    // filesystems.
    const fs::path file = folder_ / (std::string(251, 'w') + ".rcy");
    writeTextLines(file, {"True"});
    EXPECT_EQ(readBytes(file), "True\r\n");
}

TEST_F(TextFileTest, WritingIntoAMissingFolderThrows) {
    const fs::path file = folder_ / "missing" / "wall.rcy";
    EXPECT_EQ(messageOf([&] { writeTextLines(file, {"True"}); }), "保存先のフォルダがありません。");
}

TEST_F(TextFileTest, OverwritingKeepsPermissionsAndSymbolicLinks) {
    const fs::path file = folder_ / "wall.rcy";
    const fs::path link = folder_ / "link.rcy";
    writeBytes(file, "old\r\n");
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink(file, link);

    // Writing through the link replaces the target's content; the link stays a link and the target
    // keeps owner read-write and group read.
    writeTextLines(link, {"new"});

    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(readBytes(file), "new\r\n");
    EXPECT_EQ(fs::status(file).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

}  // namespace
