#include "platform/text_file.h"

#include <atomic>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <iconv.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace fs = std::filesystem;

namespace {

// One direction of glibc's iconv. Opened once per thread: opening loads the conversion module.
class Converter {
public:
    Converter(const char* to, const char* from) : descriptor_(iconv_open(to, from)) {
        if (descriptor_ == reinterpret_cast<iconv_t>(-1)) {
            throw TextFileError(std::string("このシステムでは文字コードを ") + from + " から " + to +
                                " に変換できません。");
        }
    }
    ~Converter() { iconv_close(descriptor_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts the whole input. On failure `consumed` tells where the sequence that could not be
    // converted starts. Three output bytes per input byte always suffice here: a CP932 character
    // becomes at most three UTF-8 bytes, and a UTF-8 character never grows in CP932.
    bool convert(std::string_view input, std::string& output, std::size_t& consumed) {
        output.assign(input.size() * 3, '\0');
        consumed = 0;
        if (input.empty()) {
            return true;
        }
        iconv(descriptor_, nullptr, nullptr, nullptr, nullptr);
        char* in = const_cast<char*>(input.data());
        std::size_t inLeft = input.size();
        char* out = output.data();
        std::size_t outLeft = output.size();
        const std::size_t result = iconv(descriptor_, &in, &inLeft, &out, &outLeft);
        output.resize(output.size() - outLeft);
        consumed = input.size() - inLeft;
        return result != static_cast<std::size_t>(-1);
    }

private:
    iconv_t descriptor_;
};

Converter& encoder() {
    thread_local Converter converter("CP932", "UTF-8");
    return converter;
}

Converter& decoder() {
    thread_local Converter converter("UTF-8", "CP932");
    return converter;
}

struct Utf8Char {
    char32_t code = 0;
    std::size_t length = 0;  // 0: the bytes are not UTF-8
};

// The character at the start of `text` (not empty). Overlong forms, surrogates and values past
// U+10FFFF are not UTF-8.
Utf8Char decodeUtf8(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) {
        return {lead, 1};
    }
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || text.size() < length) {
        return {};
    }
    char32_t code = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80) {
            return {};
        }
        code = (code << 6) | (next & 0x3F);
    }
    static constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return {};
    }
    return {code, length};
}

std::string codePointName(char32_t code) {
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(code));
    return name;
}

std::string hexBytes(std::string_view bytes) {
    std::string text;
    for (const char byte : bytes) {
        char hex[4];
        std::snprintf(hex, sizeof hex, "%02X", static_cast<unsigned char>(byte));
        text += text.empty() ? "" : " ";
        text += hex;
    }
    return text;
}

// Linux input methods type 〜 and − as WAVE DASH and MINUS SIGN. CP932 holds them only as the
// full-width tilde and hyphen-minus, which is how Windows shows the same bytes.
std::string_view storedForm(char32_t code, std::string_view utf8Char) {
    switch (code) {
        case 0x301C: return "\uFF5E";
        case 0x2212: return "\uFF0D";
        default: return utf8Char;
    }
}

// A character is written only when its bytes read back as the same character: glibc's CP932 also
// accepts look-alikes (¥ as 5C, — as 81 5C, tag characters as nothing) that would come back
// changed or be lost.
std::string encodeChar(char32_t code, std::string_view utf8Char) {
    const std::string_view stored = storedForm(code, utf8Char);
    std::string bytes;
    std::string back;
    std::size_t consumed = 0;
    if (!encoder().convert(stored, bytes, consumed) || !decoder().convert(bytes, back, consumed) ||
        back != stored) {
        throw TextFileError("文字「" + std::string(utf8Char) + "」（" + codePointName(code) +
                            "）は Shift-JIS で保存できません。");
    }
    return bytes;
}

// Shift-JIS is ASCII below 0x80, and most lines of a project are numbers: whether every byte is
// below it, eight bytes tested at once.
bool isAscii(std::string_view bytes) {
    std::uint64_t any = 0;
    std::size_t at = 0;
    for (; at + 8 <= bytes.size(); at += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data() + at, sizeof word);
        any |= word;
    }
    for (; at < bytes.size(); ++at) any |= static_cast<unsigned char>(bytes[at]);
    return (any & 0x8080808080808080u) == 0;
}

