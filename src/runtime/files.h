#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "runtime/bytes.h"

/// Files. Every failure is an IoError that names the path and the reason.
namespace runtime {

/// An open file, closed with the object. One thread at a time, except for ReadAt.
class File {
public:
    enum class Mode {
        Read,
        Create,  ///< Starts empty.
        Append,  ///< Keeps what the file holds.
    };

    /// The writing modes make the file and its folders as needed.
    File(std::filesystem::path path, Mode mode);
    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;
    ~File();

    [[nodiscard]] const std::filesystem::path& Path() const { return mPath; }
    [[nodiscard]] std::uint64_t Size() const;

    /// Fills `buffer` from `offset` on and returns the count, which is short only at the end of the file.
    std::size_t ReadAt(std::uint64_t offset, std::span<std::uint8_t> buffer) const;

    /// Adds to the end of the file.
    void Write(ByteView bytes);
    void Truncate();

private:
    [[noreturn]] void Fail(std::string_view action) const;

    std::filesystem::path mPath;
    int mDescriptor = -1;
};

/// A file that is written beside `path` and takes its place on Commit. Until then, and if the object is dropped or the
/// process killed first, `path` stays as it was. What a killed process was writing in a folder is removed by the first
/// replacement there in a later process.
class FileReplacement {
public:
    explicit FileReplacement(std::filesystem::path path);
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;
    ~FileReplacement();

    void Write(ByteView bytes) { mTemporary.Write(bytes); }
    [[nodiscard]] const File& Written() const { return mTemporary; }
    void Commit();

private:
    std::filesystem::path mPath;
    File mTemporary;
    bool mCommitted = false;
};

[[nodiscard]] Bytes ReadFile(const std::filesystem::path& path);

/// The file as UTF-8; see DecodeText.
[[nodiscard]] std::string ReadTextFile(const std::filesystem::path& path);

/// UTF-8 or, behind its byte-order mark, UTF-16, as UTF-8 without a mark.
[[nodiscard]] std::string DecodeText(ByteView bytes);

/// Writes the whole file through a FileReplacement.
void ReplaceFile(const std::filesystem::path& path, ByteView bytes);
inline void ReplaceFile(const std::filesystem::path& path, std::string_view text) { ReplaceFile(path, AsBytes(text)); }

/// Whether a regular file is there. Never throws.
[[nodiscard]] bool FileExists(const std::filesystem::path& path);

/// Whether a name from outside stays inside the folder that it is joined to: it is not empty or absolute, and holds
/// no ".." component and no NUL. Sub-folders are allowed.
[[nodiscard]] bool IsSafeName(std::string_view name);

/// Joins with one "/", also for URLs. An empty side gives the other; so does an absolute `name`.
[[nodiscard]] std::string JoinPath(std::string_view folder, std::string_view name);

}  // namespace runtime
