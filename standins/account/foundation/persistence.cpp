#include <chrono>

#include <fmt/format.h>

#include "account_sdk/persistence/persistence_service.h"
#include "standins/account/core/blocks.h"
#include "standins/account/core/declarations.h"
#include "standins/account/core/users.h"

namespace {

using namespace standins::account;
using Code = ostra::foundation::FoundationError::Code;
using Details = ostra::foundation::IPersistenceContainer::ContainerDetails;
using Encryption = ostra::foundation::IPersistenceContainer::Encryption;
using ostra::foundation::Error;
using ostra::foundation::IPersistenceService;
using Outcome = std::optional<Error>;
using Text = std::optional<std::string>;

Core& core() { return Core::Get(); }

/// One stored value of a stream container or of the delegate: its bytes, when they were last written, and whether
/// a write stream is open on it.
struct Blob {
    std::mutex mutex;
    std::string bytes;
    std::uint64_t date = 0;
    bool writing = false;
};

/// What a key-value or stream container holds. Every handle to it shares it, so that a deleted container's
/// stragglers change nothing that a new one sees.
struct Contents {
    std::mutex mutex;
    bool encrypted = false;
    std::map<std::string, std::string> values;
    std::map<std::string, std::shared_ptr<Blob>> blobs;
};

struct Named {
    std::shared_ptr<Contents> contents;
    Handle handle = 0;
};

/// The store of one hub.
struct Store {
    std::mutex mutex;
    std::string publisher = "Offline";
    Handle delegate = 0;
    bool initialized = false;
    std::map<std::string, Named> containers;
    std::map<std::string, Named> streamContainers;
    std::map<std::string, std::shared_ptr<Blob>> delegateBlobs;
};

std::shared_ptr<Store> StoreOf(Handle object) { return core().Service<Store>(HubOf(object), "persistence.store"); }

std::shared_ptr<Contents> ContentsOf(Handle container) { return DataOf<Contents>(container); }

/// A container is told apart by its name and the platform user it belongs to.
std::string KeyOf(const Details& details) {
    const auto user = details.user ? UserOf(details.user->GetHandle()) : nullptr;
    return fmt::format("{}#{}", details.containerName.value_or(""), user ? user->id : 0U);
}

Details DetailsOf(Text name, bool encrypted) {
    Details details;
    details.containerName = std::move(name);
    details.encryption = encrypted ? Encryption::DEFAULT : Encryption::NONE;
    return details;
}

std::uint64_t Now() {
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count());
}

Outcome Refusal(Code code, std::string reason) { return FoundationFailure(code, std::move(reason)); }

/// The container under `details`, named once and then the same handle while that name lives.
Handle Open(Handle service, const Details& details, bool streams, Outcome& error) {
    const auto store = StoreOf(service);
    if (!store) {
        error = Refusal(Code::NOT_READY, "No such service.");
        return 0;
    }
    if (details.containerName.value_or("").empty()) {
        error = Refusal(Code::INVALID_ARGUMENT, "A container needs a name.");
        return 0;
    }
    const std::lock_guard lock(store->mutex);
    if (streams && !store->initialized) {
        error = Refusal(Code::NOT_INITIALIZED, "The store has no stream back end yet.");
        return 0;
    }
    auto& named = (streams ? store->streamContainers : store->containers)[KeyOf(details)];
    if (!named.contents) {
        named.contents = std::make_shared<Contents>();
        named.contents->encrypted = details.encryption == Encryption::DEFAULT;
    }
    if (named.handle == 0 || !core().Find(named.handle)) {
        named.handle = core().Name(
            {.kind = streams ? "streamContainer" : "container", .hub = HubOf(service), .data = named.contents});
    }
    return named.handle;
}

void Answer(Handle object, GroupId group, HandleErrorRoutine routine, Pointer callback, Handle handle, Outcome error,
            const std::string& operation) {
    if (auto injected = core().TakeNextError(operation)) {
        error = std::move(injected);
        handle = 0;
    }
    Complete(HubOf(object), group, routine, callback, [handle, error] { return std::make_tuple(handle, Give(error)); });
}