// The place of the first byte from `at` on that is not ASCII, or the end. Eight bytes are tested at
// once.
std::size_t nextNonAscii(std::string_view bytes, std::size_t at) {
    for (; at + 8 <= bytes.size(); at += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data() + at, sizeof word);
        const std::uint64_t high = word & 0x8080808080808080u;
        if (high != 0) return at + static_cast<std::size_t>(std::countr_zero(high)) / 8;
    }
    for (; at < bytes.size(); ++at) {
        if (static_cast<unsigned char>(bytes[at]) >= 0x80) return at;
    }
    return bytes.size();
}

// The place of the first CR or LF from `at` on, or the end. Eight bytes are tested at once: in each
// of a byte-wise comparison with CR and with LF, a byte that matches is the lowest marked one, as a
// borrow marks only bytes above a match.
std::size_t nextBreak(std::string_view bytes, std::size_t at) {
    static_assert(std::endian::native == std::endian::little, "the lowest byte comes first");
    constexpr std::uint64_t kOnes = 0x0101010101010101u;
    constexpr std::uint64_t kHighs = 0x8080808080808080u;
    for (; at + 8 <= bytes.size(); at += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data() + at, sizeof word);
        const std::uint64_t lf = word ^ (kOnes * '\n');
        const std::uint64_t cr = word ^ (kOnes * '\r');
        const std::uint64_t marked = (((lf - kOnes) & ~lf) | ((cr - kOnes) & ~cr)) & kHighs;
        if (marked != 0) return at + static_cast<std::size_t>(std::countr_zero(marked)) / 8;
    }
    for (; at < bytes.size(); ++at) {
        if (bytes[at] == '\r' || bytes[at] == '\n') return at;
    }
    return bytes.size();
}

// Lines end at CRLF, a lone LF or a lone CR. Neither byte occurs inside a CP932 double-byte
// character, so the file is split before it is decoded.
std::vector<std::string_view> splitLines(std::string_view bytes) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t at = nextBreak(bytes, 0); at < bytes.size(); at = nextBreak(bytes, start)) {
        lines.push_back(bytes.substr(start, at - start));
        if (bytes[at] == '\r' && at + 1 < bytes.size() && bytes[at + 1] == '\n') ++at;
        start = at + 1;
    }
    if (start < bytes.size()) lines.push_back(bytes.substr(start));
    return lines;
}

// The engineer's words for why the system refused a file operation.
std::string systemReason(int error) {
    switch (error) {
        case ENOENT: return "ファイルまたはフォルダが見つかりません。";
        case EACCES:
        case EPERM: return "アクセスする権限がありません。";
        case EISDIR: return "ファイルではなくフォルダです。";
        case ENOTDIR: return "パスの途中にフォルダではないものがあります。";
        case ENAMETOOLONG: return "ファイル名が長すぎます。";
        case ELOOP: return "シンボリックリンクが循環しています。";
        case ENOSPC: return "ディスクの空き容量が足りません。";
        case EDQUOT: return "ディスクの使用量の上限を超えています。";
        case EFBIG: return "ファイルが大きすぎて書き込めません。";
        case EROFS: return "読み取り専用のディスクです。";
        case EIO: return "ディスクの読み書きでエラーが起きました。";
        case EBUSY:
        case ETXTBSY: return "ファイルが使用中です。";
        case EMFILE:
        case ENFILE: return "開いているファイルが多すぎます。";
        default: return "システムのエラーです（エラー番号 " + std::to_string(error) + "）。";
    }
}

// What stands at a path that is not a plain file.
std::string notAFile(mode_t mode) {
    if (S_ISDIR(mode)) return "ファイルではなくフォルダです。";
    if (S_ISFIFO(mode)) return "ファイルではなく名前付きパイプです。";
    if (S_ISSOCK(mode)) return "ファイルではなくソケットです。";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "ファイルではなくデバイスです。";
    return "通常のファイルではありません。";
}

