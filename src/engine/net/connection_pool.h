#pragma once

#include <memory>

#include <curl/curl.h>

namespace engine {

/// A libcurl handle on loan from the process's pool, with the connections that its earlier transfers left open.
/// Private to Transfer. Any thread may borrow one.
class PooledHandle {
public:
    /// Throws IoError if libcurl cannot make a handle.
    PooledHandle();
    PooledHandle(const PooledHandle&) = delete;
    PooledHandle& operator=(const PooledHandle&) = delete;
    ~PooledHandle();

    [[nodiscard]] CURL* Easy() const;

    /// Drives Easy() alone; unlike a blocking perform it can be woken from another thread.
    [[nodiscard]] CURLM* Multi() const;

    /// Lets the handle go back to the pool. After a failure libcurl may leave it in a state that no reset clears.
    void MarkReusable() { mReusable = true; }

private:
    struct Handles;
    struct Pool;

    std::unique_ptr<Handles> mHandles;
    bool mReusable = false;
};

}  // namespace engine
