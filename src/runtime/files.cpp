/*
 * Wraps POSIX file descriptors and builds whole-file reading, safe replacement and text decoding
 * on them. A replacement writes to a temporary file in the target's folder and renames it over the
 * target on Commit; otherwise the destructor deletes it. The temporary name carries the process
 * number, which lets a later process recognize and remove what a dead one left. The set of folders
 * already swept is shared by all threads behind a lock.
 */
#include "runtime/files.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <mutex>
#include <optional>
#include <set>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include "runtime/errors.h"
#include "runtime/immortal.h"
#include "runtime/text.h"

namespace runtime {
namespace fs = std::filesystem;
namespace {

int OpenFlags(File::Mode mode) {
    if (mode == File::Mode::Read) return O_CLOEXEC | O_RDONLY;
    // With O_APPEND each write lands at the current end of the file, so no position has to be
    // tracked, even after Truncate.
    return O_CLOEXEC | O_RDWR | O_CREAT | O_APPEND | (mode == File::Mode::Create ? O_TRUNC : 0);
}

constexpr std::string_view kTemporaryEnd = ".tmp";

/// The process that wrote a file named as TemporaryName names them, if the name is one of those.
std::optional<pid_t> WriterOf(std::string_view name) {
    const auto number = [](std::string_view digits) -> std::optional<pid_t> {
        pid_t value = 0;
        const auto* const end = digits.data() + digits.size();
        const auto [stop, error] = std::from_chars(digits.data(), end, value);
        if (digits.empty() || error != std::errc() || stop != end) return std::nullopt;
        return value;
    };
    // Taken apart from the back, as the target's own name may hold dots and dashes:
    // "a-b.dat.4711-0.tmp" loses ".tmp", then the counter 0, and yields 4711.
    if (!name.ends_with(kTemporaryEnd)) return std::nullopt;
    name.remove_suffix(kTemporaryEnd.size());
    const auto dash = name.rfind('-');
    if (dash == std::string_view::npos || !number(name.substr(dash + 1))) return std::nullopt;
    name = name.substr(0, dash);
    const auto dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0) return std::nullopt;
    return number(name.substr(dot + 1));
}

/// A process killed while it replaced a file leaves the new file's beginning beside it. Once in each folder, the first
/// replacement there removes those of processes that have ended. A live writer's stays, and so does one whose number a
/// new process has taken.
void RemoveWhatEndedWritersLeft(const fs::path& folder) {
    struct Swept {
        std::mutex lock;
        std::set<fs::path> folders;
    };
    auto& swept = Immortal<Swept>();
    {
        const std::scoped_lock guard(swept.lock);
        // The folder is marked before the sweep, so other threads go on without waiting for it,
        // and a failed sweep is not repeated.
        if (!swept.folders.insert(folder).second) return;
    }
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const auto writer = WriterOf(entry->path().filename().native());
        // Signal 0 sends nothing and only tests whether the process exists. ESRCH alone counts as
        // ended; a refusal for lack of permission means that it is alive. Zero and negative
        // numbers are left out because kill takes them for process groups.
        if (writer && *writer > 0 && kill(*writer, 0) != 0 && errno == ESRCH) {
            std::error_code ignored;
            fs::remove(entry->path(), ignored);
        }
    }
}

/// A name beside `path` that no other writer, in this process or another, is given.
fs::path TemporaryName(const fs::path& path) {
    static std::atomic<unsigned> counter;
    // A bare file name has an empty parent path, which stands for the current folder.
    RemoveWhatEndedWritersLeft(path.has_parent_path() ? path.parent_path() : fs::path("."));
    return fmt::format("{}.{}-{}{}", path.string(), getpid(), counter++, kTemporaryEnd);
}

std::string DecodeUtf16(ByteView bytes, bool bigEndian) {
    ByteReader reader(bytes);
    const auto next = [&]() -> char32_t {
        return bigEndian ? reader.ReadBigEndian<char16_t>() : reader.Read<char16_t>();
    };
    std::string text;
    // An odd byte at the end is dropped.
    while (reader.Remaining() >= 2) {
        char32_t unit = next();
        // The top six bits mark a surrogate: 0x36 the high half, 0x37 the low one. D83D followed
        // by DE00 gives 0x10000 + (0x3D << 10 | 0x200) = 0x1F600.
        if (unit >> 10U == 0x36 && reader.Remaining() >= 2) {
            const char32_t low = next();
            if (low >> 10U == 0x37) {
                unit = 0x10000 + ((unit & 0x3FFU) << 10U | (low & 0x3FFU));
            } else {
                // The second unit is no low half, so it is put back and read again as a character
                // of its own.
                reader.Seek(reader.Position() - 2);
            }
        }
        AppendCodePoint(text, unit);
    }
    return text;
}

}  // namespace

