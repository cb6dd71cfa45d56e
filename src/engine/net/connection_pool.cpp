#include "engine/net/connection_pool.h"

#include <mutex>
#include <vector>

#include "engine/net/transfer.h"
#include "runtime/errors.h"
#include "runtime/immortal.h"

namespace engine {

void StartNetwork() { [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT); }

struct PooledHandle::Handles {
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), curl_multi_cleanup};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), curl_easy_cleanup};
};

struct PooledHandle::Pool {
    static constexpr std::size_t kCapacity = 32;

    Pool() { idle.reserve(kCapacity); }

    std::mutex mutex;
    /// The last one returned is lent first: its connection is the most likely to be alive.
    std::vector<std::unique_ptr<Handles>> idle;
};

PooledHandle::PooledHandle() {
    auto& pool = runtime::Immortal<Pool>();
    if (const std::scoped_lock lock(pool.mutex); !pool.idle.empty()) {
        mHandles = std::move(pool.idle.back());
        pool.idle.pop_back();
        return;
    }
    StartNetwork();
    mHandles = std::make_unique<Handles>();
    if (!mHandles->multi || !mHandles->easy) throw runtime::IoError("The network library could not start a transfer.");
}

PooledHandle::~PooledHandle() {
    curl_multi_remove_handle(Multi(), Easy());
    if (!mReusable) return;
    // The connections stay with the multi handle, and the transfer's own handle goes: a reset one keeps state of its
    // last response, and a later malformed head (a folded line after the status) then has libcurl read freed memory.
    mHandles->easy.reset(curl_easy_init());
    if (!mHandles->easy) return;
    auto& pool = runtime::Immortal<Pool>();
    const std::scoped_lock lock(pool.mutex);
    if (pool.idle.size() < Pool::kCapacity) pool.idle.push_back(std::move(mHandles));
}

CURL* PooledHandle::Easy() const { return mHandles->easy.get(); }

CURLM* PooledHandle::Multi() const { return mHandles->multi.get(); }

}  // namespace engine