void Report(Handle object, GroupId group, Routine1 routine, Pointer callback, Outcome error,
            const std::string& operation) {
    if (auto injected = core().TakeNextError(operation)) error = std::move(injected);
    Complete(HubOf(object), group, routine, callback, [error] { return std::make_tuple(Give(error)); });
}

Outcome Delete(Handle service, const Details& details) {
    const auto store = StoreOf(service);
    if (!store) return Refusal(Code::NOT_READY, "No such service.");
    const std::lock_guard lock(store->mutex);
    if (store->containers.erase(KeyOf(details)) == 0) {
        return Refusal(Code::PERSISTENCE_STORAGE_ACCESS, "There is no such container.");
    }
    return std::nullopt;
}

/// What committing a container says: too much data is refused.
Outcome Commit(Handle container) {
    const auto contents = ContentsOf(container);
    if (!contents) return Refusal(Code::PERSISTENCE_STORAGE_ACCESS, "No such container.");
    const std::lock_guard lock(contents->mutex);
    std::uint64_t size = 0;
    for (const auto& [key, value] : contents->values) size += key.size() + value.size();
    if (size > IPersistenceService::kMaximumContainerDataSize) {
        return Refusal(Code::PERSISTENCE_OVERSIZE, "The container holds more than the store keeps.");
    }
    return std::nullopt;
}

/// A write stream on `blob`, which stays busy until the stream's handle ends.
Handle OpenWriting(Handle owner, const std::shared_ptr<Blob>& blob, Outcome& error) {
    const std::lock_guard lock(blob->mutex);
    if (blob->writing) {
        error = Refusal(Code::PERSISTENCE_STREAM_IN_USE, "A write stream is already open on the value.");
        return 0;
    }
    blob->writing = true;
    blob->bytes.clear();
    blob->date = Now();
    return core().Name({.kind = "writeStream", .hub = HubOf(owner), .data = blob});
}

/// The read stream of `blob`: a block that holds its bytes, or 0 for an empty value.
Block ReadBlock(const std::shared_ptr<Blob>& blob) {
    const std::lock_guard lock(blob->mutex);
    return blob->bytes.empty() ? nullptr : Give(blob->bytes);
}

/// Runs `action` on a container's contents under their lock; an unknown handle gives T's empty value.
template <class Action>
auto WithContents(Handle container, Action action) {
    return Safely([&] {
        const auto contents = ContentsOf(container);
        if (!contents) return decltype(action(*contents))();
        const std::lock_guard lock(contents->mutex);
        return action(*contents);
    });
}

}  // namespace

