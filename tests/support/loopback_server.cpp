#include "support/loopback_server.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include <fmt/format.h>
#include <httplib.h>
#include <openssl/pem.h>

#include "runtime/errors.h"
#include "runtime/files.h"
#include "runtime/text.h"

namespace support {
namespace {

constexpr auto kHost = "127.0.0.1";
constexpr auto kContentType = "application/octet-stream";
constexpr std::size_t kThreadCount = 24;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

Owned<X509> SelfSigned(EVP_PKEY* key) {
    constexpr long kHour = 3600;
    Owned<X509> certificate(X509_new(), X509_free);
    X509* raw = certificate.get();
    X509_set_version(raw, X509_VERSION_3);
    X509_gmtime_adj(X509_getm_notBefore(raw), -kHour);
    X509_gmtime_adj(X509_getm_notAfter(raw), kHour);
    X509_NAME_add_entry_by_txt(X509_get_subject_name(raw), "CN", MBSTRING_ASC, runtime::AsBytes("Test").data(), 4, -1,
                               0);
    X509_set_issuer_name(raw, X509_get_subject_name(raw));
    const Owned<X509_EXTENSION> names(X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1"),
                                      X509_EXTENSION_free);
    X509_add_ext(raw, names.get(), -1);
    X509_set_pubkey(raw, key);
    X509_sign(raw, key, EVP_sha256());
    return certificate;
}

std::string ToPem(X509* certificate) {
    const Owned<BIO> memory(BIO_new(BIO_s_mem()), BIO_free_all);
    PEM_write_bio_X509(memory.get(), certificate);
    char* text = nullptr;
    const auto length = BIO_get_mem_data(memory.get(), &text);
    return {text, static_cast<std::size_t>(length)};
}

ReceivedRequest Record(const httplib::Request& request) {
    ReceivedRequest received{request.method, request.path,       request.target, request.version, {},
                             request.body,   request.remote_port};
    for (const auto& [name, value] : request.headers) received.headers[runtime::ToLower(name)] = value;
    return received;
}

void ApplyRange(Reply& reply, std::size_t first) {
    if (reply.status != 200 || reply.range == Range::Ignored) return;
    if (reply.range == Range::Shifted) ++first;
    const auto size = reply.body.size();
    if (reply.range == Range::Refused || first >= size) {
        reply = {.status = 416, .body = "No such range."};
        return;
    }
    reply.status = 206;
    reply.headers["Content-Range"] = fmt::format("bytes {}-{}/{}", first, size - 1, size);
    reply.body.erase(0, first);
}

}  // namespace

class LoopbackServer::Core {
public:
    explicit Core(const ServerOptions& options) {
        if (options.tls) {
            const Owned<EVP_PKEY> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
            const auto certificate = SelfSigned(key.get());
            pem = ToPem(certificate.get());
            mServer = std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
        } else {
            mServer = std::make_unique<httplib::Server>();
        }
        mServer->new_task_queue = [] { return new httplib::ThreadPool(kThreadCount); };
        mServer->set_tcp_nodelay(true).set_keep_alive_timeout(1).set_keep_alive_max_count(options.keepAlive ? 1000 : 1);
        const auto answer = [this](const auto& request, auto& response) { Answer(request, response); };
        mServer->Get(".*", answer).Post(".*", answer);
        Listen(options.tls ? "https" : "http");
    }

    ~Core() {
        Release();
        StopListening();
    }

    void Release() {
        released = true;
        released.notify_all();
    }

    void StopListening() {
        if (!stopped.exchange(true)) mServer->stop();
    }

    void ListenAgain() {
        if (!stopped) return;
        mThread = {};
        stopped = false;
        Bind(mPort);
    }

    std::string origin;
    std::string pem;
    std::atomic<bool> released = false;
    std::atomic<bool> stopped = false;

    std::mutex mutex;
    std::map<std::string, Handler> handlers;
    std::map<std::string, Handler> prefixHandlers;
    std::map<std::string, std::deque<Reply>> once;
    std::map<std::string, std::filesystem::path> folders;
    std::vector<ReceivedRequest> requests;

private:
    void Listen(std::string_view scheme) {
        Bind(0);
        origin = fmt::format("{}://{}:{}", scheme, kHost, mPort);
    }

    void Bind(int wanted) {
        socket_t listener = INVALID_SOCKET;
        mServer->set_socket_options([&listener](socket_t socket) {
            // So that a server can listen again where one that stopped did a moment ago.
            const int yes = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
            listener = socket;
        });
        const int port =
            wanted == 0 ? mServer->bind_to_any_port(kHost) : (mServer->bind_to_port(kHost, wanted) ? wanted : -1);
        mServer->set_socket_options(nullptr);
        if (port < 0) throw runtime::IoError(wanted == 0 ? "No loopback port is free." : "The port is taken.");
        // The library's backlog of five drops connections when ten downloads start together.
        listen(listener, SOMAXCONN);
        mPort = port;
        mThread = std::jthread([this] { mServer->listen_after_bind(); });
        while (!mServer->is_running()) std::this_thread::yield();
    }

