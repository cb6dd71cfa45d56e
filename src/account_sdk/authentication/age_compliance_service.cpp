/*
 * Forwards age records, compliance checks and country rules to the native account library; no age
 * is worked out here. A call passes the object's own handle first, then the method's arguments.
 * Methods with a callback go through calls::Async and return nothing, so their answer is found
 * only in the callback, while the getters return their value directly. The service, its age
 * records and its compliance answers each have their own handle and their own destroy function.
 */
#include "account_sdk/authentication/age_compliance_service.h"

#include "account_sdk/bridge/calls.h"
#include "account_sdk/bridge/native.h"

namespace ostra::authentication {

namespace calls = Ostra::Foundation::Utilities::calls;
using Service = AgeComplianceService;
using Info = AgeComplianceService::UserAgeInfo;
using Answer = AgeComplianceService::AgeComplianceResponse;

// The handle comes first: Make supplies the number, and the native call takes it as an argument
// along with the hub. The class has no member for the hub.
std::shared_ptr<Service> Service::createService(const std::shared_ptr<foundation::IHub>& hub) {
    return HandleObject::Make<Service>([&](std::int32_t handle) {
        calls::Invoke(native::ostra_authentication_AgeComplianceService_createService, handle, hub);
    });
}

// Each derived destructor names its own destroy function, because the function differs per class
// and the shared HandleObject base cannot know which one fits.
Service::~AgeComplianceService() { Finalise(native::ostra_authentication_AgeComplianceService_destroy); }

void Service::initialize(const ErrorCallback& errorCallback) {
    calls::Async(native::ostra_authentication_AgeComplianceService_initialize, errorCallback, m_handle);
}

std::shared_ptr<Info> Service::getUserAgeInfo(std::uint32_t userIndex) {
    return calls::Get<std::shared_ptr<Info>>(native::ostra_authentication_AgeComplianceService_getUserAgeInfo, m_handle,
                                             userIndex);
}

void Service::setUserAgeInfo(std::uint32_t userIndex, const std::shared_ptr<Info>& info,
                             const ErrorCallback& callback) {
    calls::Async(native::ostra_authentication_AgeComplianceService_setUserAgeInfo, callback, m_handle, userIndex, info);
}

// The native names cannot be overloaded, so a suffix tells the two forms apart: _0 takes a user
// index, _1 takes a record. The suffix must match the argument passed.
void Service::checkAgeCompliance(std::uint32_t userIndex, const ComplianceCallback& callback) {
    calls::Async(native::ostra_authentication_AgeComplianceService_checkAgeCompliance_0, callback, m_handle, userIndex);
}

void Service::checkAgeCompliance(const std::shared_ptr<Info>& info, const ComplianceCallback& callback) {
    calls::Async(native::ostra_authentication_AgeComplianceService_checkAgeCompliance_1, callback, m_handle, info);
}

// Absence has two levels: the response itself may be missing, and a present response may still
// hold no geoRequirements. Test both before reading an age.
void Service::checkGeoRequirements(
    const Text& defaultCountry,
    const Callback<std::optional<GeoRequirementsResponse>, std::optional<Error>>& callback) {
    calls::Async(native::ostra_authentication_AgeComplianceService_checkGeoRequirements, callback, m_handle,
                 defaultCountry);
}

Info::~UserAgeInfo() { Finalise(native::ostra_authentication_AgeComplianceService_UserAgeInfo_destroy); }

// A plain 64-bit number crosses unchanged in both directions, so the native function is called
// directly, without the calls helpers.
std::int64_t Info::getDateOfBirth() {
    return native::ostra_authentication_AgeComplianceService_UserAgeInfo_getDateOfBirth(m_handle);
}

void Info::setDateOfBirth(std::int64_t value) {
    native::ostra_authentication_AgeComplianceService_UserAgeInfo_setDateOfBirth_0(m_handle, value);
}

// A string literal or std::nullopt selects this overload, an integer the other. Only this one
// reports back, so check its result.
bool Info::setDateOfBirth(const Text& dob) {
    return calls::Get<bool>(native::ostra_authentication_AgeComplianceService_UserAgeInfo_setDateOfBirth_1, m_handle,
                            dob);
}

Text Info::getFormattedDateOfBirth() {
    return calls::Get<Text>(native::ostra_authentication_AgeComplianceService_UserAgeInfo_getFormattedDateOfBirth,
                            m_handle);
}

Text Info::getCountryCode() {
    return calls::Get<Text>(native::ostra_authentication_AgeComplianceService_UserAgeInfo_getCountryCode, m_handle);
}

void Info::setCountryCode(const Text& value) {
    calls::Invoke(native::ostra_authentication_AgeComplianceService_UserAgeInfo_setCountryCode, m_handle, value);
}

bool Info::isValid() {
    return calls::Get<bool>(native::ostra_authentication_AgeComplianceService_UserAgeInfo_isValid, m_handle);
}

void Info::setValid(bool value) {
    calls::Invoke(native::ostra_authentication_AgeComplianceService_UserAgeInfo_setValid, m_handle, value);
}

Answer::~AgeComplianceResponse() {
    Finalise(native::ostra_authentication_AgeComplianceService_AgeComplianceResponse_destroy);
}

// The wrapper caches nothing; every call asks the native side again through the handle.
bool Answer::isUnderage() {
    return calls::Get<bool>(native::ostra_authentication_AgeComplianceService_AgeComplianceResponse_isUnderage,
                            m_handle);
}

void Answer::setUnderage(bool value) {
    calls::Invoke(native::ostra_authentication_AgeComplianceService_AgeComplianceResponse_setUnderage, m_handle, value);
}

}  // namespace ostra::authentication
