/*
 * Forwards stream containers, their write streams and the storage delegate behind them to native
 * routines. Questions about keys, sizes and dates are answered at once, while removals, clearing,
 * opening and writing report through a callback. To store a value, a caller opens a write stream
 * for its key, waits for the wrapper and then calls write on it.
 */
#include "account_sdk/persistence/stream_container.h"

#include "account_sdk/bridge/calls.h"
#include "account_sdk/bridge/native.h"

namespace ostra::foundation {

namespace calls = Ostra::Foundation::Utilities::calls;
using Text = IStreamContainer::Text;
using Outcome = IStreamContainer::Outcome;
// IWriteStream declares no aliases of its own, so its write relies on these at namespace level. In
// the other two classes, parameter names resolve to the class's own aliases for the same types.
template <class... Results>
using Callback = Ostra::Foundation::Utilities::Callback<Results...>;

// Since this ends the stream, the caller should hold the shared pointer until the callback of its
// last write has run.
IWriteStream::~IWriteStream() { Finalise(native::ostra_foundation_IWriteStream_destroy); }

// The size is not derived from `data` or compared with it here, so the caller must keep the two in
// step.
void IWriteStream::write(const Text& data, std::uint32_t dataSize, const Callback<Outcome>& callback) {
    calls::Async(native::ostra_foundation_IWriteStream_write, callback, m_handle, data, dataSize);
}

IStreamContainer::~IStreamContainer() { Finalise(native::ostra_foundation_IStreamContainer_destroy); }

bool IStreamContainer::isEmpty() {
    return calls::Get<bool>(native::ostra_foundation_IStreamContainer_isEmpty, m_handle);
}

bool IStreamContainer::hasKey(const Text& key) {
    return calls::Get<bool>(native::ostra_foundation_IStreamContainer_hasKey, m_handle, key);
}

void IStreamContainer::removeKey(const Text& key, const Callback<Outcome>& callback) {
    calls::Async(native::ostra_foundation_IStreamContainer_removeKey, callback, m_handle, key);
}

// One Outcome covers the whole list, so an error does not say which key it concerns.
void IStreamContainer::removeKeys(const std::optional<std::vector<Text>>& keysToRemove,
                                  const Callback<Outcome>& callback) {
    calls::Async(native::ostra_foundation_IStreamContainer_removeKeys, callback, m_handle, keysToRemove);
}

void IStreamContainer::clear(const Callback<Outcome>& callback) {
    calls::Async(native::ostra_foundation_IStreamContainer_clear, callback, m_handle);
}

// A plain number leaves no room for an error, so a caller unsure of the key asks hasKey first.
std::uint32_t IStreamContainer::getValueSize(const Text& key) {
    return calls::Get<std::uint32_t>(native::ostra_foundation_IStreamContainer_getValueSize, m_handle, key);
}

std::uint64_t IStreamContainer::getValueDate(const Text& key) {
    return calls::Get<std::uint64_t>(native::ostra_foundation_IStreamContainer_getValueDate, m_handle, key);
}

// The keys are plain strings, while removeKeys takes optional ones, so this list must be converted
// before it is passed there.
std::optional<std::vector<std::string>> IStreamContainer::getKeys() {
    return calls::Get<std::optional<std::vector<std::string>>>(native::ostra_foundation_IStreamContainer_getKeys,
                                                               m_handle);
}

// The result is a record held by value, with no handle to release, unlike the wrapper that
// openWriteStream gives.
void IStreamContainer::openReadStream(const Text& key, const Callback<std::optional<IReadStream>, Outcome>& callback) {
    calls::Async(native::ostra_foundation_IStreamContainer_openReadStream, callback, m_handle, key);
}

void IStreamContainer::openWriteStream(const Text& key,
                                       const Callback<std::shared_ptr<IWriteStream>, Outcome>& callback) {
    calls::Async(native::ostra_foundation_IStreamContainer_openWriteStream, callback, m_handle, key);
}

IStreamDelegate::~IStreamDelegate() { Finalise(native::ostra_foundation_IStreamDelegate_destroy); }

// Matches the container's call of the same name, but is addressed by a name within the delegate
// and not by a key within one container.
void IStreamDelegate::openReadStream(const Text& name, const Callback<std::optional<IReadStream>, Outcome>& callback) {
    calls::Async(native::ostra_foundation_IStreamDelegate_openReadStream, callback, m_handle, name);
}

void IStreamDelegate::openWriteStream(const Text& name,
                                      const Callback<std::shared_ptr<IWriteStream>, Outcome>& callback) {
    calls::Async(native::ostra_foundation_IStreamDelegate_openWriteStream, callback, m_handle, name);
}

void IStreamDelegate::deleteContainer(const Text& name, const Callback<Outcome>& callback) {
    calls::Async(native::ostra_foundation_IStreamDelegate_deleteContainer, callback, m_handle, name);
}

void IStreamDelegate::checkDataContainerExistence(const Text& name, const Callback<bool, Outcome>& callback) {
    calls::Async(native::ostra_foundation_IStreamDelegate_checkDataContainerExistence, callback, m_handle, name);
}

}  // namespace ostra::foundation
