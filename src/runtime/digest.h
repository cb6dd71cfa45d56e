#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "runtime/bytes.h"
#include "runtime/files.h"

struct evp_md_ctx_st;

namespace runtime {

/// An MD5 digest, fed in pieces. ToHex gives its usual text.
class Md5 {
public:
    using Digest = std::array<std::uint8_t, 16>;

    [[nodiscard]] static Digest Of(ByteView bytes);

    /// Of a file from `offset` to its end, in constant memory.
    [[nodiscard]] static Digest Of(const File& file, std::uint64_t offset = 0);

    Md5();
    void Add(ByteView bytes);
    [[nodiscard]] Digest Finish();

private:
    std::unique_ptr<evp_md_ctx_st, void (*)(evp_md_ctx_st*)> mContext;
};

}  // namespace runtime
