#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "account_sdk/bridge/callback.h"
#include "account_sdk/bridge/record.h"
#include "account_sdk/foundation/error.h"
#include "account_sdk/foundation/hub.h"
#include "account_sdk/foundation/network_records.h"

namespace ostra::foundation {

class IRpcNetworkHandler;

/// The hub's network service: it hands out remote-call handlers and keeps a default certificate. The network layer
/// itself is the native side's; the managed side keeps no state and takes no lock.
class INetworkService : public HandleObject {
public:
    struct CertificateInfo : Ostra::Foundation::Utilities::Record<CertificateInfo> {
        std::optional<std::string> certificate;
        std::optional<std::string> certificateKey;

        static constexpr auto Fields() {
            return std::tuple(&CertificateInfo::certificate, &CertificateInfo::certificateKey);
        }
        bool operator==(const CertificateInfo&) const = default;
    };

    using Text = std::optional<std::string>;
    using Certificate = std::optional<CertificateInfo>;

    using HandleObject::HandleObject;
    ~INetworkService() override;

    [[nodiscard]] Certificate getDefaultCertificateInfo();
    void setDefaultCertificateInfo(const Certificate& certInfo);
    /// The handler for a base URL, a configuration key, or a custom one; null when the native side has none, and the
    /// same object for a handler that is already held.
    [[nodiscard]] std::shared_ptr<IRpcNetworkHandler> getRpcNetworkHandler(const Text& baseUrl,
                                                                           const Certificate& certInfo = {});
    [[nodiscard]] std::shared_ptr<IRpcNetworkHandler> getRpcNetworkHandlerWithConfiguration(
        const Text& configurationKey, const Certificate& certInfo = {});
    [[nodiscard]] std::shared_ptr<IRpcNetworkHandler> createCustomRpcNetworkHandler(const Text& baseUrl,
                                                                                    const Certificate& certInfo = {});
    void idle();
};

class NetworkService {
public:
    [[nodiscard]] static std::shared_ptr<INetworkService> getService(const std::shared_ptr<IHub>& hub);
};

/// The per-stream object through which what a stream received is reported to the native stream. Only ever made
/// from a handle that the native side gives out.
class RpcNetworkDelegator : public HandleObject {
public:
    using HandleObject::HandleObject;
    ~RpcNetworkDelegator() override;

    [[nodiscard]] std::shared_ptr<IRpcNetworkHandler> getNetworkHandler();
    [[nodiscard]] std::int32_t getStreamId();
    void reportHeaderReceived(const std::optional<std::string>& headerBuffer, std::uint32_t headerBufferSize);
    /// `dataBuffer` is read during the call only.
    void reportDataReceived(const void* dataBuffer, std::int32_t dataBufferSize, const std::optional<Error>& error);
};

/// One handler, bound to a base URL or a configuration key: it opens, feeds and closes streams, and carries its
/// compression, reconnection policy, certificate and an interceptor that sees raw buffers.
class IRpcNetworkHandler : public HandleObject {
public:
    static constexpr std::int32_t kInvalidStreamId = -1;

    using Interceptor = Ostra::Foundation::Utilities::Callback<std::optional<RawBuffer>>;

    using HandleObject::HandleObject;
    ~IRpcNetworkHandler() override;

    [[nodiscard]] bool isPendingUpdate();
    /// The new stream's id, or kInvalidStreamId. `error` goes to the native side; nothing is read back from it.
    std::int32_t openStream(const std::optional<std::string>& relativeUrl,
                            const std::shared_ptr<RpcNetworkDelegator>& delegator, const std::optional<Error>& error);
    /// `pData` is read during the call only.
    std::int32_t sendData(std::int32_t streamId, const void* pData, std::int32_t iDataSize,
                          const std::optional<Error>& error);
    void closeStream(std::int32_t streamId);
    [[nodiscard]] INetworkService::Certificate getCertificateInfo();
    /// Each call hands the native side a new registration.
    void setInterceptorCallback(const Interceptor& interceptorCallback);
    void setGrpcCompressionOption(const std::optional<GrpcCompressionOption>& compressionOption);
    [[nodiscard]] std::optional<GrpcCompressionOption> getGrpcCompressionOption();
    void idle();
    [[nodiscard]] std::shared_ptr<IHub> getHub();
    void setAutoReconnectConfig(const std::optional<AutoReconnectConfig>& config);
    [[nodiscard]] std::optional<AutoReconnectConfig> getAutoReconnectConfig();
};

/// A cancellable context of remote work on a hub.
class StreamContext : public HandleObject {
public:
    /// A new context; a null hub passes handle 0.
    [[nodiscard]] static std::shared_ptr<StreamContext> create(const std::shared_ptr<IHub>& hub);

    using HandleObject::HandleObject;
    ~StreamContext() override;

    [[nodiscard]] bool isValid();
    void finish();
    void cancel();
};

}  // namespace ostra::foundation
