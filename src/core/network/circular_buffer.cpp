/*
 * Bytes enter the last chunk at mLastIndex and leave the first at mFirstIndex, and a drained chunk
 * moves to mCache, where AddLast looks before it allocates. Bytes come in through Write, or
 * through Room and then Filled. They go out through Read, or through FrontSegment and then
 * DropFront. The indices alone tell data from leftovers, since chunks are never cleared on reuse.
 */
#include "core/network/circular_buffer.h"

#include <algorithm>
#include <cstring>

#include "core/utility/log.h"
#include "runtime/errors.h"

namespace Zorn::Core {

void CircularBuffer::ChunkQueue::push_back(std::unique_ptr<Chunk> chunk) {
    // A full ring doubles, from 0 to 4 to 8 slots, and is unrolled so that the oldest chunk lands
    // in slot 0. With 4 slots and mHead at 3, slots 3, 0, 1, 2 become 0, 1, 2, 3.
    if (mCount == mRing.size()) {
        std::vector<std::unique_ptr<Chunk>> grown(std::max<std::size_t>(4, 2 * mRing.size()));
        for (std::size_t i = 0; i < mCount; ++i) grown[i] = std::move(mRing[(mHead + i) % mRing.size()]);
        mRing = std::move(grown);
        mHead = 0;
    }
    mRing[(mHead + mCount) % mRing.size()] = std::move(chunk);
    ++mCount;
}

// The queue must not be empty, or mCount would wrap around; RemoveFirst checks that first.
std::unique_ptr<CircularBuffer::Chunk> CircularBuffer::ChunkQueue::pop_front() {
    auto chunk = std::move(mRing[mHead]);
    mHead = (mHead + 1) % mRing.size();
    --mCount;
    return chunk;
}

CircularBuffer::CircularBuffer() { AddLast(); }

std::int64_t CircularBuffer::Length() const {
    // The indices mean nothing without a chunk: mLastIndex can still be 8192 after a full chunk
    // was drained and removed.
    if (mQueue.empty()) return 0;
    // With 3 chunks, mFirstIndex 100 and mLastIndex 50, this gives 50 + 16384 - 100 = 16334.
    const auto length = mLastIndex + std::int64_t(kChunkSize) * (std::int64_t(mQueue.size()) - 1) - mFirstIndex;
    if (length < 0) {
        Utility::Log::PrintError("CircularBuffer count < 0: {0}, {1}, {2}", mQueue.size(), mLastIndex, mFirstIndex);
    }
    return length;
}

void CircularBuffer::AddLast() {
    // A chunk that starts an empty queue is written from its start; one that went back to the cache full would
    // otherwise bring its old bytes back as data.
    if (mQueue.empty()) mLastIndex = 0;
    if (mCache.empty()) {
        mQueue.push_back(std::make_unique<Chunk>());
    } else {
        mQueue.push_back(std::move(mCache.back()));
        mCache.pop_back();
    }
}

void CircularBuffer::RemoveFirst() {
    if (mQueue.empty()) return;
    mCache.push_back(mQueue.pop_front());
}

CircularBuffer::Chunk& CircularBuffer::First() {
    if (mQueue.empty()) AddLast();
    return mQueue.front();
}

CircularBuffer::Chunk& CircularBuffer::Last() {
    if (mQueue.empty()) AddLast();
    return mQueue.back();
}

void CircularBuffer::Write(std::span<const std::uint8_t> buffer, int offset, int count) {
    if (count <= 0) return;
    // The sum is taken in std::size_t because two large ints could overflow.
    if (offset < 0 || std::size_t(offset) + std::size_t(count) > buffer.size()) {
        throw runtime::RangeError("The bytes to write lie outside the array.");
    }
    int copied = 0;
    while (copied < count) {
        // A chunk is added only when there are more bytes to place, so a write that ends on the
        // boundary leaves mLastIndex at 8192. Writing 10000 bytes to a new buffer puts 8192 in the
        // first chunk and 1808 in a second.
        if (mQueue.empty() || mLastIndex == kChunkSize) {
            AddLast();
            mLastIndex = 0;
        }
        const int part = std::min(count - copied, kChunkSize - mLastIndex);
        std::memcpy(Last().data() + mLastIndex, buffer.data() + offset + copied, std::size_t(part));
        mLastIndex += part;
        copied += part;
    }
}

int CircularBuffer::Read(std::span<std::uint8_t> buffer, int offset, int count) {
    if (offset < 0 || count < 0 || std::size_t(offset) + std::size_t(count) > buffer.size()) {
        throw runtime::ArgumentError(
            runtime::Format("bufferList length < coutn, buffer length: {0} {1} {2}", buffer.size(), offset, count));
    }
    // Asking for more than is stored gives a short count, not an error. The cut also keeps the
    // loop from calling First on an empty queue, which would add a chunk.
    count = static_cast<int>(std::min<std::int64_t>(count, Length()));
    int copied = 0;
    while (copied < count) {
        const int room = kChunkSize - mFirstIndex;
        const int part = std::min(count - copied, room);
        std::memcpy(buffer.data() + offset + copied, First().data() + mFirstIndex, std::size_t(part));
        copied += part;
        DropFront(part);
    }
    return count;
}

runtime::ByteView CircularBuffer::FrontSegment() {
    // With several chunks the chunk's end is the limit, with one it is the data. From mFirstIndex
    // 8000 with 500 bytes stored, the segment has 192 bytes and the other 308 follow in the next
    // one.
    const auto size = std::min<std::int64_t>(Length(), kChunkSize - mFirstIndex);
    if (size <= 0) return {};
    return {First().data() + mFirstIndex, std::size_t(size)};
}

// `count` must not reach past the chunk's end, since only an exact hit on 8192 retires the chunk.
// A partly filled chunk that is drained stays, and writing goes on behind the old bytes.
void CircularBuffer::DropFront(int count) {
    mFirstIndex += count;
    if (mFirstIndex == kChunkSize) {
        mFirstIndex = 0;
        RemoveFirst();
    }
}

void CircularBuffer::Write(const Sink& sink) {
    const auto segment = FrontSegment();
    sink(segment);
    if (!segment.empty()) DropFront(static_cast<int>(segment.size()));
}

int CircularBuffer::WriteSome(const PartSink& sink) {
    const auto segment = FrontSegment();
    const int taken = sink(segment);
    // Checked before anything is dropped, as a larger answer could carry mFirstIndex past the
    // chunk's end.
    if (taken < 0 || std::size_t(taken) > segment.size()) {
        throw runtime::ArgumentError(runtime::Format("A sink took {0} of {1} bytes.", taken, segment.size()));
    }
    if (taken > 0) DropFront(taken);
    return taken;
}

std::span<std::uint8_t> CircularBuffer::Room() {
    // A full last chunk leaves no room; reading into nothing would look like the end of the stream.
    if (mQueue.empty() || mLastIndex == kChunkSize) {
        AddLast();
        mLastIndex = 0;
    }
    return {Last().data() + mLastIndex, std::size_t(kChunkSize - mLastIndex)};
}

int CircularBuffer::Filled(int count) {
    if (count <= 0) return 0;
    mLastIndex += count;
    // Unlike Write, this adds the next chunk at once. Length stays right: two chunks with both
    // indices at 0 hold 8192 bytes.
    if (mLastIndex == kChunkSize) {
        AddLast();
        mLastIndex = 0;
    }
    return count;
}

int CircularBuffer::Read(const Source& source) { return Filled(source(Room())); }

// The sink is taken by value so that it lives in the coroutine's frame while the task is
// suspended.
runtime::Task<> CircularBuffer::WriteToAsync(AsyncSink sink) {
    const auto segment = FrontSegment();
    co_await sink(segment);
    if (!segment.empty()) DropFront(static_cast<int>(segment.size()));
}

runtime::Task<int> CircularBuffer::ReadFromAsync(AsyncSource source) {
    const int count = co_await source(Room());
    co_return Filled(count);
}

void CircularBuffer::Flush() { throw runtime::InvalidOperationError("A circular buffer cannot be flushed."); }
void CircularBuffer::Seek(std::int64_t) { throw runtime::InvalidOperationError("A circular buffer cannot seek."); }
void CircularBuffer::SetLength(std::int64_t) {
    throw runtime::InvalidOperationError("A circular buffer has no length to set.");
}

}  // namespace Zorn::Core
