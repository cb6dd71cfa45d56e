#include "account_sdk/foundation/network_records.h"
#include "account_sdk/foundation/network_service.h"
#include "standins/account/core/blocks.h"
#include "standins/account/core/declarations.h"

namespace {

using namespace standins::account;
using Certificate = ostra::foundation::INetworkService::CertificateInfo;
using ostra::foundation::AutoReconnectConfig;
using ostra::foundation::GrpcCompressionOption;
using ostra::foundation::RawBuffer;

Core& core() { return Core::Get(); }

/// One handler. Offline there is no server: a stream echoes what is sent on it to the handler's interceptors.
struct Handler {
    std::mutex mutex;
    std::string base;
    std::optional<Certificate> certificate;
    GrpcCompressionOption compression;
    AutoReconnectConfig reconnect;
    std::map<std::int32_t, std::string> streams;
    std::int32_t nextStream = 1;
    std::vector<Listener> interceptors;
};

/// The network layer of one hub: its default certificate and its handlers by base URL or configuration key.
struct Network {
    std::mutex mutex;
    std::optional<Certificate> certificate;
    std::map<std::string, std::pair<std::shared_ptr<Handler>, Handle>> handlers;
};

std::shared_ptr<Network> NetworkOf(Handle object) { return core().Service<Network>(HubOf(object), "network.state"); }

std::shared_ptr<Handler> HandlerOf(Handle handler) {
    const auto object = core().Find(handler);
    if (!object || object->kind != "rpcHandler") return nullptr;
    return object->data.As<Handler>();
}

Handle NewHandler(Handle service, const std::string& base, std::optional<Certificate> certificate) {
    auto state = std::make_shared<Handler>();
    state->base = base;
    state->certificate = std::move(certificate);
    return core().Name({.kind = "rpcHandler", .hub = HubOf(service), .data = std::move(state)});
}

/// The shared handler for `key`: the same while it is named.
Handle SharedHandler(Handle service, const std::string& key, Block certInfo) {
    auto certificate = Take<std::optional<Certificate>>(certInfo);
    const auto network = NetworkOf(service);
    if (!network || key.empty()) return 0;
    const std::lock_guard lock(network->mutex);
    auto& [state, handle] = network->handlers[key];
    if (handle == 0 || !core().Find(handle)) {
        handle = NewHandler(service, key, certificate ? certificate : network->certificate);
        state = HandlerOf(handle);
    }
    return handle;
}

template <class Action>
auto WithHandler(Handle handler, Action action) {
    return Safely([&] {
        const auto state = HandlerOf(handler);
        using Result = decltype(action(*state));
        if (!state) return Result();
        const std::lock_guard lock(state->mutex);
        return action(*state);
    });
}

/// Hands `bytes` to the handler's interceptors at the next pump.
void Echo(Handle handler, const std::vector<Listener>& interceptors, const std::vector<std::uint8_t>& bytes) {
    const auto hub = HubOf(handler);
    for (const auto& listener : interceptors) {
        const auto routine = reinterpret_cast<Routine1>(listener.routine);
        core().Post(
            hub, listener.group,
            [routine, pointer = listener.callback, bytes] {
                RawBuffer buffer;
                buffer.bytes = bytes;
                routine(pointer, buffer.Serialize());
            },
            nullptr);
    }
}

/// A delegator reports for one stream of one handler.
struct Delegator {
    Handle handler = 0;
    std::int32_t stream = -1;
};

std::shared_ptr<Delegator> DelegatorOf(Handle delegator) {
    const auto object = core().Find(delegator);
    if (!object || object->kind != "rpcDelegator") return nullptr;
    return object->data.As<Delegator>();
}

}  // namespace

