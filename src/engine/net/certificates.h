#pragma once

#include <string>
#include <vector>

#include "runtime/bytes.h"

struct ssl_st;

namespace engine {

/// What a server showed to prove that it is `host`.
struct CertificateChain {
    std::string host;
    /// In DER, the server's own first.
    std::vector<runtime::Bytes> certificates;

    [[nodiscard]] static CertificateChain OfPeer(const ssl_st* connection, std::string host);

    /// The standard verdict: the chain is in date, leads to a trusted authority and names the host.
    [[nodiscard]] bool IsTrusted() const;
};

/// A further check of a server's certificate. It can only refuse: a chain that fails the standard validation ends
/// the transfer before the handler is asked. Called on the transfer's thread, before the request is sent.
class CertificateHandler {
public:
    virtual ~CertificateHandler() = default;
    [[nodiscard]] virtual bool ValidateCertificate(const CertificateChain& chain) const = 0;
};

}  // namespace engine
