#pragma once

#include "identity/model/message.h"

/// The consent messages: minimum ages for registration and contact (also per country), information-sharing
/// requirements, customized countries, and a parent's consent for a child's account with its spend limits and time
/// restriction.
namespace ostra::lumoid::grpc::model {

// clang-format off
#define IDENTITY_CONSENT_MESSAGES(M) \
    M(AgeRequirementsType, (Text, minLegalRegAge), (Text, minAgeWithConsent), (Text, minLegalContactAge)) \
    M(ConsentDetailsType, (Box<SpendLimitType>, singlepurchasespendlimit), (Box<SpendLimitType>, mtxspendlimit), \
      (Text, onlineplay), (Box<TimeRestrictionType>, timerestriction)) \
    M(CustomizedCountriesType, (List<CustomizedCountryType>, customizedCountry)) \
    M(CustomizedCountryType, (Text, twoLetterCode), (Text, threeLetterCode), (Text, description)) \
    M(GeoAgeRequirementsType, (Text, minLegalRegAge), (Text, minAgeWithConsent), (Text, minLegalContactAge), \
      (Text, country)) \
    M(InfoSharingReqsType, (Text, lumoMayContact), (Text, lumoPartnersMayContact), (Text, officiallyRegister)) \
    M(ParentalConsentType, (Text, childPidId), (Text, parentPidId), (Text, consented), \
      (Box<ConsentDetailsType>, consentDetails), (Text, dateModified), (Text, modifiedBy), (Text, dateCreated), \
      (Text, createdBy)) \
    M(ParentalConsentsType, (Texts, parentalConsentUri), (List<ParentalConsentType>, parentalConsent)) \
    M(SpendLimitType, (Text, limit), (Text, currency)) \
    M(TimeRestrictionType, (Text, limit), (Text, unit), (Text, timewindow)) \
    M(GetCustomizedCountryRequest, (Text, type), (Text, versionIdentity), (Text, varrowAdminuserid), \
      (Text, expandResults)) \
    M(GetCustomizedCountryResponse, (Box<CustomizedCountriesType>, content)) \
    M(GetDirectAgeReqPidRequest, (Text, varrowAdminuserid), (Text, expandResults), (Text, versionIdentity), \
      (Text, agerequirements)) \
    M(GetDirectAgeReqPidResponse, (Box<AgeRequirementsType>, content)) \
    M(GetDirectInfoSharingReqtPidRequest, (Text, versionIdentity), (Text, varrowAdminuserid), (Text, expandResults), \
      (Text, infosharingrequirements)) \
    M(GetDirectInfoSharingReqtPidResponse, (Box<InfoSharingReqsType>, content)) \
    M(GetDirectParentalConsentRequest, (Text, consentType), (Text, versionIdentity), (Text, varrowAdminuserid), \
      (Text, expandResults), (Text, parentalconsent)) \
    M(GetDirectParentalConsentResponse, (Box<ParentalConsentType>, content)) \
    M(GetGeoAgeRequirementRequest, (Text, defaultCountry), (Text, varrowUserIp), (Text, expandResults), \
      (Text, varrowAdminuserid)) \
    M(GetGeoAgeRequirementResponse, (Box<GeoAgeRequirementsType>, content)) \
    M(GetIndirectAgeReqPidRequest, (Text, versionIdentity), (Text, varrowUserIp)) \
    M(GetIndirectAgeReqPidResponse, (Box<AgeRequirementsType>, content)) \
    M(GetIndirectParentalConsentRequest, (Text, ageGroup), (Text, versionIdentity), (Text, varrowAdminuserid), \
      (Text, expandResults), (Text, pids)) \
    M(GetIndirectParentalConsentResponse, (Box<ParentalConsentsType>, content))
// clang-format on

IDENTITY_CONSENT_MESSAGES(IDENTITY_FORWARD_MESSAGE)

IDENTITY_CONSENT_MESSAGES(IDENTITY_DECLARE_MESSAGE)

}  // namespace ostra::lumoid::grpc::model