extern "C" {

Block ostra_foundation_INetworkService_getDefaultCertificateInfo(Handle service) {
    return Safely([&] {
        const auto network = NetworkOf(service);
        if (!network) return static_cast<Block>(nullptr);
        const std::lock_guard lock(network->mutex);
        return Give(network->certificate);
    });
}

void ostra_foundation_INetworkService_setDefaultCertificateInfo(Handle service, Block certInfo) {
    Safely([&] {
        auto certificate = Take<std::optional<Certificate>>(certInfo);
        const auto network = NetworkOf(service);
        if (!network) return;
        const std::lock_guard lock(network->mutex);
        network->certificate = std::move(certificate);
    });
}

Handle ostra_foundation_INetworkService_getRpcNetworkHandler(Handle service, Block baseUrl, Block certInfo) {
    return Safely([&] { return SharedHandler(service, "url:" + TakeText(baseUrl), certInfo); });
}

Handle ostra_foundation_INetworkService_getRpcNetworkHandlerWithConfiguration(Handle service, Block configurationKey,
                                                                              Block certInfo) {
    return Safely([&] { return SharedHandler(service, "key:" + TakeText(configurationKey), certInfo); });
}

Handle ostra_foundation_INetworkService_createCustomRpcNetworkHandler(Handle service, Block baseUrl, Block certInfo) {
    return Safely([&] {
        const auto base = TakeText(baseUrl);
        auto certificate = Take<std::optional<Certificate>>(certInfo);
        // A custom handler is the caller's own: never shared, and made anew on each call.
        return base.empty() ? 0 : NewHandler(service, base, std::move(certificate));
    });
}

void ostra_foundation_INetworkService_idle(Handle /*service*/) {
    // Echoes are queued as they are sent; there is no connection to service.
}

Flag ostra_foundation_IRpcNetworkHandler_isPendingUpdate(Handle handler) {
    return WithHandler(handler, [](Handler& state) { return state.streams.empty() ? 0 : 1; });
}

std::int32_t ostra_foundation_IRpcNetworkHandler_openStream(Handle handler, Block relativeUrl, Handle delegator,
                                                            Block error) {
    return Safely([&] {
        const auto url = TakeText(relativeUrl);
        Discard<ostra::foundation::Error>(error);
        const auto stream = WithHandler(handler, [&](Handler& state) {
            const auto id = state.nextStream++;
            state.streams[id] = url;
            return id;
        });
        if (stream == 0) return -1;
        // The stream's delegator, if it names nothing else, now reports for this stream.
        if (delegator != 0 && !core().Find(delegator)) {
            auto reports = std::make_shared<Delegator>(Delegator{.handler = handler, .stream = stream});
            core().Adopt(delegator, {.kind = "rpcDelegator", .hub = HubOf(handler), .data = std::move(reports)});
        }
        return stream;
    });
}

std::int32_t ostra_foundation_IRpcNetworkHandler_sendData(Handle handler, std::int32_t streamId, const void* data,
                                                          std::int32_t size, Block error) {
    return Safely([&] {
        Discard<ostra::foundation::Error>(error);
        if (size < 0 || (size > 0 && !data)) return -1;
        std::vector<std::uint8_t> bytes(static_cast<const std::uint8_t*>(data),
                                        static_cast<const std::uint8_t*>(data) + size);
        std::vector<Listener> interceptors;
        const bool open = WithHandler(handler, [&](Handler& state) {
            interceptors = state.interceptors;
            return state.streams.contains(streamId);
        });
        if (!open) return -1;
        Echo(handler, interceptors, bytes);
        return size;
    });
}

void ostra_foundation_IRpcNetworkHandler_closeStream(Handle handler, std::int32_t streamId) {
    WithHandler(handler, [&](Handler& state) { state.streams.erase(streamId); });
}

Block ostra_foundation_IRpcNetworkHandler_getCertificateInfo(Handle handler) {
    return WithHandler(handler, [](Handler& state) { return Give(state.certificate); });
}

void ostra_foundation_IRpcNetworkHandler_setInterceptorCallback(Handle handler, Routine1 routine, GroupId group,
                                                                Pointer callback) {
    Safely([&] {
        const Listener listener{.routine = reinterpret_cast<void*>(routine), .group = group, .callback = callback};
        // The hub keeps the registration, and lets go of its pointer when it ends.
        core().Listen(HubOf(handler), "network.interceptor", listener);
        WithHandler(handler, [&](Handler& state) { state.interceptors.push_back(listener); });
    });
}

void ostra_foundation_IRpcNetworkHandler_setGrpcCompressionOption(Handle handler, Block option) {
    const auto compression = Safely([&] { return Take<std::optional<GrpcCompressionOption>>(option); });
    WithHandler(handler, [&](Handler& state) { state.compression = compression.value_or(GrpcCompressionOption()); });
}

Block ostra_foundation_IRpcNetworkHandler_getGrpcCompressionOption(Handle handler) {
    return WithHandler(handler, [](Handler& state) { return Give(state.compression); });
}

void ostra_foundation_IRpcNetworkHandler_idle(Handle /*handler*/) {}

Handle ostra_foundation_IRpcNetworkHandler_getHub(Handle handler) {
    return Safely([&] { return HandlerOf(handler) ? HubOf(handler) : 0; });
}

void ostra_foundation_IRpcNetworkHandler_setAutoReconnectConfig(Handle handler, Block config) {
    const auto reconnect = Safely([&] { return Take<std::optional<AutoReconnectConfig>>(config); });
    WithHandler(handler, [&](Handler& state) { state.reconnect = reconnect.value_or(AutoReconnectConfig()); });
}

Block ostra_foundation_IRpcNetworkHandler_getAutoReconnectConfig(Handle handler) {
    return WithHandler(handler, [](Handler& state) { return Give(state.reconnect); });
}

void ostra_foundation_IRpcNetworkHandler_destroy(Handle handler) {
    Safely([&] { core().Unname(handler); });
}

Handle ostra_foundation_RpcNetworkDelegator_getNetworkHandler(Handle delegator) {
    return Safely([&] {
        const auto reports = DelegatorOf(delegator);
        return reports ? reports->handler : 0;
    });
}

std::int32_t ostra_foundation_RpcNetworkDelegator_getStreamId(Handle delegator) {
    return Safely([&] {
        const auto reports = DelegatorOf(delegator);
        return reports ? reports->stream : -1;
    });
}

void ostra_foundation_RpcNetworkDelegator_reportHeaderReceived(Handle /*delegator*/, Block header,
                                                               std::uint32_t /*size*/) {
    // What arrives for a stream is only echoed; a header carries nothing to echo.
    Safely([&] { Discard<std::string>(header); });
}

void ostra_foundation_RpcNetworkDelegator_reportDataReceived(Handle delegator, const void* data, std::int32_t size,
                                                             Block error) {
    Safely([&] {
        Discard<ostra::foundation::Error>(error);
        const auto reports = DelegatorOf(delegator);
        if (!reports || size < 0 || (size > 0 && !data)) return;
        std::vector<Listener> interceptors;
        WithHandler(reports->handler, [&](Handler& state) { interceptors = state.interceptors; });
        Echo(reports->handler, interceptors,
             std::vector<std::uint8_t>(static_cast<const std::uint8_t*>(data),
                                       static_cast<const std::uint8_t*>(data) + size));
    });
}

void ostra_foundation_RpcNetworkDelegator_destroy(Handle delegator) {
    Safely([&] { core().Unname(delegator); });
}

std::int32_t ostra_foundation_StreamContext_create(Handle context, Handle hub) {
    return Safely([&] {
        core().Adopt(context, {.kind = "streamContext", .hub = hub, .data = std::make_shared<std::atomic<bool>>(true)});
        return 0;
    });
}

Flag ostra_foundation_StreamContext_isValid(Handle context) {
    return Safely([&] {
        const auto object = core().Find(context);
        if (!object || object->kind != "streamContext") return 0;
        return object->data.As<std::atomic<bool>>()->load() ? 1 : 0;
    });
}

void ostra_foundation_StreamContext_finish(Handle context) {
    Safely([&] {
        const auto object = core().Find(context);
        if (object && object->kind == "streamContext") object->data.As<std::atomic<bool>>()->store(false);
    });
}

void ostra_foundation_StreamContext_cancel(Handle context) { ostra_foundation_StreamContext_finish(context); }

void ostra_foundation_StreamContext_destroy(Handle context) {
    Safely([&] { core().Unname(context); });
}

}  // extern "C"
