#include "engine/net/certificates.h"

#include <memory>
#include <utility>

#include <openssl/ssl.h>
#include <openssl/x509_vfy.h>

#include "engine/net/network_settings.h"

namespace engine {
namespace {

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

/// Null if one of them cannot be read.
Owned<STACK_OF(X509)> Decode(const std::vector<runtime::Bytes>& certificates) {
    Owned<STACK_OF(X509)> stack(sk_X509_new_null(), [](STACK_OF(X509) * all) { sk_X509_pop_free(all, X509_free); });
    for (const auto& der : certificates) {
        const unsigned char* cursor = der.data();
        X509* certificate = d2i_X509(nullptr, &cursor, std::ssize(der));
        if (certificate == nullptr) return {nullptr, nullptr};
        sk_X509_push(stack.get(), certificate);
    }
    return stack;
}

Owned<X509_STORE> Authorities() {
    Owned<X509_STORE> store(X509_STORE_new(), X509_STORE_free);
    if (const auto& file = Network().trustedCertificates; file.empty()) {
        X509_STORE_set_default_paths(store.get());
    } else {
        X509_STORE_load_file(store.get(), file.c_str());
    }
    return store;
}

}  // namespace

CertificateChain CertificateChain::OfPeer(const ssl_st* connection, std::string host) {
    CertificateChain chain{.host = std::move(host)};
    const auto* peer = SSL_get_peer_cert_chain(connection);
    for (int i = 0; i < sk_X509_num(peer); ++i) {
        const X509* certificate = sk_X509_value(peer, i);
        auto* cursor = chain.certificates.emplace_back(std::max(0, i2d_X509(certificate, nullptr))).data();
        if (cursor != nullptr) i2d_X509(certificate, &cursor);
    }
    return chain;
}

bool CertificateChain::IsTrusted() const {
    const auto stack = Decode(certificates);
    if (!stack || certificates.empty() || host.empty()) return false;

    const auto authorities = Authorities();
    const Owned<X509_STORE_CTX> context(X509_STORE_CTX_new(), X509_STORE_CTX_free);
    if (X509_STORE_CTX_init(context.get(), authorities.get(), sk_X509_value(stack.get(), 0), stack.get()) != 1) {
        return false;
    }
    X509_STORE_CTX_set_default(context.get(), "ssl_server");
    auto* expected = X509_STORE_CTX_get0_param(context.get());
    const bool named = X509_VERIFY_PARAM_set1_ip_asc(expected, host.c_str()) == 1 ||
                       X509_VERIFY_PARAM_set1_host(expected, host.c_str(), host.size()) == 1;
    return named && X509_verify_cert(context.get()) == 1;
}

}  // namespace engine
