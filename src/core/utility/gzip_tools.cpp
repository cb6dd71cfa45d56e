/*
 * Streams gzip data through zlib block by block, handing each block to a callback that appends it
 * to memory or writes it to a replacement file. File output is committed only after the whole
 * stream has succeeded, so an exception on the way skips the commit. The string-table functions
 * sit on top and turn exceptions into log entries, with an empty optional where a table was
 * expected.
 */
#include "core/utility/gzip_tools.h"

#include <cstdio>

#include <zlib.h>

#include "core/utility/log.h"
#include "runtime/files.h"

namespace Zorn::Core {
namespace {

constexpr std::size_t kFileBlock = 3 * 1024 * 1024;
constexpr std::size_t kMemoryBlock = 4096;
// In zlib, 15 is the largest window (32 KB), and adding 16 selects the gzip wrapper instead of the
// zlib one.
constexpr int kGzipWindow = 15 + 16;

/// Runs one zlib stream over `input` in blocks, handing each block of output to `take`.
template <class Take>
void Deflate(runtime::ByteView input, std::size_t block, Take take) {
    // Zeroed so that zlib finds null allocator pointers and uses its own defaults.
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        throw runtime::IoError("Cannot start a gzip compression.");
    }
    std::vector<std::uint8_t> out(block);
    stream.next_in = const_cast<Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        stream.next_out = out.data();
        stream.avail_out = static_cast<uInt>(out.size());
        // All input is supplied up front, so Z_FINISH is right from the first call; any status
        // short of Z_STREAM_END means that more output space is needed.
        status = deflate(&stream, Z_FINISH);
        if (status == Z_STREAM_ERROR) {
            deflateEnd(&stream);
            throw runtime::IoError("The gzip compression failed.");
        }
        // The buffer is reused in the next round, so `take` must finish with the block before it
        // returns.
        take(runtime::ByteView(out).first(out.size() - stream.avail_out));
    }
    deflateEnd(&stream);
}

template <class Take>
void Inflate(runtime::ByteView input, std::size_t block, std::size_t limit, Take take) {
    z_stream stream{};
    if (inflateInit2(&stream, kGzipWindow) != Z_OK) throw runtime::IoError("Cannot start a gzip decompression.");
    std::vector<std::uint8_t> out(block);
    stream.next_in = const_cast<Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    std::size_t total = 0;
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        stream.next_out = out.data();
        stream.avail_out = static_cast<uInt>(out.size());
        status = inflate(&stream, Z_NO_FLUSH);
        // No input left and no progress possible means truncated data; empty input ends here too.
        const bool stuck = status == Z_BUF_ERROR && stream.avail_in == 0;
        if ((status != Z_OK && status != Z_STREAM_END) || stuck) {
            inflateEnd(&stream);
            throw runtime::FormatError(stuck ? "The gzip data end too early." : "The gzip data are damaged.");
        }
        const auto produced = out.size() - stream.avail_out;
        total += produced;
        // Tested before `take`, so the block that crosses the limit is not delivered. The total
        // runs across members, and exactly `limit` bytes still pass.
        if (total > limit) {
            inflateEnd(&stream);
            throw runtime::FormatError("The gzip data unpack to more than is allowed.");
        }
        take(runtime::ByteView(out).first(produced));
        // A gzip file may hold several members one after another, as appending gzip files makes it.
        if (status == Z_STREAM_END && stream.avail_in >= 2 && stream.next_in[0] == 0x1F && stream.next_in[1] == 0x8B) {
            // The reset keeps the input position, and Z_OK keeps the loop running for the next
            // member. Trailing bytes without the gzip signature end the loop and are ignored.
            inflateReset(&stream);
            status = Z_OK;
        }
    }
    inflateEnd(&stream);
}

std::optional<StringTable> ReadCompressed(runtime::ByteView bytes) {
    try {
        // Unpacking and parsing share one handler, so either failure logs a single error.
        return ReadStringTable(GZipTools::Gunzip(bytes));
    } catch (const std::exception& error) {
        Utility::Log::PrintError(runtime::Value(std::string(error.what())));
        return std::nullopt;
    }
}

}  // namespace

runtime::Bytes GZipTools::Gzip(runtime::ByteView bytes) {
    runtime::Bytes result;
    Deflate(bytes, kMemoryBlock,
            [&](runtime::ByteView block) { result.insert(result.end(), block.begin(), block.end()); });
    return result;
}

runtime::Bytes GZipTools::Gunzip(runtime::ByteView bytes, std::size_t limit) {
    runtime::Bytes result;
    Inflate(bytes, kMemoryBlock, limit,
            [&](runtime::ByteView block) { result.insert(result.end(), block.begin(), block.end()); });
    return result;
}

void GZipTools::Compress(const std::filesystem::path& source, const std::filesystem::path& target) {
    // Read before the replacement is opened, so an unreadable source throws without involving the
    // target.
    const auto input = runtime::ReadFile(source);
    runtime::FileReplacement output(target);
    Deflate(input, kFileBlock, [&](runtime::ByteView block) { output.Write(block); });
    output.Commit();
}

void GZipTools::DeCompress(const std::filesystem::path& source, const std::filesystem::path& target) {
    const auto input = runtime::ReadFile(source);
    runtime::FileReplacement output(target);
    // The largest size_t as limit means that the size check can never fail here.
    Inflate(input, kFileBlock, std::numeric_limits<std::size_t>::max(),
            [&](runtime::ByteView block) { output.Write(block); });
    output.Commit();
    std::puts("解压成功");
}

void GZipTools::CreateCompressFile(const StringTable& obj, const std::filesystem::path& fileName) {
    try {
        runtime::ReplaceFile(fileName, Gzip(WriteStringTable(obj)));
    } catch (const std::exception& error) {
        Utility::Log::PrintException(error);
    }
}

std::optional<StringTable> GZipTools::DeCompressFile(const std::filesystem::path& fileName) {
    try {
        // The handler below covers only the file read; ReadCompressed handles its own failures, so
        // nothing is logged twice.
        return ReadCompressed(runtime::ReadFile(fileName));
    } catch (const std::exception& error) {
        Utility::Log::PrintError(runtime::Value(std::string(error.what())));
        return std::nullopt;
    }
}

std::optional<StringTable> GZipTools::DeCompress(runtime::ByteView originBytes) { return ReadCompressed(originBytes); }

}  // namespace Zorn::Core
