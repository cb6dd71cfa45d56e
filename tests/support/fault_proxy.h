#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/loopback_server.h"

namespace support {

/// Turns the reply that the server behind a proxy gave into a damaged one.
using Damage = std::function<void(Reply&)>;

/// The ways a network, a cache or a server in between spoils a reply.
namespace damage {

/// The connection breaks after half of the body.
[[nodiscard]] Damage CutHalfway();
/// A complete 200 that holds a web page in place of the file, as a captive portal or a CDN sends.
[[nodiscard]] Damage HtmlPage();
/// That status, with a web page.
[[nodiscard]] Damage Status(int status);
/// One byte from the middle on is another of its kind, letter or digit; the length is kept.
[[nodiscard]] Damage ChangedByte();
/// One byte in the middle of the bundle's file of that path is another; the length is kept.
[[nodiscard]] Damage ChangedByteIn(std::string bundledFile);
/// The body comes `bytes` at a time, with `pause` after each.
[[nodiscard]] Damage Trickle(std::size_t bytes, std::chrono::milliseconds pause);
/// The body repeats for as long as the client reads, without a length.
[[nodiscard]] Damage Endless();
/// What the server does with a request for a range.
[[nodiscard]] Damage Ranges(Range range);

}  // namespace damage

/// Spoils the replies to the requests whose paths contain `path`.
struct Injection {
    std::string path;
    Damage damage;
    /// How many replies it spoils; all if none.
    std::optional<int> times;
    /// The proxy takes no more connections after the first reply that this spoils, until it is healed.
    bool thenGone = false;
};

struct ProxyOptions {
    /// Whom it asks: "http://127.0.0.1:port" or an https address.
    std::string upstream;
    /// A PEM file of the authorities that the upstream's certificate may come from, for an https upstream.
    std::string upstreamCertificates;
    /// HTTPS towards the client, with a certificate of its own (CertificatePem).
    bool tls = false;
};

/// A proxy on loopback between the client and a content server, which spoils the replies it is told to. It asks the
/// upstream for the whole file each time and answers ranges itself, so that a damaged body is damaged the same way
/// in every range of it. Any thread may call it.
class FaultProxy {
public:
    explicit FaultProxy(ProxyOptions options);
    ~FaultProxy();

    /// "https://127.0.0.1:port" and `path`.
    [[nodiscard]] std::string Url(std::string_view path = "/") const;
    [[nodiscard]] std::string CertificatePem() const;

    /// Applies after those injected before, to the same reply.
    void Inject(Injection injection);

    /// Forgets every injection, and takes connections again if it had gone away.
    void Heal();

    /// In order of arrival, of those whose paths contain `path`.
    [[nodiscard]] std::vector<ReceivedRequest> Requests(std::string_view path = {}) const;

private:
    class Core;
    std::unique_ptr<Core> mCore;
};

}  // namespace support
