#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "runtime/bytes.h"
#include "runtime/task.h"

namespace Zorn::Core {

/// A first-in first-out byte queue made of fixed chunks, which are recycled rather than freed: once it has grown to
/// its working size, a steady stream of bytes allocates nothing. One thread at a time.
///
/// It moves bytes to and from other streams one segment at a time, where a segment never crosses a chunk's end, so
/// that a socket can be handed contiguous bytes without a copy.
class CircularBuffer {
public:
    static constexpr int kChunkSize = 8192;
    using Chunk = std::array<std::uint8_t, kChunkSize>;

    /// Takes some of `bytes` and answers how many it took; 0 for the end of its stream.
    using Source = std::function<int(std::span<std::uint8_t> bytes)>;
    /// Takes all of `bytes`.
    using Sink = std::function<void(runtime::ByteView bytes)>;
    /// Takes the first of `bytes`, as many as it answers.
    using PartSink = std::function<int(runtime::ByteView bytes)>;
    /// The same for streams that read and write asynchronously; the bytes stay put until the task ends.
    using AsyncSource = std::function<runtime::Task<int>(std::span<std::uint8_t> bytes)>;
    using AsyncSink = std::function<runtime::Task<>(runtime::ByteView bytes)>;

    CircularBuffer();

    static constexpr int ChunkSize = kChunkSize;

    [[nodiscard]] std::int64_t Length() const;
    [[nodiscard]] int FirstIndex() const { return mFirstIndex; }
    [[nodiscard]] int LastIndex() const { return mLastIndex; }
    [[nodiscard]] int ChunkCount() const { return static_cast<int>(mQueue.size()); }
    [[nodiscard]] int SpareCount() const { return static_cast<int>(mCache.size()); }

    /// Appends a chunk, a spare one if there is one.
    void AddLast();
    /// Makes the first chunk a spare.
    void RemoveFirst();

    /// A chunk is added first to an empty queue.
    Chunk& First();
    Chunk& Last();

    /// Appends `count` bytes of `buffer` from `offset`; nothing for a count of 0 or less. RangeError for a range
    /// outside `buffer`.
    void Write(std::span<const std::uint8_t> buffer, int offset, int count);
    void Write(runtime::ByteView bytes) { Write(bytes, 0, static_cast<int>(bytes.size())); }

    /// Moves up to `count` bytes from the front into `buffer` at `offset` and answers how many. ArgumentError, before
    /// anything moves, for a range outside `buffer`.
    int Read(std::span<std::uint8_t> buffer, int offset, int count);

    /// Hands the front segment to `sink` and then drops it; 0 bytes when empty. If `sink` throws, nothing moves.
    void Write(const Sink& sink);
    /// The same for a sink that may take only part of the segment, such as a socket that is full: drops what it took
    /// and answers how much that was. ArgumentError for an answer outside the segment.
    int WriteSome(const PartSink& sink);

    /// Fills the last chunk from `source`, at most to its end, and answers the count; 0 changes nothing.
    int Read(const Source& source);

    /// Write(sink) and Read(source) for asynchronous streams: the buffer moves its indices once the stream's task has
    /// ended, and must neither change nor go before then. What the stream's task throws, the returned one does.
    runtime::Task<> WriteToAsync(AsyncSink sink);
    runtime::Task<int> ReadFromAsync(AsyncSource source);

    [[nodiscard]] static constexpr bool CanRead() { return true; }
    [[nodiscard]] static constexpr bool CanSeek() { return false; }
    [[nodiscard]] static constexpr bool CanWrite() { return true; }

    /// Not offered by a queue: InvalidOperationError.
    [[noreturn]] static void Flush();
    [[noreturn]] static void Seek(std::int64_t offset);
    [[noreturn]] static void SetLength(std::int64_t length);

    /// Stored for the scripts; nothing reads it.
    std::int64_t Position = 0;

private:
    /// A queue of chunks on a ring that grows when it must and never shrinks.
    class ChunkQueue {
    public:
        [[nodiscard]] bool empty() const { return mCount == 0; }
        [[nodiscard]] std::size_t size() const { return mCount; }
        [[nodiscard]] Chunk& front() const { return *mRing[mHead]; }
        [[nodiscard]] Chunk& back() const { return *mRing[(mHead + mCount - 1) % mRing.size()]; }
        void push_back(std::unique_ptr<Chunk> chunk);
        std::unique_ptr<Chunk> pop_front();

    private:
        std::vector<std::unique_ptr<Chunk>> mRing;
        std::size_t mHead = 0;
        std::size_t mCount = 0;
    };

    /// The segment that a move out would hand over.
    [[nodiscard]] runtime::ByteView FrontSegment();
    void DropFront(int count);
    /// The room at the end of the last chunk, after adding a chunk if the last is full.
    [[nodiscard]] std::span<std::uint8_t> Room();
    /// Counts in what was read into the room.
    int Filled(int count);

    ChunkQueue mQueue;
    std::vector<std::unique_ptr<Chunk>> mCache;
    int mFirstIndex = 0;
    int mLastIndex = 0;
};

}  // namespace Zorn::Core
