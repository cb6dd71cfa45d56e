#pragma once

#include "identity/model/message.h"

/// The user external-reference messages: an account's references to outside accounts, mobile links, first-party
/// profiles and registrations, and client migration records.
namespace ostra::lumoid::grpc::model {

// clang-format off
#define IDENTITY_EXTERNAL_REFERENCE_MESSAGES(M) \
    M(ExternalReferenceRequestType, (Text, referenceId), (Text, externalRefType), (Text, externalRefValue), \
      (Text, discoverable), (Text, externalAccountVisible)) \
    M(ExternalReferenceType, (Text, externalRefId), (Text, externalRefType1), (Text, externalRefValue1), \
      (Text, externalRefType2), (Text, externalRefValue2), (Text, pidUri), (Text, referenceId), \
      (Text, referenceType), (Text, referenceValue), (Text, discoverable), (Text, externalAccountVisible)) \
    M(ExternalReferencesType, (Texts, externalRefUri)) \
    M(ExternalType, (Text, pidId), (Texts, externalRefType)) \
    M(ExternalRefResponseTypes, (List<ExternalType>, extrnalType)) \
    M(PidExternalRefTypes, (Texts, pidExternalRefType)) \
    M(UserDeviceMappingItem, (Text, pidId), (Text, deviceId), (Text, deviceIdType), (Text, platform)) \
    M(UserDeviceMappingType, (List<UserDeviceMappingItem>, userDeviceMappingList)) \
    M(FirstPartyProfileType, (Text, uniqueId), (Text, email), (Text, displayName), (Text, dob), (Text, country), \
      (Text, language)) \
    M(FirstPartyRegistrationType, (Text, xonetoken), (Text, ps4Ticket), (Text, email), (Text, language), \
      (Text, country), (Text, thirdPartyOptin), (Text, globalOptin), (Text, environment)) \
    M(ClientMigrationRecordType, (Text, recordId), (Text, issuer), (Text, migrationClientId), (Text, sourcePidId), \
      (Text, sourcePersonaId), (Text, targetPidId), (Text, targetPersonaId), (Text, status), (Text, sourceUserId), \
      (Text, targetUserId)) \
    M(ClientMigrationRecordsType, (Texts, clientMigrationRecordUri), \
      (List<ClientMigrationRecordType>, clientMigrationRecord)) \
    M(MultiClientMigrationRecordsType, (List<ClientMigrationRecordType>, clientMigrationRecordType)) \
    M(DeletePidMobileLinkRequest, (Text, deviceID), (Text, platformType), (Text, idType), (Text, versionIdentity), \
      (Text, varrowAdminuserid), (Text, expandResults), (Text, pids)) \
    M(DeletePidMobileLinkResponse) \
    M(DeleteUserExternalRefByIdPidRequest, (Text, versionIdentity), (Text, varrowAdminuserid), \
      (Text, expandResults), (Text, externalref)) \
    M(DeleteUserExternalRefByIdPidResponse) \
    M(DeleteUserExternalRefPidRequest, (Text, versionIdentity), (Text, varrowAdminuserid), (Text, expandResults), \
      (Text, pids), (Text, externalref)) \
    M(DeleteUserExternalRefPidResponse) \
    M(GetBulkUserExternalRefByUserPidRequest, (Text, pid), (Text, versionIdentity), (Text, varrowAdminuserid), \
      (Text, expandResults)) \
    M(GetBulkUserExternalRefByUserPidResponse, (Message<ExternalRefResponseTypes>, content)) \
    M(GetDirectUserExternalRefPidRequest, (Text, versionIdentity), (Text, varrowAdminuserid), (Text, expandResults), \
      (Text, pids), (Text, externalref)) \
    M(GetDirectUserExternalRefPidResponse, (Message<ExternalReferenceType>, content)) \
    M(GetFirstPartyProfileRequest, (Text, xonetoken), (Text, ps4Ticket), (Text, versionIdentity), \
      (Text, varrowAdminuserid), (Text, expandResults)) \
    M(GetFirstPartyProfileResponse, (Message<FirstPartyProfileType>, content)) \
    M(GetIndirectUserExternalRefByUserPidRequest, (Text, externalRefValue), (Text, externalRefType), \
      (Text, versionIdentity), (Text, varrowAdminuserid), (Text, expandResults), (Text, pids)) \
    M(GetIndirectUserExternalRefByUserPidResponse, (Message<ExternalReferencesType>, content)) \
    M(GetIndirectUserExternalRefPidRequest, (Text, externalRefType), (Text, externalRefValue), \
      (Text, versionIdentity), (Text, varrowAdminuserid), (Text, expandResults)) \
    M(GetIndirectUserExternalRefPidResponse, (Message<ExternalReferencesType>, content)) \
    M(GetUserExternalRefTypesRequest, (Text, versionIdentity)) \
    M(GetUserExternalRefTypesResponse, (Message<PidExternalRefTypes>, content)) \
    M(MigrateUserExternalRefByUserPidRequest, (Text, externalRefType), (Text, excludeExternalRefValue), \
      (Text, versionIdentity), (Text, varrowAdminuserid), (Text, expandResults), (Text, pids)) \
    M(MigrateUserExternalRefByUserPidResponse) \
    M(PostClientMigrationRecordRequest, (Text, versionIdentity), (Text, varrowAdminuserid), (Text, expandResults), \
      (Message<MultiClientMigrationRecordsType>, content)) \
    M(PostClientMigrationRecordResponse, (Message<ClientMigrationRecordsType>, content)) \
    M(PostCreatePidMobileLinkRequest, (Text, platformType), (Text, platformID), (Text, advertisedID), \
      (Text, country), (Text, dob), (Text, versionIdentity), (Text, varrowAdminuserid), (Text, expandResults), \
      (Text, pids)) \
    M(PostCreatePidMobileLinkResponse, (Message<UserDeviceMappingType>, content)) \
    M(PostFirstPartyRegistrationRequest, (Text, versionIdentity), (Text, varrowAdminuserid), (Text, expandResults), \
      (Message<FirstPartyRegistrationType>, content)) \
    M(PostFirstPartyRegistrationResponse) \
    M(PostUserExternalRefPidRequest, (Text, versionIdentity), (Text, varrowAdminuserid), (Text, expandResults), \
      (Text, pids), (Message<ExternalReferenceRequestType>, content)) \
    M(PostUserExternalRefPidResponse, (Text, content)) \
    M(PutUserExternalRefPidRequest, (Text, versionIdentity), (Text, varrowAdminuserid), (Text, expandResults), \
      (Text, pids), (Text, externalref), (Message<ExternalReferenceRequestType>, content)) \
    M(PutUserExternalRefPidResponse, (Text, content))
// clang-format on

IDENTITY_EXTERNAL_REFERENCE_MESSAGES(IDENTITY_DECLARE_MESSAGE)

}  // namespace ostra::lumoid::grpc::model
