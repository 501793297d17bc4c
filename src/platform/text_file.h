#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A text file that cannot be read or written, or text that cannot be converted between UTF-8 and
// CP932. The message is the reason in the engineer's words (Japanese), naming the line and the
// character where one is at fault but not the file: the caller shows the path once beside it.
class TextFileError : public std::runtime_error {
public:
    explicit TextFileError(const std::string& what) : std::runtime_error(what) {}
};

// UTF-8 -> CP932 (Windows Shift-JIS). A character that CP932 cannot hold exactly throws; nothing
// is dropped or replaced. WAVE DASH U+301C and MINUS SIGN U+2212 (what Linux input methods type for
// 〜 and −) are written as 81 60 and 81 7C, which read back as U+FF5E and U+FF0D.
std::string toCp932(std::string_view utf8);

// CP932 -> UTF-8. A byte sequence that is not CP932 throws.
std::string fromCp932(std::string_view bytes);

// Reads a whole CP932 file as lines of UTF-8. CRLF, a lone LF and a lone CR each end a line; a last
// line without a line end counts, a final line end adds no empty line. Only a plain file is read (a
// link is followed): a folder, a pipe, a socket or a device is refused before it is read, and so is
// a file of more than maxBytes. The path is taken as the program holds it, a string: the system is
// given it as it is, with no path object made for it that would split it into its parts.
std::vector<std::string> readTextLines(const std::string& path, std::uintmax_t maxBytes = UINTMAX_MAX);

// Where saving to `path` writes: the path itself, or the file that a symbolic link (or a chain of
// them) points to, so the link stays. Judged without opening anything at the path.
struct SaveTarget {
    std::filesystem::path file;
    bool exists = false;  // a file stands there and would be replaced
};
// Throws TextFileError with the reason when nothing may be saved there: the folder is missing or
// read-only, the links loop, or what stands there is a read-only file, a folder, a pipe, a socket or
// a device.
SaveTarget saveTarget(const std::filesystem::path& path);

// Writes every line in CP932 followed by CRLF to the save target of `path`. Everything is converted
// before the file is touched, and the new contents replace the old ones in one rename, so a failed
// write leaves the previous file (and a link to it) as it was. A line holding CR or LF throws: it
// would shift every later line of the file.
void writeTextLines(const std::filesystem::path& path, const std::vector<std::string>& lines);

}  // namespace platform
