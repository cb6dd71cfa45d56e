#pragma once

#include "identity/model/message.h"

/// The status messages: the account and persona status and reason-code lists, the statuses attached to a user (bans
/// among them), suspensions, stop processes and the service's ban reasons.
namespace ostra::lumoid::grpc::model {

// clang-format off
#define IDENTITY_STATUS_MESSAGES(M) \
    M(PidStatus, (Texts, pidStatus)) \
    M(PidReasonCode, (Texts, pidReasonCode)) \
    M(PersonaStatus, (Texts, personaStatus)) \
    M(PersonaStatusReasonCode, (Texts, personaReasonCode)) \
    M(ServiceBanReasonsType, (Texts, serviceBanReason)) \
    M(UserSuspensionType, (Text, id), (Text, idType), (Text, duration), (Text, endDate), (Text, dateModified), \
      (Text, modifiedBy), (Text, dateCreated), (Text, createdBy)) \
    M(SingleUserAttachedStatusType, (Text, pidId), (Text, type), (Text, franchise), (Text, dateModified), \
      (Text, modifiedBy), (Text, title), (Text, endDate), (Text, reasons), (Text, readOnly), (Text, comments), \
      (Text, lastModifiedByClientId), (Text, dateCreated), (Text, createdBy), (Text, platform)) \
    M(SingleUserAttachedStatusesType, (List<SingleUserAttachedStatusType>, userAttachedStatus)) \
    M(UserStatusPropertySetType, (Text, title), (Text, endDate), (Text, reasons), (Text, readOnly), \
      (Text, comments), (Text, lastModifiedByClientId), (Text, dateCreated), (Text, createdBy), (Text, platform)) \
    M(UserStatusPropertySetsType, (List<UserStatusPropertySetType>, subStatus)) \
    M(UserAttachedStatusType, (Text, pidId), (Text, type), (Text, franchise), (Text, dateModified), \
      (Text, modifiedBy), (Message<UserStatusPropertySetsType>, subStatuses)) \
    M(UserAttachedStatusesType, (List<UserAttachedStatusType>, userAttachedStatus)) \
    M(UserStopProcessRequestType, (Text, status)) \
    M(UserStopProcessHistoryType, (Text, status), (Text, timeModified), (Text, modifiedBy)) \
    M(UserStopProcessResponse, (Text, pidId), (Text, status), (Text, timeModified), (Text, modifiedBy), \
      (List<UserStopProcessHistoryType>, history)) \
    M(DeleteUserAttachedStatusRequest, (Text, versionIdentity), (Text, varrowAdminuserid), (Text, expandResults), \
      (Text, pids)) \
    M(DeleteUserAttachedStatusResponse) \
    M(GetPersonaPropertyServiceBanReasonsRequest, (Text, versionIdentity)) \
    M(GetPersonaPropertyServiceBanReasonsResponse, (Message<ServiceBanReasonsType>, content)) \
    M(GetPersonaReasonCodesPidRequest, (Text, versionIdentity)) \
    M(GetPersonaReasonCodesPidResponse, (Message<PersonaStatusReasonCode>, content)) \
    M(GetPersonaStatusesPidRequest, (Text, versionIdentity)) \
    M(GetPersonaStatusesPidResponse, (Message<PersonaStatus>, content)) \
    M(GetPidSuspensionRequest, (Text, versionIdentity), (Text, varrowAdminuserid), (Text, expandResults), \
      (Text, pids)) \
    M(GetPidSuspensionResponse, (Message<UserSuspensionType>, content)) \
    M(GetUserAttachedBanStatusRequest, (Text, clientId), (Text, versionIdentity), (Text, varrowAdminuserid), \
      (Text, expandResults), (Text, pids)) \
    M(GetUserAttachedBanStatusResponse, (Text, content)) \
    M(GetUserAttachedStatusRequest, (Text, versionIdentity), (Text, varrowAdminuserid), (Text, expandResults), \
      (Text, pids)) \
    M(GetUserAttachedStatusResponse, (Message<UserAttachedStatusesType>, content)) \
    M(GetUserStatusPidRequest, (Text, versionIdentity)) \
    M(GetUserStatusPidResponse, (Message<PidStatus>, content)) \
    M(GetUserStatusReasonCodesPidRequest, (Text, versionIdentity)) \
    M(GetUserStatusReasonCodesPidResponse, (Message<PidReasonCode>, content)) \
    M(GetUserStopProcessStatusRequest, (Text, versionIdentity), (Text, varrowAdminuserid), (Text, expandResults), \
      (Text, pids)) \
    M(GetUserStopProcessStatusResponse, (Message<UserStopProcessResponse>, content)) \
    M(GetValidUserAttachedStatusRequest, (Text, versionIdentity), (Text, varrowAdminuserid), (Text, expandResults), \
      (Text, pids)) \
    M(GetValidUserAttachedStatusResponse, (Message<SingleUserAttachedStatusesType>, content)) \
    M(PostPidSuspensionRequest, (Text, versionIdentity), (Text, varrowAdminuserid), (Text, expandResults), \
      (Text, pids), (Message<UserSuspensionType>, content)) \
    M(PostPidSuspensionResponse, (Message<UserSuspensionType>, content)) \
    M(PostUserAttachedStatusRequest, (Text, varrowAdminuserid), (Text, expandResults), (Text, pids), \
      (Message<SingleUserAttachedStatusType>, content)) \
    M(PostUserAttachedStatusResponse, (Message<SingleUserAttachedStatusType>, content)) \
    M(PostUserStopProcessStatusRequest, (Text, qaWorkingDate), (Text, versionIdentity), (Text, varrowAdminuserid), \
      (Text, expandResults), (Text, pids), (Message<UserStopProcessRequestType>, content)) \
    M(PostUserStopProcessStatusResponse, (Message<UserStopProcessResponse>, content)) \
    M(PutUserAttachedStatusRequest, (Text, versionIdentity), (Text, varrowAdminuserid), (Text, expandResults), \
      (Text, pids), (Message<SingleUserAttachedStatusType>, content)) \
    M(PutUserAttachedStatusResponse, (Message<SingleUserAttachedStatusType>, content))
// clang-format on

IDENTITY_STATUS_MESSAGES(IDENTITY_DECLARE_MESSAGE)

}  // namespace ostra::lumoid::grpc::model
