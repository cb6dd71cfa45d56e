#pragma once

#include "identity/model/message.h"

/// The account messages: the account record `PidType` with its link `PidUri`, e-mail change records and hashes,
/// id lists and proxy-id mappings, password rules and password checks, secondary e-mails, short keys with their
/// metadata, tournament users, and the creation, reading and resetting of accounts.
namespace ostra::lumoid::grpc::model {

// clang-format off
#define IDENTITY_ACCOUNT_MESSAGES(M) \
    M(ExtendStatus, (Text, inCompleteEmail), (Text, inCompletePhone)) \
    M(PidType, (Text, externalRefType), (Text, externalRefValue), (Text, pidId), (Text, userId), (Text, email), \
      (Text, emailStatus), (Text, password), (Text, currentPassword), (Text, csTempPassword), \
      (Text, csTempPassExpiryTime), (Text, strength), (Text, dob), (Text, country), (Text, language), \
      (Text, locale), (Text, status), (Text, stopProcessStatus), (Message<ExtendStatus>, extendStatus), \
      (Text, reasonCode), (Text, tosVersion), (Text, parentalEmail), (Text, thirdPartyOptin), (Text, globalOptin), \
      (Text, dateCreated), (Text, dateModified), (Text, lastAuthDate), (Text, registrationSource), \
      (Text, authenticationSource), (Text, showEmail), (Text, discoverableEmail), (Text, anonymousPid), \
      (Text, underagePid), (Text, ageGroup), (Text, teenToAdultFlag), (Text, defaultBillingAddressId), \
      (Text, defaultShippingAddressId), (Text, defaultBillingAddressUri), (Text, defaultShippingAddressUri), \
      (Text, passwordSignature), (Text, registrationCode), (Text, accountUpgradeCode), \
      (Text, passwordChangeSessionHash), (Text, tfaEnabled), (Text, userScore), (Text, phoneNumber), \
      (Text, phoneNumberStatus), (Text, phoneNumberType), (Text, regionCode), (Text, linkedPersonaId)) \
    M(PidUri, (Text, pidUri)) \
    M(EmailChangeRecordType, (Text, token), (Text, originalValue), (Text, newValue), (Text, status), \
      (Text, dateCreated)) \
    M(EmailChangeRecordsType, (List<EmailChangeRecordType>, emailChangeRecord)) \
    M(EmailHashMappingType, (Text, varrowId), (Text, emailSHA1Hash), (Text, emailSHA256Hash), (Text, errorType)) \
    M(EmailHashMappingsType, (List<EmailHashMappingType>, emailHashMappings)) \
    M(VarrowIds, (Texts, varrowIds), (Text, idType), (Text, hashType)) \
    M(PasswordRules, (Text, strength), (Text, minLength), (Text, maxLength), (Text, validCharacters), \
      (Text, minLowerCharacters), (Text, minUpperCharacters), (Text, minDigits)) \
    M(PostShortenKeyResponseType, (Text, key), (Text, url)) \
    M(ProxyIdMappingType, (Text, varrowID), (Text, proxyID), (Text, idType), (Text, errorType)) \
    M(ProxyIdMappingsType, (List<ProxyIdMappingType>, proxyIDMappings)) \
    M(ProxyIds, (Texts, proxyID)) \
    M(SecondaryEmailRequestType, (Text, userId), (Text, email)) \
    M(SecondaryEmailType, (Text, userId), (Text, status), (Text, email), (Text, lastModifiedDate)) \
    M(UserMapping, (Text, lumoUser), (Text, firstPartyUser)) \
    M(TournamentUsersType, (Text, platform), (List<UserMapping>, userMapping)) \
    M(DeletePersonPidRequest, (Text, versionIdentity), (Text, varrowAdminuserid), (Text, expandResults), \
      (Text, pids), (Text, personas)) \
    M(DeletePersonPidResponse) \
    M(DeleteSecondaryEmailRequest, (Text, versionIdentity), (Text, varrowAdminuserid), (Text, expandResults), \
      (Text, pids)) \
    M(DeleteSecondaryEmailResponse) \
    M(GetEmailAddressCheckRequest, (Text, email), (Text, versionIdentity), (Text, varrowAdminuserid), \
      (Text, expandResults)) \
    M(GetEmailAddressCheckResponse, (Text, incompleteAccount)) \
    M(GetEmailChangeRecordsRequest, (Text, emailType), (Text, versionIdentity), (Text, varrowAdminuserid), \
      (Text, expandResults), (Text, pids)) \
    M(GetEmailChangeRecordsResponse, (Message<EmailChangeRecordsType>, content)) \
    M(GetEmailHashRequest, (Text, id), (Text, hashtype), (Text, versionIdentity), (Text, varrowAdminuserid), \
      (Text, expandResults)) \
    M(GetEmailHashResponse, (Message<EmailHashMappingType>, content)) \
    M(GetForgotPasswordEmailRequest, (Text, email), (Text, isonetimecode), (Text, flow), (Text, versionIdentity), \
      (Text, varrowAdminuserid), (Text, expandResults), (Text, pids)) \
    M(GetForgotPasswordEmailResponse) \
    M(GetLumoPublicIdByIdentifierRequest, (Text, identifier), (Text, versionIdentity), (Text, varrowAdminuserid), \
      (Text, expandResults), (Text, encryptionType)) \
    M(GetLumoPublicIdByIdentifierResponse, (Text, content)) \
    M(GetPasswordCheckRequest, (Text, strength), (Text, email), (Text, password), (Text, versionIdentity), \
      (Text, varrowAdminuserid), (Text, expandResults)) \
    M(GetPasswordCheckResponse, (Text, denylistedPassword)) \
    M(GetPidRequest, (Text, includeUnderage), (Text, showAgeGroup), (Text, varrowUserIp), (Text, extendedPids), \
      (Text, expandResults), (Text, varrowAdminuserid), (Text, pids)) \
    M(GetPidResponse, (Message<PidType>, content)) \
    M(GetProxyIDV2Request, (Text, id), (Text, idType), (Text, versionIdentity), (Text, varrowAdminuserid), \
      (Text, expandResults)) \
    M(GetProxyIDV2Response, (Message<ProxyIdMappingType>, content)) \
    M(GetRegistrationIPRequest, (Text, varrowAdminuserid), (Text, expandResults), (Text, pids)) \
    M(GetRegistrationIPResponse, (Text, content)) \
    M(GetSecondaryEmailRequest, (Text, versionIdentity), (Text, varrowAdminuserid), (Text, expandResults), \
      (Text, pids)) \
    M(GetSecondaryEmailResponse, (Message<SecondaryEmailType>, content)) \
    M(GetSecondaryEmailCodeRequest, (Text, email), (Text, xSENDSECONDARYEMAILCODE), (Text, versionIdentity), \
      (Text, varrowAdminuserid), (Text, expandResults), (Text, pids)) \
    M(GetSecondaryEmailCodeResponse, (Text, content)) \
    M(GetShortenKeyRequest, (Text, key), (Text, versionIdentity), (Text, varrowAdminuserid), (Text, expandResults)) \
    M(GetShortenKeyResponse, (Message<ShortenKeyData>, content)) \
    M(GetTournamentUserRequest, (Text, platform), (Text, teamId), (Text, eventId), (Text, tournamentId), \
      (Text, serviceLabel), (Text, versionIdentity), (Text, varrowAdminuserid), (Text, expandResults), \
      (Text, useMock)) \
    M(GetTournamentUserResponse, (Message<TournamentUsersType>, content)) \
    M(GetVarrowIDV2Request, (Text, versionIdentity), (Text, varrowAdminuserid), (Text, expandResults), \
      (Text, getVarrowID)) \
    M(GetVarrowIDV2Response, (Message<ProxyIdMappingType>, content)) \
    M(PostGetEmailHashesRequest, (Text, versionIdentity), (Text, varrowAdminuserid), (Text, expandResults), \
      (Message<VarrowIds>, content)) \
    M(PostGetEmailHashesResponse, (Message<EmailHashMappingsType>, content)) \
    M(PostGetProxyIDsV2Request, (Text, versionIdentity), (Text, varrowAdminuserid), (Text, expandResults), \
      (Message<VarrowIds>, content)) \
    M(PostGetProxyIDsV2Response, (Message<ProxyIdMappingsType>, content)) \
    M(PostGetVarrowIDsV2Request, (Text, versionIdentity), (Text, varrowAdminuserid), (Text, expandResults), \
      (Message<ProxyIds>, content)) \
    M(PostGetVarrowIDsV2Response, (Message<ProxyIdMappingsType>, content)) \
    M(PostShortenKeyRequest, (Text, versionIdentity), (Text, varrowAdminuserid), (Text, expandResults), \
      (Text, sendMessage), (Text, skipPhoneValidation), (Text, includeUrl), (Message<ShortenKeyData>, content)) \
    M(PostShortenKeyResponse, (Message<PostShortenKeyResponseType>, content)) \
    M(PostUserRequest, (Text, versionIdentity), (Text, cSRID), (Text, qaCreateDate), (Text, varrowAdminuserid), \
      (Text, expandResults), (Message<PidType>, content)) \
    M(PostUserResponse, (Text, denylistedPassword), (Message<PidUri>, content)) \
    M(PutResetPasswordPidRequest, (Text, versionIdentity), (Text, expirationTime), (Text, sendEmail), \
      (Text, varrowAdminuserid), (Text, expandResults), (Text, pids)) \
    M(PutResetPasswordPidResponse) \
    M(PutResetUserRequest, (Text, versionIdentity), (Text, varrowAdminuserid), (Text, expandResults), (Text, pids)) \
    M(PutResetUserResponse) \
    M(PutSecondaryEmailRequest, (Text, versionIdentity), (Text, varrowAdminuserid), (Text, expandResults), \
      (Text, pids), (Message<SecondaryEmailRequestType>, content)) \
    M(PutSecondaryEmailResponse, (Message<SecondaryEmailType>, content)) \
    M(PutUserPhoneNumberRequest, (Text, versionIdentity), (Text, varrowAdminuserid), (Text, expandResults), \
      (Text, pids), (Message<PidType>, content)) \
    M(PutUserPhoneNumberResponse, (Message<PidUri>, content))
// clang-format on

/// The metadata of a short key, kept sorted by key. `MetadataEntry` is the record of one entry, which nothing carries:
/// the metadata crosses as a map.
struct ShortenKeyData {
    struct MetadataEntry {
        IDENTITY_SLOTS(MetadataEntry, (Text, key), (Text, _value))
    };

    IDENTITY_SLOTS(ShortenKeyData, (TextMap, metadata))
};

IDENTITY_ACCOUNT_MESSAGES(IDENTITY_DECLARE_MESSAGE)

}  // namespace ostra::lumoid::grpc::model