File::File(fs::path path, Mode mode) : mPath(std::move(path)) {
    mDescriptor = open(mPath.c_str(), OpenFlags(mode), 0666);
    // The folders are made only after an open has failed for want of them. If making them fails
    // too, the second open sets the errno that Fail reports.
    if (mDescriptor < 0 && errno == ENOENT && mode != Mode::Read) {
        std::error_code reportedByOpen;
        fs::create_directories(mPath.parent_path(), reportedByOpen);
        mDescriptor = open(mPath.c_str(), OpenFlags(mode), 0666);
    }
    if (mDescriptor < 0) Fail("open");
}

// The source is left with -1, so its destructor does not close the descriptor that has moved here.
File::File(File&& other) noexcept : mPath(std::move(other.mPath)), mDescriptor(std::exchange(other.mDescriptor, -1)) {}

// By swapping, the file held before goes to `other` and is closed when that is destroyed.
File& File::operator=(File&& other) noexcept {
    std::swap(mPath, other.mPath);
    std::swap(mDescriptor, other.mDescriptor);
    return *this;
}

File::~File() {
    if (mDescriptor >= 0) close(mDescriptor);
}

std::uint64_t File::Size() const {
    struct stat status{};
    if (fstat(mDescriptor, &status) != 0) Fail("measure");
    return static_cast<std::uint64_t>(status.st_size);
}

std::size_t File::ReadAt(std::uint64_t offset, std::span<std::uint8_t> buffer) const {
    std::size_t done = 0;
    // One pread may return less than was asked for or be interrupted by a signal, so it repeats
    // until the buffer is full or the file ends. It leaves the descriptor's position alone, which
    // lets threads read at once.
    while (done < buffer.size()) {
        const auto rest = buffer.subspan(done);
        const auto count = pread(mDescriptor, rest.data(), rest.size(), static_cast<off_t>(offset + done));
        if (count == 0) break;
        if (count < 0 && errno != EINTR) Fail("read");
        if (count > 0) done += static_cast<std::size_t>(count);
    }
    return done;
}

void File::Write(ByteView bytes) {
    while (!bytes.empty()) {
        const auto count = write(mDescriptor, bytes.data(), bytes.size());
        if (count < 0 && errno != EINTR) Fail("write");
        if (count > 0) bytes = bytes.subspan(static_cast<std::size_t>(count));
    }
}

void File::Truncate() {
    if (ftruncate(mDescriptor, 0) != 0) Fail("empty");
}

// Reads errno, so it has to be called before anything else can change it.
void File::Fail(std::string_view action) const {
    const auto reason = std::generic_category().message(errno);
    throw IoError(fmt::format("Could not {} \"{}\": {}.", action, mPath.string(), reason));
}

FileReplacement::FileReplacement(fs::path path)
    : mPath(std::move(path)), mTemporary(TemporaryName(mPath), File::Mode::Create) {}

FileReplacement::~FileReplacement() {
    if (!mCommitted) unlink(mTemporary.Path().c_str());
}

void FileReplacement::Commit() {
    std::error_code error;
    // Both names are in one folder, so the rename swaps the file in as a single step. If it fails,
    // mCommitted stays false and the destructor removes the temporary file.
    fs::rename(mTemporary.Path(), mPath, error);
    if (error) throw IoError(fmt::format("Could not replace \"{}\": {}.", mPath.string(), error.message()));
    mCommitted = true;
}

Bytes ReadFile(const fs::path& path) {
    const File file(path, File::Mode::Read);
    Bytes bytes(file.Size());
    // The file may have shrunk since it was measured; the buffer is cut to what was read.
    bytes.resize(file.ReadAt(0, bytes));
    return bytes;
}

std::string ReadTextFile(const fs::path& path) { return DecodeText(ReadFile(path)); }

std::string DecodeText(ByteView bytes) {
    const auto text = AsText(bytes);
    if (text.starts_with("\xFF\xFE")) return DecodeUtf16(bytes.subspan(2), false);
    if (text.starts_with("\xFE\xFF")) return DecodeUtf16(bytes.subspan(2), true);
    return std::string(text.starts_with("\xEF\xBB\xBF") ? text.substr(3) : text);
}

void ReplaceFile(const fs::path& path, ByteView bytes) {
    FileReplacement replacement(path);
    replacement.Write(bytes);
    replacement.Commit();
}

bool FileExists(const fs::path& path) {
    std::error_code absent;
    return fs::is_regular_file(path, absent);
}

bool IsSafeName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.front() == '\\') return false;
    if (name.find('\0') != std::string_view::npos) return false;
    if (!Contains(name, "..")) return true;
    // The added slashes enclose every component, so ".." matches only as a whole one: "a/.."
    // becomes "/a/../" and is refused, while "a..b" passes.
    return !Contains("/" + Replace(name, "\\", "/") + "/", "/../");
}

std::string JoinPath(std::string_view folder, std::string_view name) {
    if (folder.empty() || name.starts_with('/')) return std::string(name);
    return fmt::format("{}{}{}", folder, name.empty() || folder.ends_with('/') ? "" : "/", name);
}

}  // namespace runtime