extern "C" {

Handle ostra_foundation_PersistenceService_getDefaultStreamDelegate(Handle hub) {
    return Safely([&] {
        const auto store = core().Service<Store>(hub, "persistence.store");
        if (!store) return 0;
        const std::lock_guard lock(store->mutex);
        if (store->delegate == 0 || !core().Find(store->delegate)) {
            store->delegate = core().Name({.kind = "streamDelegate", .hub = hub});
        }
        return store->delegate;
    });
}

Flag ostra_foundation_IPersistenceService_isInitialized(Handle service) {
    return Safely([&] {
        const auto store = StoreOf(service);
        if (!store) return 0;
        const std::lock_guard lock(store->mutex);
        return store->initialized ? 1 : 0;
    });
}

void ostra_foundation_IPersistenceService_listenToInitializationUpdate(Handle service, HandleRoutine routine,
                                                                       GroupId group, Pointer callback) {
    Safely([&] {
        core().Listen(HubOf(service), "persistence.initialized",
                      {.routine = reinterpret_cast<void*>(routine), .group = group, .callback = callback});
    });
}

void ostra_foundation_IPersistenceService_initializeWithStreamDelegate(Handle service, Handle streamDelegate) {
    Safely([&] {
        const auto store = StoreOf(service);
        const auto object = core().Find(streamDelegate);
        if (!store || !object || object->kind != "streamDelegate") return;
        {
            const std::lock_guard lock(store->mutex);
            store->initialized = true;
        }
        const auto hub = HubOf(service);
        for (const auto& listener : core().ListenersOf(hub, "persistence.initialized")) {
            const auto routine = reinterpret_cast<HandleRoutine>(listener.routine);
            core().Post(hub, listener.group, [=, pointer = listener.callback] { routine(pointer, service); }, nullptr);
        }
    });
}

void ostra_foundation_IPersistenceService_checkContainerExistence(Handle service, Block containerName,
                                                                  FlagErrorRoutine routine, GroupId group,
                                                                  Pointer callback) {
    Safely([&] {
        const auto key = KeyOf(DetailsOf(Take<Text>(containerName), false));
        const auto store = StoreOf(service);
        Outcome error;
        Flag exists = 0;
        if (!store) {
            error = Refusal(Code::NOT_READY, "No such service.");
        } else {
            const std::lock_guard lock(store->mutex);
            exists = store->containers.contains(key) ? 1 : 0;
        }
        Complete(HubOf(service), group, routine, callback,
                 [exists, error] { return std::make_tuple(exists, Give(error)); });
    });
}

void ostra_foundation_IPersistenceService_requestContainer_0(Handle service, Block details, HandleErrorRoutine routine,
                                                             GroupId group, Pointer callback) {
    Safely([&] {
        Outcome error;
        const auto handle = Open(service, Take<std::optional<Details>>(details).value_or(Details()), false, error);
        Answer(service, group, routine, callback, handle, error, "requestContainer");
    });
}

void ostra_foundation_IPersistenceService_requestContainer_1(Handle service, Block containerName, Flag encrypted,
                                                             HandleErrorRoutine routine, GroupId group,
                                                             Pointer callback) {
    Safely([&] {
        Outcome error;
        const auto handle = Open(service, DetailsOf(Take<Text>(containerName), encrypted != 0), false, error);
        Answer(service, group, routine, callback, handle, error, "requestContainer");
    });
}

void ostra_foundation_IPersistenceService_deleteContainer_0(Handle service, Block containerName, Routine1 routine,
                                                            GroupId group, Pointer callback) {
    Safely([&] {
        const auto error = Delete(service, DetailsOf(Take<Text>(containerName), false));
        Report(service, group, routine, callback, error, "deleteContainer");
    });
}

void ostra_foundation_IPersistenceService_deleteContainer_1(Handle service, Block details, Routine1 routine,
                                                            GroupId group, Pointer callback) {
    Safely([&] {
        const auto error = Delete(service, Take<std::optional<Details>>(details).value_or(Details()));
        Report(service, group, routine, callback, error, "deleteContainer");
    });
}

Block ostra_foundation_IPersistenceService_getPublisherName(Handle service) {
    return Safely([&] {
        const auto store = StoreOf(service);
        if (!store) return static_cast<Block>(nullptr);
        const std::lock_guard lock(store->mutex);
        return Give(store->publisher);
    });
}

void ostra_foundation_IPersistenceService_setPublisherName(Handle service, Block overridePublisherName) {
    Safely([&] {
        const auto name = TakeText(overridePublisherName);
        const auto store = StoreOf(service);
        if (!store) return;
        const std::lock_guard lock(store->mutex);
        store->publisher = name;
    });
}

void ostra_foundation_IPersistenceService_requestStreamContainer_0(Handle service, Block details,
                                                                   HandleErrorRoutine routine, GroupId group,
                                                                   Pointer callback) {
    Safely([&] {
        Outcome error;
        const auto handle = Open(service, Take<std::optional<Details>>(details).value_or(Details()), true, error);
        Answer(service, group, routine, callback, handle, error, "requestStreamContainer");
    });
}

void ostra_foundation_IPersistenceService_requestStreamContainer_1(Handle service, Block containerName, Flag encrypted,
                                                                   HandleErrorRoutine routine, GroupId group,
                                                                   Pointer callback) {
    Safely([&] {
        Outcome error;
        const auto handle = Open(service, DetailsOf(Take<Text>(containerName), encrypted != 0), true, error);
        Answer(service, group, routine, callback, handle, error, "requestStreamContainer");
    });
}

// Key-value containers.

Flag ostra_foundation_IPersistenceContainer_isEncrypted(Handle container) {
    return WithContents(container, [](Contents& contents) { return contents.encrypted ? 1 : 0; });
}

void ostra_foundation_IPersistenceContainer_setEncrypted(Handle container, std::int32_t encryption) {
    WithContents(container, [&](Contents& contents) { contents.encrypted = encryption != 0; });
}

Flag ostra_foundation_IPersistenceContainer_empty(Handle container) {
    return WithContents(container, [](Contents& contents) { return contents.values.empty() ? 1 : 0; });
}

Flag ostra_foundation_IPersistenceContainer_hasKey(Handle container, Block key) {
    const auto name = Safely([&] { return TakeText(key); });
    return WithContents(container, [&](Contents& contents) { return contents.values.contains(name) ? 1 : 0; });
}

void ostra_foundation_IPersistenceContainer_removeKey(Handle container, Block key) {
    const auto name = Safely([&] { return TakeText(key); });
    WithContents(container, [&](Contents& contents) { contents.values.erase(name); });
}

Block ostra_foundation_IPersistenceContainer_getValue_0(Handle container, Block key) {
    const auto name = Safely([&] { return TakeText(key); });
    return WithContents(container, [&](Contents& contents) {
        const auto found = contents.values.find(name);
        return found == contents.values.end() ? static_cast<Block>(nullptr) : Give(found->second);
    });
}

Block ostra_foundation_IPersistenceContainer_getValue_1(Handle container, Block key, Block defaultValue) {
    const auto name = Safely([&] { return TakeText(key); });
    const auto fallback = Safely([&] { return Take<Text>(defaultValue); });
    return WithContents(container, [&](Contents& contents) {
        const auto found = contents.values.find(name);
        return found == contents.values.end() ? Give(fallback) : Give(found->second);
    });
}

void ostra_foundation_IPersistenceContainer_setValue(Handle container, Block key, Block value) {
    const auto name = Safely([&] { return TakeText(key); });
    const auto text = Safely([&] { return TakeText(value); });
    WithContents(container, [&](Contents& contents) { contents.values[name] = text; });
}

void ostra_foundation_IPersistenceContainer_clear(Handle container) {
    WithContents(container, [](Contents& contents) { contents.values.clear(); });
}

Block ostra_foundation_IPersistenceContainer_update_0(Handle container, Routine1 routine, GroupId group,
                                                      Pointer callback) {
    return Safely([&] {
        Report(container, group, routine, callback, Commit(container), "update");
        return static_cast<Block>(nullptr);
    });
}

Block ostra_foundation_IPersistenceContainer_update_1(Handle container) {
    return Safely([&] { return Give(Commit(container)); });
}

void ostra_foundation_IPersistenceContainer_destroy(Handle container) {
    Safely([&] { core().Unname(container); });
}

// Stream containers.

Flag ostra_foundation_IStreamContainer_isEmpty(Handle container) {
    return WithContents(container, [](Contents& contents) { return contents.blobs.empty() ? 1 : 0; });
}

Flag ostra_foundation_IStreamContainer_hasKey(Handle container, Block key) {
    const auto name = Safely([&] { return TakeText(key); });
    return WithContents(container, [&](Contents& contents) { return contents.blobs.contains(name) ? 1 : 0; });
}

void ostra_foundation_IStreamContainer_removeKey(Handle container, Block key, Routine1 routine, GroupId group,
                                                 Pointer callback) {
    Safely([&] {
        const auto name = TakeText(key);
        const auto error = WithContents(container, [&](Contents& contents) -> Outcome {
            if (contents.blobs.erase(name) == 0) return Refusal(Code::PERSISTENCE_STREAM_KEY_NOT_FOUND, "No such key.");
            return std::nullopt;
        });
        Report(container, group, routine, callback, error, "removeKey");
    });
}

void ostra_foundation_IStreamContainer_removeKeys(Handle container, Block keysToRemove, Routine1 routine, GroupId group,
                                                  Pointer callback) {
    Safely([&] {
        const auto keys = Take<std::optional<std::vector<std::string>>>(keysToRemove);
        Outcome error;
        if (!keys) {
            error = Refusal(Code::INVALID_ARGUMENT, "No keys.");
        } else {
            WithContents(container, [&](Contents& contents) {
                for (const auto& key : *keys) contents.blobs.erase(key);
            });
        }
        Report(container, group, routine, callback, error, "removeKeys");
    });
}

void ostra_foundation_IStreamContainer_clear(Handle container, Routine1 routine, GroupId group, Pointer callback) {
    Safely([&] {
        WithContents(container, [](Contents& contents) { contents.blobs.clear(); });
        Report(container, group, routine, callback, std::nullopt, "clear");
    });
}

std::uint32_t ostra_foundation_IStreamContainer_getValueSize(Handle container, Block key) {
    const auto name = Safely([&] { return TakeText(key); });
    return WithContents(container, [&](Contents& contents) {
        const auto found = contents.blobs.find(name);
        if (found == contents.blobs.end()) return 0U;
        const std::lock_guard blobLock(found->second->mutex);
        return static_cast<std::uint32_t>(found->second->bytes.size());
    });
}

std::uint64_t ostra_foundation_IStreamContainer_getValueDate(Handle container, Block key) {
    const auto name = Safely([&] { return TakeText(key); });
    return WithContents(container, [&](Contents& contents) {
        const auto found = contents.blobs.find(name);
        if (found == contents.blobs.end()) return std::uint64_t{0};
        const std::lock_guard blobLock(found->second->mutex);
        return found->second->date;
    });
}

Block ostra_foundation_IStreamContainer_getKeys(Handle container) {
    return WithContents(container, [](Contents& contents) {
        std::vector<std::string> keys;
        for (const auto& [key, blob] : contents.blobs) keys.push_back(key);
        return Give(keys);
    });
}

void ostra_foundation_IStreamContainer_openReadStream(Handle container, Block key, Routine2 routine, GroupId group,
                                                      Pointer callback) {
    Safely([&] {
        const auto name = TakeText(key);
        const auto blob = WithContents(container, [&](Contents& contents) {
            const auto found = contents.blobs.find(name);
            return found == contents.blobs.end() ? nullptr : found->second;
        });
        const Outcome error = blob ? Outcome() : Refusal(Code::PERSISTENCE_STREAM_KEY_NOT_FOUND, "No such key.");
        Complete(HubOf(container), group, routine, callback,
                 [blob, error] { return std::make_tuple(blob ? ReadBlock(blob) : nullptr, Give(error)); });
    });
}

void ostra_foundation_IStreamContainer_openWriteStream(Handle container, Block key, HandleErrorRoutine routine,
                                                       GroupId group, Pointer callback) {
    Safely([&] {
        const auto name = TakeText(key);
        Outcome error;
        const auto handle = WithContents(container, [&](Contents& contents) {
            auto& blob = contents.blobs[name];
            if (!blob) blob = std::make_shared<Blob>();
            return OpenWriting(container, blob, error);
        });
        if (handle == 0 && !error) error = Refusal(Code::PERSISTENCE_STORAGE_ACCESS, "No such container.");
        Answer(container, group, routine, callback, handle, error, "openWriteStream");
    });
}

void ostra_foundation_IStreamContainer_destroy(Handle container) {
    Safely([&] { core().Unname(container); });
}

// The default stream back end: blobs by name.

void ostra_foundation_IStreamDelegate_openReadStream(Handle streamDelegate, Block name, Routine2 routine, GroupId group,
                                                     Pointer callback) {
    Safely([&] {
        const auto key = TakeText(name);
        std::shared_ptr<Blob> blob;
        if (const auto store = StoreOf(streamDelegate)) {
            const std::lock_guard lock(store->mutex);
            const auto found = store->delegateBlobs.find(key);
            if (found != store->delegateBlobs.end()) blob = found->second;
        }
        const Outcome error =
            blob ? Outcome() : Refusal(Code::PERSISTENCE_STREAM_KEY_NOT_FOUND, "No such data container.");
        Complete(HubOf(streamDelegate), group, routine, callback,
                 [blob, error] { return std::make_tuple(blob ? ReadBlock(blob) : nullptr, Give(error)); });
    });
}

void ostra_foundation_IStreamDelegate_openWriteStream(Handle streamDelegate, Block name, HandleErrorRoutine routine,
                                                      GroupId group, Pointer callback) {
    Safely([&] {
        const auto key = TakeText(name);
        Outcome error;
        Handle handle = 0;
        if (const auto store = StoreOf(streamDelegate)) {
            const std::lock_guard lock(store->mutex);
            auto& blob = store->delegateBlobs[key];
            if (!blob) blob = std::make_shared<Blob>();
            handle = OpenWriting(streamDelegate, blob, error);
        } else {
            error = Refusal(Code::NOT_READY, "No such back end.");
        }
        Answer(streamDelegate, group, routine, callback, handle, error, "openWriteStream");
    });
}

void ostra_foundation_IStreamDelegate_deleteContainer(Handle streamDelegate, Block name, Routine1 routine,
                                                      GroupId group, Pointer callback) {
    Safely([&] {
        const auto key = TakeText(name);
        Outcome error;
        if (const auto store = StoreOf(streamDelegate)) {
            const std::lock_guard lock(store->mutex);
            if (store->delegateBlobs.erase(key) == 0) {
                error = Refusal(Code::PERSISTENCE_STREAM_KEY_NOT_FOUND, "No such data container.");
            }
        }
        Report(streamDelegate, group, routine, callback, error, "deleteContainer");
    });
}

void ostra_foundation_IStreamDelegate_checkDataContainerExistence(Handle streamDelegate, Block name,
                                                                  FlagErrorRoutine routine, GroupId group,
                                                                  Pointer callback) {
    Safely([&] {
        const auto key = TakeText(name);
        Flag exists = 0;
        if (const auto store = StoreOf(streamDelegate)) {
            const std::lock_guard lock(store->mutex);
            exists = store->delegateBlobs.contains(key) ? 1 : 0;
        }
        Complete(HubOf(streamDelegate), group, routine, callback,
                 [exists] { return std::make_tuple(exists, static_cast<Block>(nullptr)); });
    });
}

void ostra_foundation_IStreamDelegate_destroy(Handle streamDelegate) {
    Safely([&] { core().Unname(streamDelegate); });
}

void ostra_foundation_IWriteStream_write(Handle stream, Block data, std::uint32_t dataSize, Routine1 routine,
                                         GroupId group, Pointer callback) {
    Safely([&] {
        const auto text = TakeText(data);
        const auto blob = DataOf<Blob>(stream);
        Outcome error;
        if (!blob) {
            error = Refusal(Code::PERSISTENCE_DATA_WRITE, "The stream is closed.");
        } else {
            // The size is the caller's word; the text's own count is what the block holds.
            const std::lock_guard lock(blob->mutex);
            blob->bytes.append(text, 0, std::min<std::size_t>(dataSize, text.size()));
            blob->date = Now();
        }
        Report(stream, group, routine, callback, error, "write");
    });
}

void ostra_foundation_IWriteStream_destroy(Handle stream) {
    Safely([&] {
        if (const auto blob = DataOf<Blob>(stream)) {
            const std::lock_guard lock(blob->mutex);
            blob->writing = false;
        }
        core().Unname(stream);
    });
}

}  // extern "C"
