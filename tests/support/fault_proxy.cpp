#include "support/fault_proxy.h"

#include <cctype>
#include <mutex>
#include <utility>

#include <httplib.h>

#include "engine/assets/bundle_file.h"
#include "runtime/bytes.h"

namespace support {
namespace damage {
namespace {

constexpr std::string_view kPage =
    "<!DOCTYPE html><html><head><title>Sign in to the network</title></head>"
    "<body><p>Please accept the terms of use to go on.</p></body></html>";

}  // namespace

Damage CutHalfway() {
    return [](Reply& reply) { reply.cutAfter = reply.body.size() / 2; };
}

Damage HtmlPage() { return Status(200); }

Damage Status(int status) {
    return [status](Reply& reply) {
        reply = {.status = status, .body = std::string(kPage), .headers = {{"Content-Type", "text/html"}}};
        // A page is the page, whatever range was asked for.
        reply.range = Range::Ignored;
    };
}

Damage ChangedByte() {
    return [](Reply& reply) {
        // A letter or a digit from the middle on, turned into the next of its kind, so that a text still reads.
        auto& body = reply.body;
        auto at = body.size() / 2;
        while (at < body.size() && std::isalnum(static_cast<unsigned char>(body[at])) == 0) ++at;
        if (at == body.size()) return;
        auto& byte = body[at];
        const char first =
            std::isdigit(static_cast<unsigned char>(byte)) != 0 ? '0' : (std::islower(byte) != 0 ? 'a' : 'A');
        const int count = first == '0' ? 10 : 26;
        byte = static_cast<char>(first + (byte - first + 1) % count);
    };
}

Damage ChangedByteIn(std::string bundledFile) {
    return [bundledFile = std::move(bundledFile)](Reply& reply) {
        const engine::BundleFile bundle(runtime::ToBytes(reply.body));
        if (const auto* entry = bundle.Find(bundledFile)) reply.body[entry->offset + entry->size / 2] ^= 1;
    };
}

Damage Trickle(std::size_t bytes, std::chrono::milliseconds pause) {
    return [bytes, pause](Reply& reply) {
        reply.trickle = bytes;
        reply.pause = pause;
    };
}

Damage Endless() {
    return [](Reply& reply) { reply.endless = true; };
}

Damage Ranges(Range range) {
    return [range](Reply& reply) { reply.range = range; };
}

}  // namespace damage

class FaultProxy::Core {
public:
    explicit Core(ProxyOptions options) : mOptions(std::move(options)), mFront({.tls = mOptions.tls}) {
        mFront.ServeBelow("/", [this](const ReceivedRequest& request) { return Answer(request); });
    }

    void Inject(Injection injection) {
        const std::scoped_lock lock(mMutex);
        mInjections.push_back(std::move(injection));
    }

    void Heal() {
        {
            const std::scoped_lock lock(mMutex);
            mInjections.clear();
        }
        mFront.ListenAgain();
    }

    [[nodiscard]] std::string Url(std::string_view path) const { return mFront.Url(path); }

    [[nodiscard]] std::string Pem() const { return mFront.CertificatePem(); }

    [[nodiscard]] std::vector<ReceivedRequest> Requests(std::string_view path) const {
        auto requests = mFront.Requests();
        std::erase_if(requests, [path](const auto& request) { return request.path.find(path) == std::string::npos; });
        return requests;
    }

private:
    Reply Answer(const ReceivedRequest& request) {
        auto reply = AskUpstream(request.target);
        const std::scoped_lock lock(mMutex);
        for (auto& injection : mInjections) {
            if (request.path.find(injection.path) == std::string::npos) continue;
            if (injection.times && *injection.times <= 0) continue;
            if (injection.times) --*injection.times;
            injection.damage(reply);
            if (injection.thenGone) mFront.StopListening();
        }
        return reply;
    }

    [[nodiscard]] Reply AskUpstream(const std::string& target) const {
        httplib::Client client(mOptions.upstream);
        if (!mOptions.upstreamCertificates.empty()) client.set_ca_cert_path(mOptions.upstreamCertificates.c_str());
        client.set_keep_alive(false);
        const auto result = client.Get(target.c_str());
        if (!result)
            return {.status = 502, .body = "The upstream did not answer: " + httplib::to_string(result.error())};
        return {.status = result->status, .body = result->body};
    }

    const ProxyOptions mOptions;
    std::mutex mMutex;
    std::vector<Injection> mInjections;
    /// Last, so that its handlers have ended before the rest goes.
    LoopbackServer mFront;
};

FaultProxy::FaultProxy(ProxyOptions options) : mCore(std::make_unique<Core>(std::move(options))) {}

FaultProxy::~FaultProxy() = default;

std::string FaultProxy::Url(std::string_view path) const { return mCore->Url(path); }

std::string FaultProxy::CertificatePem() const { return mCore->Pem(); }

void FaultProxy::Inject(Injection injection) { mCore->Inject(std::move(injection)); }

void FaultProxy::Heal() { mCore->Heal(); }

std::vector<ReceivedRequest> FaultProxy::Requests(std::string_view path) const { return mCore->Requests(path); }

}  // namespace support
