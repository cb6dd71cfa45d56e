/*
 * Checks a byte queue made of fixed-size chunks and the packet parser that reads from it. Bytes
 * enter at the last chunk and leave at the first, and emptied chunks are kept as spares for later
 * writes. The same data moves through plain arrays, callbacks and asynchronous streams, and the
 * length must change only by what was really transferred. The parser tests write frames into the
 * buffer, whole or in parts, and see when a packet comes out.
 */
#include <gmock/gmock.h>

#include "core/network/circular_buffer.h"
#include "core/network/packet.h"
#include "runtime/errors.h"
#include "support/allocations.h"

namespace Zorn::Core {
namespace {

constexpr int kChunk = CircularBuffer::kChunkSize;

// Values wrap at 256, so byte 256 is 0 again; a chunk therefore holds the pattern many times over.
runtime::Bytes Counting(int count, int from = 0) {
    runtime::Bytes bytes(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) bytes[std::size_t(i)] = std::uint8_t(from + i);
    return bytes;
}

// Takes exactly what Length reports and leaves the buffer empty.
runtime::Bytes ReadAll(CircularBuffer& buffer) {
    runtime::Bytes bytes(static_cast<std::size_t>(buffer.Length()));
    EXPECT_EQ(buffer.Read(bytes, 0, static_cast<int>(bytes.size())), static_cast<int>(bytes.size()));
    return bytes;
}

TEST(CircularBuffer, GrowsAndRecyclesChunksAtTheirEnds) {
    CircularBuffer buffer;
    EXPECT_EQ(buffer.Length(), 0);
    EXPECT_EQ(buffer.ChunkCount(), 1);

    buffer.Write(Counting(kChunk));
    EXPECT_EQ(buffer.ChunkCount(), 1);
    // A full chunk stays the last one, with its index at the end. The next chunk is added only
    // when another byte arrives.
    EXPECT_EQ(buffer.LastIndex(), kChunk);
    buffer.Write(Counting(1, kChunk));
    EXPECT_EQ(buffer.ChunkCount(), 2);
    EXPECT_EQ(buffer.LastIndex(), 1);
    EXPECT_EQ(buffer.Length(), kChunk + 1);

    runtime::Bytes front(kChunk);
    EXPECT_EQ(buffer.Read(front, 0, kChunk), kChunk);
    EXPECT_EQ(front, Counting(kChunk));
    // The emptied chunk moves to the spares, and reading goes on at index 0 of the next one.
    EXPECT_EQ(buffer.SpareCount(), 1);
    EXPECT_EQ(buffer.FirstIndex(), 0);
    EXPECT_EQ(buffer.Length(), 1);

    runtime::Bytes hundred(100);
    // Asking for more than is there is no error; the result tells how many bytes came.
    EXPECT_EQ(buffer.Read(hundred, 0, 100), 1);
    EXPECT_EQ(hundred[0], std::uint8_t(kChunk));
    runtime::Bytes ten(10);
    // Offset 5 plus count 6 makes 11, which is past the end of a 10-byte array.
    EXPECT_THROW(buffer.Read(ten, 5, 6), runtime::ArgumentError);
}

TEST(CircularBuffer, DrainedAtAChunksEndShowsNoStaleBytes) {
    CircularBuffer buffer;
    buffer.Write(Counting(kChunk));
    runtime::Bytes all(kChunk);
    buffer.Read(all, 0, kChunk);
    // Reading the only chunk to its end leaves no chunk at all, so the next access has to supply
    // one.
    EXPECT_EQ(buffer.ChunkCount(), 0);

    (void)buffer.First();
    // Supplying a chunk must not bring back the end index of the drained one, or 8192 bytes
    // already read would count again.
    EXPECT_EQ(buffer.Length(), 0);
    buffer.Write(Counting(3, 7));
    EXPECT_EQ(ReadAll(buffer), Counting(3, 7));
}

TEST(CircularBuffer, ReadsFromAStreamAfterAWriteFilledTheLastChunk) {
    CircularBuffer buffer;
    buffer.Write(Counting(kChunk));
    const auto read = buffer.Read([](std::span<std::uint8_t> room) {
        // The last chunk is full, so the buffer has to add one before it calls this; otherwise the
        // span would have no room for the byte.
        room[0] = 42;
        return 1;
    });
    EXPECT_EQ(read, 1);
    EXPECT_EQ(buffer.Length(), kChunk + 1);
    // A stream that delivers nothing leaves the length as it was.
    EXPECT_EQ(buffer.Read([](std::span<std::uint8_t>) { return 0; }), 0);
    EXPECT_EQ(buffer.Length(), kChunk + 1);
}

TEST(CircularBuffer, MovesOneSegmentOutAtATime) {
    CircularBuffer buffer;
    buffer.Write(Counting(10'000));
    std::vector<std::size_t> segments;
    const auto take = [&](runtime::ByteView segment) { segments.push_back(segment.size()); };
    buffer.Write(take);
    buffer.Write(take);
    buffer.Write(take);
    // 10,000 bytes are one full chunk of 8192 and 1808 in the next. The third call finds nothing
    // left and passes an empty segment.
    EXPECT_THAT(segments, testing::ElementsAre(8192, 1808, 0));

    buffer.Write(Counting(5));
    EXPECT_THROW(buffer.Write([](runtime::ByteView) { throw runtime::IoError("refused"); }), runtime::IoError);
    // The sink threw, so its segment is not counted as taken and can be sent again.
    EXPECT_EQ(buffer.Length(), 5);

    // A sink that takes part of a segment leaves the rest at the front.
    EXPECT_EQ(buffer.WriteSome([](runtime::ByteView segment) { return int(segment.size()) - 3; }), 2);
    // The sink took 5 - 3 = 2 bytes, so 2, 3 and 4 of the five remain.
    EXPECT_EQ(ReadAll(buffer), (runtime::Bytes{2, 3, 4}));
}

TEST(CircularBuffer, MovesItsIndicesOnlyWhenAnAsynchronousStreamIsDone) {
    CircularBuffer buffer;
    buffer.Write(Counting(10));
    runtime::TaskSource<> written;
    std::size_t handed = 0;
    const auto out = buffer.WriteToAsync([&](runtime::ByteView segment) {
        handed = segment.size();
        return written.GetTask();
    });
    EXPECT_EQ(handed, 10);
    // The stream has the segment but has not finished with it, so the bytes still belong to the
    // buffer.
    EXPECT_EQ(buffer.Length(), 10);
    written.SetResult();
    // Completing the source finishes the transfer within SetResult, without a further step.
    EXPECT_TRUE(out.IsDone());
    EXPECT_EQ(buffer.Length(), 0);

    runtime::TaskSource<int> read;
    const auto in = buffer.ReadFromAsync([&](std::span<std::uint8_t> room) {
        room[0] = 42;
        return read.GetTask();
    });
    // The byte is already in the chunk, but it counts only once the stream reports how many it
    // wrote.
    EXPECT_EQ(buffer.Length(), 0);
    read.SetResult(1);
    EXPECT_EQ(in.Result(), 1);
    EXPECT_EQ(ReadAll(buffer), runtime::Bytes{42});

    buffer.Write(Counting(3));
    runtime::TaskSource<> refused;
    const auto failed = buffer.WriteToAsync([&](runtime::ByteView) { return refused.GetTask(); });
    refused.SetError(std::make_exception_ptr(runtime::IoError("refused")));
    EXPECT_THROW(failed.Result(), runtime::IoError);
    // A failed send keeps all its bytes in the buffer.
    EXPECT_EQ(buffer.Length(), 3);
}

TEST(CircularBuffer, AllocatesNothingOnceGrown) {
    CircularBuffer buffer;
    const auto frame = Counting(3000);
    runtime::Bytes out(3000);
    // 30,000 bytes need four chunks. Once read, they serve the loop below, which never holds more
    // than 3000 bytes at a time.
    for (int i = 0; i < 10; ++i) buffer.Write(frame);
    for (int i = 0; i < 10; ++i) buffer.Read(out, 0, 3000);

    EXPECT_EQ(support::AllocationsOf([&] {
                  for (int i = 0; i < 1000; ++i) {
                      buffer.Write(frame);
                      buffer.Read(out, 0, 3000);
                  }
              }),
              0);
}

TEST(PacketParser, ReadsFramesThatTheBufferHoldsAndRejectsLengthsOutOfBounds) {
    CircularBuffer buffer;
    PacketParser parser(buffer);
    // Numbers are stored high byte first. The first four bytes give length 10, which does not
    // count themselves: 2 bytes of serial, 4 of message id and 4 of result code. That leaves no
    // payload.
    const runtime::Bytes frame = {0, 0, 0, 0x0A, 0xFF, 0xFE, 0, 0, 0, 0x64, 0xFF, 0xFF, 0xFF, 0xFF};
    buffer.Write(runtime::ByteView(frame).first(7));
    // Seven bytes hold the length but only 3 of the 10 that follow. The parser waits, and the rest
    // completes the same frame.
    EXPECT_FALSE(parser.Parse());
    buffer.Write(runtime::ByteView(frame).subspan(7));
    ASSERT_TRUE(parser.Parse());
    const auto& packet = parser.GetPacket();
    EXPECT_EQ(packet.MsgSerial, -2);
    EXPECT_EQ(packet.MsgId, 100);
    EXPECT_EQ(packet.ResCode, -1);
    EXPECT_TRUE(packet.Payload().empty());
    EXPECT_FALSE(parser.Parse());

    // Both bounds are inclusive: 10 is just the fixed fields, and 262,144 is 256 KiB.
    for (const auto& [length, accepted] : {std::pair{9, false}, {10, true}, {262'144, true}, {262'145, false}}) {
        SCOPED_TRACE(length);
        CircularBuffer frames;
        PacketParser reader(frames);
        // Writes the length high byte first, so 262,144 becomes 0, 4, 0, 0.
        frames.Write(runtime::Bytes{std::uint8_t(length >> 24), std::uint8_t(length >> 16), std::uint8_t(length >> 8),
                                    std::uint8_t(length)});
        frames.Write(runtime::Bytes(std::size_t(length)));
        if (accepted) {
            EXPECT_TRUE(reader.Parse());
            EXPECT_EQ(reader.GetPacket().Length, length);
        } else {
            // A length out of bounds throws even though all its bytes are there, so it is not
            // mistaken for an unfinished frame.
            EXPECT_THROW(reader.Parse(), runtime::FormatError);
        }
    }
}

}  // namespace
}  // namespace Zorn::Core