    Reply Choose(const ReceivedRequest& request) {
        std::unique_lock lock(mutex);
        requests.push_back(request);
        if (auto& queue = once[request.path]; !queue.empty()) {
            auto reply = std::move(queue.front());
            queue.pop_front();
            return reply;
        }
        if (const auto found = handlers.find(request.path); found != handlers.end()) {
            const auto handler = found->second;
            lock.unlock();
            return handler(request);
        }
        for (const auto& [prefix, handler] : prefixHandlers) {
            if (!request.path.starts_with(prefix)) continue;
            const auto chosen = handler;
            lock.unlock();
            return chosen(request);
        }
        for (const auto& [prefix, folder] : folders) {
            if (!request.path.starts_with(prefix)) continue;
            const auto name = request.path.substr(prefix.size());
            if (runtime::IsSafeName(name) && runtime::FileExists(folder / name)) {
                return {.body = std::string(runtime::AsText(runtime::ReadFile(folder / name)))};
            }
        }
        return {.status = 404, .body = "<html>Nothing here.</html>"};
    }

    void Answer(const httplib::Request& request, httplib::Response& response) {
        auto reply = Choose(Record(request));
        if (reply.held) released.wait(false);
        // Taken from the library, which would otherwise honour the range itself.
        const auto ranges = std::exchange(const_cast<httplib::Request&>(request).ranges, {});
        if (!ranges.empty()) ApplyRange(reply, static_cast<std::size_t>(ranges.front().first));

        response.status = reply.status;
        for (const auto& [name, value] : reply.headers) response.set_header(name, value);
        const auto send = [this, reply](std::size_t /*offset*/, httplib::DataSink& sink) { return Send(reply, sink); };
        if (reply.chunked || reply.endless) {
            response.set_chunked_content_provider(kContentType, send);
        } else if (!reply.body.empty()) {
            response.set_content_provider(
                reply.body.size(), kContentType,
                [send](std::size_t offset, std::size_t, auto& sink) { return send(offset, sink); });
        }
    }

    bool Send(const Reply& reply, httplib::DataSink& sink) const {
        const auto write = [&sink](std::string_view part) {
            return part.empty() || sink.write(part.data(), part.size());
        };
        const std::string_view body = std::string_view(reply.body).substr(0, reply.cutAfter.value_or(-1));
        const auto first = body.substr(0, reply.holdAfter.value_or(-1));
        if (!write(first)) return false;
        if (reply.holdAfter) released.wait(false);
        if (!Trickle(reply, body.substr(first.size()), write) || reply.cutAfter) return false;
        if (reply.chunked && !reply.endless) sink.done();
        return true;
    }

    template <class Write>
    static bool Trickle(const Reply& reply, std::string_view rest, const Write& write) {
        if (!reply.trickle) return write(rest);
        for (const auto step = std::max<std::size_t>(*reply.trickle, 1); !rest.empty();
             rest.remove_prefix(std::min(step, rest.size()))) {
            if (!write(rest.substr(0, step))) return false;
            std::this_thread::sleep_for(reply.pause);
        }
        return true;
    }

    std::unique_ptr<httplib::Server> mServer;
    int mPort = 0;
    std::jthread mThread;
};

LoopbackServer::LoopbackServer(ServerOptions options) : mCore(std::make_unique<Core>(options)) {}

LoopbackServer::~LoopbackServer() = default;

std::string LoopbackServer::Url(std::string_view path) const { return mCore->origin + std::string(path); }

std::string LoopbackServer::CertificatePem() const { return mCore->pem; }

void LoopbackServer::Serve(const std::string& path, Reply reply) {
    Serve(path, [reply = std::move(reply)](const ReceivedRequest&) { return reply; });
}

void LoopbackServer::Serve(const std::string& path, Handler handler) {
    const std::scoped_lock lock(mCore->mutex);
    mCore->handlers[path] = std::move(handler);
}

void LoopbackServer::ServeOnce(const std::string& path, Reply reply) {
    const std::scoped_lock lock(mCore->mutex);
    mCore->once[path].push_back(std::move(reply));
}

void LoopbackServer::ServeFolder(const std::string& prefix, const std::filesystem::path& folder) {
    const std::scoped_lock lock(mCore->mutex);
    mCore->folders[prefix] = folder;
}

void LoopbackServer::ServeBelow(const std::string& prefix, Handler handler) {
    const std::scoped_lock lock(mCore->mutex);
    mCore->prefixHandlers[prefix] = std::move(handler);
}

void LoopbackServer::StopListening() { mCore->StopListening(); }

void LoopbackServer::ListenAgain() { mCore->ListenAgain(); }

void LoopbackServer::Release() { mCore->Release(); }

std::vector<ReceivedRequest> LoopbackServer::Requests(std::string_view path) const {
    const std::scoped_lock lock(mCore->mutex);
    auto requests = mCore->requests;
    if (!path.empty()) std::erase_if(requests, [path](const auto& request) { return request.path != path; });
    return requests;
}

void LoopbackServer::ForgetRequests() {
    const std::scoped_lock lock(mCore->mutex);
    mCore->requests = {};
}

}  // namespace support
