/*
 * Forwards the key-value containers, the service that hands them out and the hub-level lookups to
 * native routines. A caller gets the service from a hub, requests a container, receives it through
 * the callback, edits it with plain calls and commits it with update. Get returns a value at once,
 * Invoke returns none, and Async takes the callback ahead of the handle and delivers the results
 * through it. Overloads map to native routines with the suffixes _0 and _1.
 */
#include "account_sdk/persistence/persistence_service.h"

#include "account_sdk/bridge/calls.h"
#include "account_sdk/bridge/native.h"
#include "account_sdk/foundation/platform_user.h"
#include "account_sdk/persistence/stream_container.h"

namespace ostra::foundation {

namespace calls = Ostra::Foundation::Utilities::calls;
using Container = IPersistenceContainer;
using Service = IPersistenceService;
using Text = Service::Text;
using Outcome = Service::Outcome;

Container::~IPersistenceContainer() { Finalise(native::ostra_foundation_IPersistenceContainer_destroy); }

bool Container::isEncrypted() {
    return calls::Get<bool>(native::ostra_foundation_IPersistenceContainer_isEncrypted, m_handle);
}

// The setter takes the enum, but isEncrypted reads back only a yes or no.
void Container::setEncrypted(Encryption encryption) {
    calls::Invoke(native::ostra_foundation_IPersistenceContainer_setEncrypted, m_handle, encryption);
}

bool Container::empty() { return calls::Get<bool>(native::ostra_foundation_IPersistenceContainer_empty, m_handle); }

bool Container::hasKey(const Text& key) {
    return calls::Get<bool>(native::ostra_foundation_IPersistenceContainer_hasKey, m_handle, key);
}

void Container::removeKey(const Text& key) {
    calls::Invoke(native::ostra_foundation_IPersistenceContainer_removeKey, m_handle, key);
}

Text Container::getValue(const Text& key) {
    return calls::Get<Text>(native::ostra_foundation_IPersistenceContainer_getValue_0, m_handle, key);
}

// The default crosses with the key instead of being applied here, so the native store decides when
// it is used: a missing key with the default "5" gives "5".
Text Container::getValue(const Text& key, const Text& defaultValue) {
    return calls::Get<Text>(native::ostra_foundation_IPersistenceContainer_getValue_1, m_handle, key, defaultValue);
}

void Container::setValue(const Text& key, const Text& value) {
    calls::Invoke(native::ostra_foundation_IPersistenceContainer_setValue, m_handle, key, value);
}

// Only the handle crosses and nothing comes back, so the routine is called directly; a text
// parameter would need calls::Invoke, as in setValue.
void Container::clear() { native::ostra_foundation_IPersistenceContainer_clear(m_handle); }

// There are two results to watch: the returned one reports an immediate refusal, the callback the
// later outcome. An absent return value therefore does not yet mean that the commit succeeded.
Outcome Container::update(const Ostra::Foundation::Utilities::Callback<Outcome>& callback) {
    return calls::Answered<Outcome>(native::ostra_foundation_IPersistenceContainer_update_0, callback, m_handle);
}

Outcome Container::update() {
    return calls::Get<Outcome>(native::ostra_foundation_IPersistenceContainer_update_1, m_handle);
}

Service::~IPersistenceService() { Finalise(native::ostra_foundation_IPersistenceService_destroy); }

bool Service::isInitialized() {
    return calls::Get<bool>(native::ostra_foundation_IPersistenceService_isInitialized, m_handle);
}

// The callback gets the service and not a ready flag, so a listener reads the state with
// isInitialized. It can be called repeatedly, so whatever it captures must stay valid as long as
// the native service lives.
void Service::listenToInitializationUpdate(const Callback<std::shared_ptr<IPersistenceService>>& callback) {
    calls::Async(native::ostra_foundation_IPersistenceService_listenToInitializationUpdate, callback, m_handle);
}

// Look at the Outcome before the bool: false means that there is no such container only when no
// error came with it.
void Service::checkContainerExistence(const Text& containerName, const Callback<bool, Outcome>& callback) {
    calls::Async(native::ostra_foundation_IPersistenceService_checkContainerExistence, callback, m_handle,
                 containerName);
}

void Service::requestContainer(const std::optional<ContainerDetails>& details, const ContainerCallback& callback) {
    calls::Async(native::ostra_foundation_IPersistenceService_requestContainer_0, callback, m_handle, details);
}

// This form has no place for a platform user; a container that belongs to one has to be requested
// through ContainerDetails.
void Service::requestContainer(const Text& containerName, bool encrypted, const ContainerCallback& callback) {
    calls::Async(native::ostra_foundation_IPersistenceService_requestContainer_1, callback, m_handle, containerName,
                 encrypted);
}

// The suffixes run the other way round from requestContainer: here the name form is _0 and the
// details form _1. Copying a suffix between the two pairs would pair a routine with the wrong
// arguments.
void Service::deleteContainer(const Text& containerName, const Callback<Outcome>& callback) {
    calls::Async(native::ostra_foundation_IPersistenceService_deleteContainer_0, callback, m_handle, containerName);
}

void Service::deleteContainer(const std::optional<ContainerDetails>& details, const Callback<Outcome>& callback) {
    calls::Async(native::ostra_foundation_IPersistenceService_deleteContainer_1, callback, m_handle, details);
}

Text Service::getPublisherName() {
    return calls::Get<Text>(native::ostra_foundation_IPersistenceService_getPublisherName, m_handle);
}

void Service::setPublisherName(const Text& overridePublisherName) {
    calls::Invoke(native::ostra_foundation_IPersistenceService_setPublisherName, m_handle, overridePublisherName);
}

// Comes before requestStreamContainer, which depends on this back end. The delegate can come from
// getDefaultStreamDelegate, whose result may be null and needs a check first.
void Service::initializeWithStreamDelegate(const std::shared_ptr<IStreamDelegate>& streamDelegate) {
    calls::Invoke(native::ostra_foundation_IPersistenceService_initializeWithStreamDelegate, m_handle, streamDelegate);
}

void Service::requestStreamContainer(const std::optional<ContainerDetails>& details,
                                     const StreamContainerCallback& callback) {
    calls::Async(native::ostra_foundation_IPersistenceService_requestStreamContainer_0, callback, m_handle, details);
}

void Service::requestStreamContainer(const Text& containerName, bool encrypted,
                                     const StreamContainerCallback& callback) {
    calls::Async(native::ostra_foundation_IPersistenceService_requestStreamContainer_1, callback, m_handle,
                 containerName, encrypted);
}

// No service exists yet to supply a handle, so the hub is the argument that selects the service.
std::shared_ptr<IPersistenceService> PersistenceService::getService(const std::shared_ptr<IHub>& hub) {
    return calls::Get<std::shared_ptr<IPersistenceService>>(native::ostra_foundation_PersistenceService_getService,
                                                            hub);
}

std::shared_ptr<IStreamDelegate> PersistenceService::getDefaultStreamDelegate(const std::shared_ptr<IHub>& hub) {
    return calls::Get<std::shared_ptr<IStreamDelegate>>(
        native::ostra_foundation_PersistenceService_getDefaultStreamDelegate, hub);
}

}  // namespace ostra::foundation
