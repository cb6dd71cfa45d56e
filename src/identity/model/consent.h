#pragma once

#include "identity/model/message.h"

/// The consent messages: minimum ages for registration and contact (also per country), information-sharing
/// requirements, customized countries, and a parent's consent for a child's account with its spend limits and time
/// restriction.
namespace ostra::lumoid::grpc::model {

// clang-format off
#define IDENTITY_CONSENT_MESSAGES(M) \
    M(AgeRequirementsType, (Text, minLegalRegAge), (Text, minAgeWithConsent), (Text, minLegalContactAge)) \
    M(SpendLimitType, (Text, limit), (Text, currency)) \
    M(TimeRestrictionType, (Text, limit), (Text, unit), (Text, timewindow)) \
    M(ConsentDetailsType, (Message<SpendLimitType>, singlepurchasespendlimit), \
      (Message<SpendLimitType>, mtxspendlimit), (Text, onlineplay), (Message<TimeRestrictionType>, timerestriction)) \
    M(CustomizedCountryType, (Text, twoLetterCode), (Text, threeLetterCode), (Text, description)) \
    M(CustomizedCountriesType, (List<CustomizedCountryType>, customizedCountry)) \
    M(GeoAgeRequirementsType, (Text, minLegalRegAge), (Text, minAgeWithConsent), (Text, minLegalContactAge), \
      (Text, country)) \
    M(InfoSharingReqsType, (Text, lumoMayContact), (Text, lumoPartnersMayContact), (Text, officiallyRegister)) \
    M(ParentalConsentType, (Text, childPidId), (Text, parentPidId), (Text, consented), \
      (Message<ConsentDetailsType>, consentDetails), (Text, dateModified), (Text, modifiedBy), (Text, dateCreated), \
      (Text, createdBy)) \
    M(ParentalConsentsType, (Texts, parentalConsentUri), (List<ParentalConsentType>, parentalConsent)) \
    M(GetCustomizedCountryRequest, (Text, type), (Text, versionIdentity), (Text, varrowAdminuserid), \
      (Text, expandResults)) \
    M(GetCustomizedCountryResponse, (Message<CustomizedCountriesType>, content)) \
    M(GetDirectAgeReqPidRequest, (Text, varrowAdminuserid), (Text, expandResults), (Text, versionIdentity), \
      (Text, agerequirements)) \
    M(GetDirectAgeReqPidResponse, (Message<AgeRequirementsType>, content)) \
    M(GetDirectInfoSharingReqtPidRequest, (Text, versionIdentity), (Text, varrowAdminuserid), (Text, expandResults), \
      (Text, infosharingrequirements)) \
    M(GetDirectInfoSharingReqtPidResponse, (Message<InfoSharingReqsType>, content)) \
    M(GetDirectParentalConsentRequest, (Text, consentType), (Text, versionIdentity), (Text, varrowAdminuserid), \
      (Text, expandResults), (Text, parentalconsent)) \
    M(GetDirectParentalConsentResponse, (Message<ParentalConsentType>, content)) \
    M(GetGeoAgeRequirementRequest, (Text, defaultCountry), (Text, varrowUserIp), (Text, expandResults), \
      (Text, varrowAdminuserid)) \
    M(GetGeoAgeRequirementResponse, (Message<GeoAgeRequirementsType>, content)) \
    M(GetIndirectAgeReqPidRequest, (Text, versionIdentity), (Text, varrowUserIp)) \
    M(GetIndirectAgeReqPidResponse, (Message<AgeRequirementsType>, content)) \
    M(GetIndirectParentalConsentRequest, (Text, ageGroup), (Text, versionIdentity), (Text, varrowAdminuserid), \
      (Text, expandResults), (Text, pids)) \
    M(GetIndirectParentalConsentResponse, (Message<ParentalConsentsType>, content))
// clang-format on

IDENTITY_CONSENT_MESSAGES(IDENTITY_DECLARE_MESSAGE)

}  // namespace ostra::lumoid::grpc::model
