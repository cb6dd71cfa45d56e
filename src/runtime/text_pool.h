#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace runtime {

/// Keeps copies of many small texts in a few large blocks, each at its place until the pool goes: for maps that are
/// keyed by views, which would otherwise hold one allocation a key. Not for several threads at once.
class TextPool {
public:
    TextPool() = default;
    TextPool(const TextPool&) = delete;
    TextPool& operator=(const TextPool&) = delete;
    TextPool(TextPool&&) = default;
    TextPool& operator=(TextPool&&) = default;
    ~TextPool() = default;

    /// A copy of `text` that lives as long as the pool.
    [[nodiscard]] std::string_view Add(std::string_view text);

private:
    std::vector<std::unique_ptr<char[]>> mBlocks;
    char* mFree = nullptr;
    std::size_t mLeft = 0;
};

}  // namespace runtime
