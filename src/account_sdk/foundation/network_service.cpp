/*
 * Carries the network classes' calls over to the native side by handle. A hub leads to
 * INetworkService, which hands out IRpcNetworkHandler objects; a handler opens a stream with a
 * delegator, and the stream id it returns is what sendData and closeStream take.
 * RpcNetworkDelegator reports received headers and data the other way, into the native stream.
 * Calls that pass only integers go straight to the native function, while records, texts and
 * objects go through the calls helpers.
 */
#include "account_sdk/foundation/network_service.h"

#include "account_sdk/bridge/calls.h"
#include "account_sdk/bridge/native.h"

namespace ostra::foundation {

namespace calls = Ostra::Foundation::Utilities::calls;
using Handler = std::shared_ptr<IRpcNetworkHandler>;
using Certificate = INetworkService::Certificate;

// Each class here passes Finalise its own native destroy function; pairing a handle with another
// class's function would end the wrong kind of object.
INetworkService::~INetworkService() { Finalise(native::ostra_foundation_INetworkService_destroy); }

Certificate INetworkService::getDefaultCertificateInfo() {
    // An empty optional means that there is no certificate record, which differs from a record
    // whose two texts are absent.
    return calls::Get<Certificate>(native::ostra_foundation_INetworkService_getDefaultCertificateInfo, m_handle);
}

void INetworkService::setDefaultCertificateInfo(const Certificate& certInfo) {
    calls::Invoke(native::ostra_foundation_INetworkService_setDefaultCertificateInfo, m_handle, certInfo);
}

Handler INetworkService::getRpcNetworkHandler(const Text& baseUrl, const Certificate& certInfo) {
    // An omitted certInfo arrives as an empty optional and is passed on as such; the default
    // certificate is not looked up or filled in here.
    return calls::Get<Handler>(native::ostra_foundation_INetworkService_getRpcNetworkHandler, m_handle, baseUrl,
                               certInfo);
}

Handler INetworkService::getRpcNetworkHandlerWithConfiguration(const Text& configurationKey,
                                                               const Certificate& certInfo) {
    // Same result type as the lookup by base URL, but the text is a configuration key. Both are
    // plain Text, so the compiler does not catch a URL passed here.
    return calls::Get<Handler>(native::ostra_foundation_INetworkService_getRpcNetworkHandlerWithConfiguration, m_handle,
                               configurationKey, certInfo);
}

Handler INetworkService::createCustomRpcNetworkHandler(const Text& baseUrl, const Certificate& certInfo) {
    return calls::Get<Handler>(native::ostra_foundation_INetworkService_createCustomRpcNetworkHandler, m_handle,
                               baseUrl, certInfo);
}

void INetworkService::idle() { native::ostra_foundation_INetworkService_idle(m_handle); }

std::shared_ptr<INetworkService> NetworkService::getService(const std::shared_ptr<IHub>& hub) {
    return calls::Get<std::shared_ptr<INetworkService>>(native::ostra_foundation_NetworkService_getService, hub);
}

RpcNetworkDelegator::~RpcNetworkDelegator() { Finalise(native::ostra_foundation_RpcNetworkDelegator_destroy); }

Handler RpcNetworkDelegator::getNetworkHandler() {
    return calls::Get<Handler>(native::ostra_foundation_RpcNetworkDelegator_getNetworkHandler, m_handle);
}

std::int32_t RpcNetworkDelegator::getStreamId() {
    return native::ostra_foundation_RpcNetworkDelegator_getStreamId(m_handle);
}

void RpcNetworkDelegator::reportHeaderReceived(const std::optional<std::string>& headerBuffer,
                                               std::uint32_t headerBufferSize) {
    // The size is sent as given and not compared with the text, so the caller has to keep the two
    // in step.
    calls::Invoke(native::ostra_foundation_RpcNetworkDelegator_reportHeaderReceived, m_handle, headerBuffer,
                  headerBufferSize);
}

void RpcNetworkDelegator::reportDataReceived(const void* dataBuffer, std::int32_t dataBufferSize,
                                             const std::optional<Error>& error) {
    // A raw pointer carries no length, so dataBufferSize must not exceed the bytes that are
    // readable at dataBuffer.
    calls::Invoke(native::ostra_foundation_RpcNetworkDelegator_reportDataReceived, m_handle, dataBuffer, dataBufferSize,
                  error);
}

IRpcNetworkHandler::~IRpcNetworkHandler() { Finalise(native::ostra_foundation_IRpcNetworkHandler_destroy); }

bool IRpcNetworkHandler::isPendingUpdate() {
    return calls::Get<bool>(native::ostra_foundation_IRpcNetworkHandler_isPendingUpdate, m_handle);
}

std::int32_t IRpcNetworkHandler::openStream(const std::optional<std::string>& relativeUrl,
                                            const std::shared_ptr<RpcNetworkDelegator>& delegator,
                                            const std::optional<Error>& error) {
    // Keep the returned id, since the handler object does not store it; compare it with
    // kInvalidStreamId, -1, before sending.
    return calls::Invoke(native::ostra_foundation_IRpcNetworkHandler_openStream, m_handle, relativeUrl, delegator,
                         error);
}

std::int32_t IRpcNetworkHandler::sendData(std::int32_t streamId, const void* pData, std::int32_t iDataSize,
                                          const std::optional<Error>& error) {
    // The stream id and the size are both 32-bit integers, so swapping them would compile around
    // the pointer only with a cast. The native result is returned unchanged, for the caller to
    // check.
    return calls::Invoke(native::ostra_foundation_IRpcNetworkHandler_sendData, m_handle, streamId, pData, iDataSize,
                         error);
}

void IRpcNetworkHandler::closeStream(std::int32_t streamId) {
    native::ostra_foundation_IRpcNetworkHandler_closeStream(m_handle, streamId);
}

Certificate IRpcNetworkHandler::getCertificateInfo() {
    return calls::Get<Certificate>(native::ostra_foundation_IRpcNetworkHandler_getCertificateInfo, m_handle);
}

void IRpcNetworkHandler::setInterceptorCallback(const Interceptor& interceptorCallback) {
    // Here the callback comes before the handle in the argument list, unlike in the other calls;
    // the helper takes the native function and the callback first.
    calls::Async(native::ostra_foundation_IRpcNetworkHandler_setInterceptorCallback, interceptorCallback, m_handle);
}

void IRpcNetworkHandler::setGrpcCompressionOption(const std::optional<GrpcCompressionOption>& compressionOption) {
    calls::Invoke(native::ostra_foundation_IRpcNetworkHandler_setGrpcCompressionOption, m_handle, compressionOption);
}

std::optional<GrpcCompressionOption> IRpcNetworkHandler::getGrpcCompressionOption() {
    // Empty when there is no option record, which is not the same as a record with algorithm NONE.
    return calls::Get<std::optional<GrpcCompressionOption>>(
        native::ostra_foundation_IRpcNetworkHandler_getGrpcCompressionOption, m_handle);
}

void IRpcNetworkHandler::idle() { native::ostra_foundation_IRpcNetworkHandler_idle(m_handle); }

std::shared_ptr<IHub> IRpcNetworkHandler::getHub() {
    // Asked of the native side each time; the handler object holds no hub pointer of its own.
    return calls::Get<std::shared_ptr<IHub>>(native::ostra_foundation_IRpcNetworkHandler_getHub, m_handle);
}

void IRpcNetworkHandler::setAutoReconnectConfig(const std::optional<AutoReconnectConfig>& config) {
    calls::Invoke(native::ostra_foundation_IRpcNetworkHandler_setAutoReconnectConfig, m_handle, config);
}

std::optional<AutoReconnectConfig> IRpcNetworkHandler::getAutoReconnectConfig() {
    return calls::Get<std::optional<AutoReconnectConfig>>(
        native::ostra_foundation_IRpcNetworkHandler_getAutoReconnectConfig, m_handle);
}

std::shared_ptr<StreamContext> StreamContext::create(const std::shared_ptr<IHub>& hub) {
    // Make supplies the handle and the native context is then created under it. The lambda
    // captures hub by reference, so it must not be kept beyond this call.
    return HandleObject::Make<StreamContext>(
        [&](std::int32_t handle) { calls::Invoke(native::ostra_foundation_StreamContext_create, handle, hub); });
}

StreamContext::~StreamContext() { Finalise(native::ostra_foundation_StreamContext_destroy); }

bool StreamContext::isValid() { return calls::Get<bool>(native::ostra_foundation_StreamContext_isValid, m_handle); }
// finish and cancel leave m_handle as it is; the native context is given up only in the
// destructor, so isValid can still be asked afterwards.
void StreamContext::finish() { native::ostra_foundation_StreamContext_finish(m_handle); }
void StreamContext::cancel() { native::ostra_foundation_StreamContext_cancel(m_handle); }

}  // namespace ostra::foundation