[[noreturn]] void throwReadError(int error) {
    if (error == ENOENT) {
        throw TextFileError("ファイルが見つかりません。");
    }
    if (error == EACCES || error == EPERM) {
        throw TextFileError("ファイルを読む権限がありません。");
    }
    throw TextFileError(systemReason(error));
}

[[noreturn]] void throwSaveError(int error) {
    if (error == EACCES || error == EPERM) {
        throw TextFileError("保存先のフォルダに書き込む権限がありません。");
    }
    throw TextFileError(systemReason(error));
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    // Closes now, so that a failing close (a delayed write error) can be reported.
    int close() {
        if (fd_ < 0) {
            return 0;
        }
        const int result = ::close(fd_);
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

// A link is followed. The path is judged before it is opened, as a pipe would block the open, and
// what was opened is judged again, as the path may have changed in between.
std::string readWholeFile(const std::string& path, std::uintmax_t maxBytes) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        throwReadError(errno);
    }
    if (!S_ISREG(st.st_mode)) {
        throw TextFileError(notAFile(st.st_mode));
    }
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0) {
        throwReadError(errno);
    }
    if (::fstat(file.get(), &st) != 0) {
        throwReadError(errno);
    }
    if (!S_ISREG(st.st_mode)) {
        throw TextFileError(notAFile(st.st_mode));
    }
    if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) {
        throw TextFileError("ファイルが大きすぎます。");
    }
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t count = ::read(file.get(), buffer, sizeof buffer);
        if (count == 0) {
            return bytes;
        }
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            throwReadError(errno);
        }
        bytes.append(buffer, static_cast<std::size_t>(count));
        // A file that grows while it is read.
        if (bytes.size() > maxBytes) {
            throw TextFileError("ファイルが大きすぎます。");
        }
    }
}

std::string encodeLines(const std::vector<std::string>& lines) {
    std::string bytes;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string where = std::to_string(i + 1) + "行目";
        if (lines[i].find_first_of("\r\n") != std::string::npos) {
            throw TextFileError(where + "に改行が含まれています。");
        }
        try {
            bytes += toCp932(lines[i]);
        } catch (const TextFileError& error) {
            throw TextFileError(where + "の" + error.what());
        }
        bytes += "\r\n";
    }
    return bytes;
}

// Neither the owner, the group nor anyone else may write it: refused even for an administrator,
// whom the system would let write.
bool readOnly(const struct stat& st) { return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0; }

// The folder a new file at `file` goes into must be there and writable.
void requireFolder(const fs::path& file, bool throughLink) {
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        throw TextFileError(throughLink ? "リンク先のフォルダがありません。"
                                        : "保存先のフォルダがありません。");
    }
    if (readOnly(st)) {
        throw TextFileError("保存先のフォルダは読み取り専用です。");
    }
}

// The new contents go to a file beside the target, which then replaces the target in one rename.
// Until then the target is untouched; a temporary file that is not committed is removed.
class TemporaryFile {
public:
    explicit TemporaryFile(const fs::path& target) : file_(createBeside(target)) {}
    ~TemporaryFile() {
        if (!committed_) {
            file_.close();
            ::unlink(path_.c_str());
        }
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    void write(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t count = ::write(file_.get(), bytes.data(), bytes.size());
            if (count < 0) {
                if (errno == EINTR) {
                    continue;
                }
                throwSaveError(errno);
            }
            bytes.remove_prefix(static_cast<std::size_t>(count));
        }
    }

    // Keeps the permissions of the file it replaces, flushes to disk, then renames over it.
    void commit(const fs::path& target) {
        struct stat existing {};
        if (::stat(target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)) {
            ::fchmod(file_.get(), existing.st_mode & 07777);
        }
        if (::fsync(file_.get()) != 0 || file_.close() != 0 || ::rename(path_.c_str(), target.c_str()) != 0) {
            throwSaveError(errno);
        }
        committed_ = true;
    }

private:
    int createBeside(const fs::path& target) {
        static std::atomic<unsigned> counter{0};
        for (int attempt = 0;; ++attempt) {
            // A short name of its own: the target's name plus a suffix could pass the length limit.
            path_ = target.parent_path() /
                    (".~save-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
            const int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd >= 0) {
                return fd;
            }
            if (errno != EEXIST || attempt == 100) {
                throwSaveError(errno);
            }
        }
    }

