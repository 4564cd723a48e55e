// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/text_file.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <system_error>

namespace tavlo {

namespace fs = std::filesystem;

namespace {

// Windows-1252 differs from Latin-1 only in 0x80..0x9F. The five bytes that
// Windows-1252 leaves undefined keep their Latin-1 control characters, so
// every byte survives a read and a save unchanged.
constexpr std::array<char32_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98..9F
};

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Decodes one UTF-8 sequence at text[i]; sets `length` to the bytes taken.
// Returns nothing for a byte that starts no well-formed sequence (overlong
// forms and surrogates included); that byte alone is then taken.
std::optional<char32_t> DecodeUtf8(std::string_view text, std::size_t i, std::size_t& length) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char lead = byte(i);
    length = 1;
    if (lead < 0x80) return lead;
    std::size_t extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    if (extra == 0 || lead > 0xF4 || i + extra >= text.size()) return std::nullopt;
    char32_t cp = lead & (0x7F >> (extra + 1));
    for (std::size_t k = 1; k <= extra; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return std::nullopt;
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    constexpr std::array<char32_t, 4> kSmallest = {0, 0x80, 0x800, 0x10000};
    if (cp < kSmallest[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        return std::nullopt;
    }
    length = extra + 1;
    return cp;
}

char ToCp1252(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
    for (std::size_t k = 0; k < kCp1252High.size(); ++k) {
        if (kCp1252High[k] == cp) return static_cast<char>(0x80 + k);
    }
    return '?';
}

std::string SystemError(int error) {
    return std::strerror(error);
}

std::string NotRegularFile(fs::file_type type) {
    switch (type) {
        case fs::file_type::fifo:
            return "a named pipe, not a regular file";
        case fs::file_type::socket:
            return "a socket, not a regular file";
        case fs::file_type::block:
        case fs::file_type::character:
            return "a device, not a regular file";
        default:
            return "not a regular file";
    }
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// Writes all bytes and closes the file; returns the error text on failure.
std::optional<std::string> WriteAndClose(std::FILE* file, const std::string& bytes) {
    errno = 0;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    ok = std::fflush(file) == 0 && ok;
    int error = errno;
    if (std::fclose(file) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok) return std::nullopt;
    return SystemError(error != 0 ? error : EIO);
}

// A save's temporary file is the target's name, this mark and up to this
// many digits.
constexpr std::string_view kTemporaryMark = ".tmp";
constexpr std::size_t kTemporaryDigits = 6;
constexpr unsigned kTemporaryNumbers = 1000000;

// A name beside the target that no other file has: opened exclusively, so
// two saves never share a temporary file.
std::FILE* OpenTemporary(const fs::path& target, fs::path& temporary, int& error) {
    static std::mt19937 random{std::random_device{}()};
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = target;
        temporary += std::string(kTemporaryMark) + std::to_string(random() % kTemporaryNumbers);
        errno = 0;
        std::FILE* file = std::fopen(temporary.c_str(), "wbx");
        if (file != nullptr) return file;
        error = errno;
        if (error != EEXIST) return nullptr;
    }
    return nullptr;
}

}  // namespace

std::optional<fs::path> SavedFileOfTemporary(const fs::path& path) {
    const std::string name = path.filename().string();
    const std::size_t mark = name.rfind(kTemporaryMark);
    if (mark == std::string::npos || mark == 0) return std::nullopt;
    const std::string_view digits = std::string_view(name).substr(mark + kTemporaryMark.size());
    if (digits.empty() || digits.size() > kTemporaryDigits ||
        digits.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    return path.parent_path() / name.substr(0, mark);
}

std::string Cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char c : bytes) {
        auto b = static_cast<unsigned char>(c);
        AppendUtf8(out, b >= 0x80 && b <= 0x9F ? kCp1252High[b - 0x80] : b);
    }
    return out;
}

std::string Utf8ToCp1252(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t length = 1;
        std::optional<char32_t> cp = DecodeUtf8(text, i, length);
        out += cp ? ToCp1252(*cp) : '?';
        i += length;
    }
    return out;
}

TextReadResult ReadTextFile(const fs::path& path) {
    TextReadResult result = ReadFileBytes(path, kMaxTextFileBytes);
    if (result.ok) result.text = Cp1252ToUtf8(result.text);
    return result;
}

TextReadResult ReadFileBytes(const fs::path& path, std::uintmax_t maxBytes) {
    TextReadResult result;
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (fs::is_directory(status)) {
        result.error = SystemError(EISDIR);
        return result;
    }
    // Opening a named pipe waits for a writer, for ever if none comes, and a
    // device may never end: only a regular file is read.
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        result.error = NotRegularFile(status.type());
        return result;
    }
    errno = 0;
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        result.error = SystemError(errno != 0 ? errno : ENOENT);
        return result;
    }
    // Read one byte past the cap, so a file that grew after any size check
    // is refused as well.
    std::string bytes;
    std::array<char, 65536> buffer{};
    std::size_t got = 0;
    while ((got = std::fread(buffer.data(), 1, buffer.size(), file.get())) > 0) {
        bytes.append(buffer.data(), got);
        if (bytes.size() > maxBytes) {
            std::uintmax_t size = fs::file_size(path, ec);
            if (ec || size < bytes.size()) size = bytes.size();
            result.error = "file too large (" + std::to_string(size) + " bytes)";
            result.tooLarge = true;
            return result;
        }
    }
    if (std::ferror(file.get())) {
        result.error = SystemError(errno != 0 ? errno : EIO);
        return result;
    }
    result.ok = true;
    result.text = std::move(bytes);
    return result;
}

std::optional<std::string> SaveTextFile(const fs::path& linkOrPath, std::string_view text,
                                        SaveLinks links) {
    return SaveFileBytes(linkOrPath, Utf8ToCp1252(text), links);
}

std::optional<std::string> SaveFileBytes(const fs::path& linkOrPath, const std::string& bytes,
                                         SaveLinks links) {
    std::error_code ec;
    // A data file that the user linked elsewhere stays linked: the save
    // replaces the file the link points to, not the link.
    fs::path path = linkOrPath;
    if (links == SaveLinks::Follow && fs::is_symlink(linkOrPath, ec)) {
        fs::path resolved = fs::weakly_canonical(linkOrPath, ec);
        if (!ec) path = resolved;
    }
    if (fs::is_directory(path, ec)) return SystemError(EISDIR);
    fs::path temporary;
    int error = 0;
    std::FILE* file = OpenTemporary(path, temporary, error);
    if (file == nullptr) return SystemError(error != 0 ? error : EIO);
    if (auto failure = WriteAndClose(file, bytes)) {
        fs::remove(temporary, ec);
        return failure;
    }
    // The new file keeps the permissions that the user gave the old one.
    fs::file_status old = fs::status(path, ec);
    if (!ec && fs::exists(old)) fs::permissions(temporary, old.permissions(), ec);
    fs::rename(temporary, path, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return ec.message();
    }
    return std::nullopt;
}

bool AppendTextFile(const fs::path& path, std::string_view text) {
    errno = 0;
    std::FILE* file = std::fopen(path.c_str(), "ab");
    if (file == nullptr) return false;
    return !WriteAndClose(file, Utf8ToCp1252(text)).has_value();
}

}  // namespace tavlo
