/*
 * Saves linked programs to files and restores them. Program::Link tries Load first; if that
 * returns false, the program is linked from its text and Keep writes its binary for the next
 * start. Both find the file through PathOf, which digests the driver's strings and the stage
 * texts, so the same texts must be passed to both. Errors in reading, decoding or writing a file
 * are caught and logged here, so they cost only the time of a link.
 */
#include "engine/render/gpu/program_binaries.h"

#include <algorithm>
#include <vector>

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "engine/device/application.h"
#include "runtime/digest.h"
#include "runtime/errors.h"
#include "runtime/files.h"
#include "runtime/log.h"

namespace engine::gpu::program_binaries {
namespace {

constexpr std::string_view kMagic = "ZPRG";
// Raise this when the fields in Encode and Decode change, so that files of the old layout are
// refused and replaced.
constexpr std::uint32_t kLayout = 1;

/// The formats that the driver takes back; none on a driver that offers no binaries.
const std::vector<GLint>& Formats() {
    // The driver is asked once, on the first call, which needs a current context.
    static const std::vector<GLint> formats = [] {
        GLint count = 0;
        glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &count);
        // A negative count is treated as no formats.
        std::vector<GLint> all(static_cast<std::size_t>(std::max(count, 0)));
        if (!all.empty()) glGetIntegerv(GL_PROGRAM_BINARY_FORMATS, all.data());
        return all;
    }();
    return formats;
}

bool IsOffered(unsigned format) { return std::ranges::count(Formats(), static_cast<GLint>(format)) > 0; }

/// A binary is only good for the driver that made it, so its name and version go into the key with the texts.
runtime::Bytes KeyOf(std::span<const std::string> texts) {
    runtime::Md5 digest;
    for (const GLenum fact : {GL_VENDOR, GL_RENDERER, GL_VERSION}) {
        const auto* text = reinterpret_cast<const char*>(glGetString(fact));
        digest.Add(runtime::AsBytes(text ? text : ""));
        // The zero byte marks where each string ends; without it "ab" and "c" would digest like
        // "a" and "bc".
        digest.Add(runtime::AsBytes(std::string_view("\0", 1)));
    }
    for (const std::string& text : texts) {
        // The length before each text does the same for the stages, so text moved from the end of
        // one to the start of the next changes the key.
        digest.Add(runtime::ByteWriter().Write(static_cast<std::uint64_t>(text.size())).View());
        digest.Add(runtime::AsBytes(text));
    }
    const auto key = digest.Finish();
    return {key.begin(), key.end()};
}

std::filesystem::path Folder() {
    const std::string& cache = Application().temporaryCachePath;
    return cache.empty() ? std::filesystem::path() : std::filesystem::path(cache) / "Programs";
}

// The 16 bytes of the digest give a name of 32 hex digits.
std::filesystem::path PathFor(runtime::ByteView key) { return Folder() / (runtime::ToHex(key) + ".bin"); }

void Forget(const std::filesystem::path& path, std::string_view reason) {
    runtime::LogWarning(
        fmt::format("The program binary {} is {}; the program is linked from its text.", path.string(), reason));
    // A file that cannot be removed is no error: it is checked again at the next Load.
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}

}  // namespace

// The key must have the length of an MD5 digest, because Decode reads it back with that fixed
// size.
runtime::Bytes Encode(const Kept& kept) {
    const auto check = runtime::Md5::Of(kept.binary);
    runtime::ByteWriter writer;
    writer.WriteText(kMagic).Write(kLayout).WriteBytes(kept.key).Write(static_cast<std::uint32_t>(kept.format));
    writer.Write(static_cast<std::uint32_t>(kept.binary.size())).WriteBytes(check).WriteBytes(kept.binary);
    return writer.Take();
}

// The fields before the binary take 4 + 4 + 16 + 4 + 4 + 16 = 48 bytes, so a binary of 1000 bytes
// needs a file of exactly 1048. The digest covers the binary alone; Load checks the key and the
// format.
Kept Decode(runtime::ByteView file) {
    runtime::ByteReader reader(file);
    if (reader.ReadText(kMagic.size()) != kMagic || reader.Read<std::uint32_t>() != kLayout)
        throw runtime::FormatError("This is no program binary of this layout.");
    Kept kept;
    const auto key = reader.ReadBytes(sizeof(runtime::Md5::Digest));
    kept.key.assign(key.begin(), key.end());
    kept.format = reader.Read<std::uint32_t>();
    const auto length = reader.Read<std::uint32_t>();
    const auto check = reader.ReadBytes(sizeof(runtime::Md5::Digest));
    const auto binary = reader.ReadBytes(length);
    if (!reader.AtEnd()) throw runtime::FormatError("The program binary has bytes beyond its end.");
    const auto digest = runtime::Md5::Of(binary);
    if (!std::ranges::equal(digest, check)) throw runtime::FormatError("The program binary does not match its digest.");
    kept.binary.assign(binary.begin(), binary.end());
    return kept;
}

std::filesystem::path PathOf(std::span<const std::string> texts) {
    if (Folder().empty() || Formats().empty()) return {};
    return PathFor(KeyOf(texts));
}

bool Load(unsigned program, std::span<const std::string> texts) {
    const auto path = PathOf(texts);
    if (path.empty() || !runtime::FileExists(path)) return false;

    Kept kept;
    try {
        kept = Decode(runtime::ReadFile(path));
    } catch (const runtime::Error& error) {
        Forget(path, fmt::format("unreadable ({})", error.what()));
        return false;
    }
    // The name already comes from the key, but a file copied or renamed to this path would still
    // hold another one.
    if (kept.key != KeyOf(texts) || !IsOffered(kept.format)) {
        Forget(path, "another driver's or another program's");
        return false;
    }
    glProgramBinary(program, kept.format, kept.binary.data(), static_cast<GLsizei>(kept.binary.size()));
    GLint linked = GL_FALSE;
    // The driver may refuse even a binary in a format it offers, and only the link status tells.
    // The program object stays usable, so the caller can attach shaders to it.
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) Forget(path, "refused by the driver");
    return linked == GL_TRUE;
}

void Keep(unsigned program, std::span<const std::string> texts) {
    const auto path = PathOf(texts);
    if (path.empty()) return;
    GLint length = 0;
    glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
    if (length <= 0) return;

    Kept kept{KeyOf(texts), 0, runtime::Bytes(static_cast<std::size_t>(length))};
    GLsizei written = 0;
    GLenum format = 0;
    glGetProgramBinary(program, length, &written, &format, kept.binary.data());
    // Load would turn down a format that is not offered, so such a binary is not written.
    if (written <= 0 || !IsOffered(format)) return;
    // The driver may write less than the length it announced, and the unused tail must not enter
    // the file or its digest.
    kept.binary.resize(static_cast<std::size_t>(written));
    kept.format = format;
    try {
        runtime::ReplaceFile(path, Encode(kept));
    } catch (const runtime::Error& error) {
        // The program is already linked, so a failed write does not stop the caller.
        runtime::LogWarning(fmt::format("A program binary is not kept: {}", error.what()));
    }
}

}  // namespace engine::gpu::program_binaries