    fs::path path_;
    FileDescriptor file_;
    bool committed_ = false;
};

}  // namespace

std::string toCp932(std::string_view utf8) {
    std::string bytes;
    bytes.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const Utf8Char character = decodeUtf8(utf8.substr(at));
        if (character.length == 0) {
            throw TextFileError("文字列に UTF-8 ではないバイト " + hexBytes(utf8.substr(at, 1)) +
                                " があります。");
        }
        if (character.code < 0x80) {
            bytes += static_cast<char>(character.code);
        } else {
            bytes += encodeChar(character.code, utf8.substr(at, character.length));
        }
        at += character.length;
    }
    return bytes;
}

std::string fromCp932(std::string_view bytes) {
    if (isAscii(bytes)) return std::string(bytes);
    std::string text;
    std::size_t consumed = 0;
    if (!decoder().convert(bytes, text, consumed)) {
        throw TextFileError("バイト " + hexBytes(bytes.substr(consumed, 2)) + "（" +
                            std::to_string(consumed + 1) + "バイト目）は Shift-JIS の文字ではありません。");
    }
    return text;
}

std::vector<std::string> readTextLines(const std::string& path, std::uintmax_t maxBytes) {
    const std::string bytes = readWholeFile(path, maxBytes);
    const std::vector<std::string_view> split = splitLines(bytes);
    std::vector<std::string> lines;
    lines.reserve(split.size());
    // The first byte that is not ASCII from the start of the line in hand on: the file is searched
    // once, not line by line, as such bytes are few.
    std::size_t nonAscii = nextNonAscii(bytes, 0);
    for (const std::string_view line : split) {
        const auto start = static_cast<std::size_t>(line.data() - bytes.data());
        if (nonAscii < start) nonAscii = nextNonAscii(bytes, start);
        if (nonAscii >= start + line.size()) {
            lines.emplace_back(line);  // as decoding gives it, with no copy on the way
            continue;
        }
        try {
            lines.push_back(fromCp932(line));
        } catch (const TextFileError&) {
            throw TextFileError(std::to_string(lines.size() + 1) +
                                "行目に Shift-JIS で読めない文字があります。");
        }
    }
    return lines;
}

SaveTarget saveTarget(const fs::path& path) {
    // As many links in a chain as the system itself follows.
    constexpr int kMaxLinks = 40;
    fs::path at = path;
    for (int links = 0; links <= kMaxLinks; ++links) {
        struct stat st {};
        if (::lstat(at.c_str(), &st) != 0) {
            if (errno != ENOENT) {
                throw TextFileError(systemReason(errno));
            }
            requireFolder(at, links > 0);
            return {at, false};
        }
        if (S_ISLNK(st.st_mode)) {
            std::error_code error;
            const fs::path next = fs::read_symlink(at, error);
            if (error) {
                throw TextFileError(systemReason(error.value()));
            }
            at = next.is_absolute() ? next : at.parent_path() / next;
            continue;
        }
        if (!S_ISREG(st.st_mode)) {
            throw TextFileError(notAFile(st.st_mode));
        }
        if (readOnly(st)) {
            throw TextFileError("読み取り専用のファイルです。");
        }
        // Replaced by a rename in its folder.
        requireFolder(at, links > 0);
        return {at, true};
    }
    throw TextFileError("シンボリックリンクが循環しています。");
}

void writeTextLines(const fs::path& path, const std::vector<std::string>& lines) {
    const std::string bytes = encodeLines(lines);
    const fs::path target = saveTarget(path).file;
    TemporaryFile temporary(target);
    temporary.write(bytes);
    temporary.commit(target);
}

}  // namespace platform
