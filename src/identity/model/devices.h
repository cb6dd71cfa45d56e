#pragma once

#include "identity/model/message.h"

/// The device messages: device profiles of an account and machine profiles with their lookup and verification.
namespace ostra::lumoid::grpc::model {

// clang-format off
#define IDENTITY_DEVICE_MESSAGES(M) \
    M(DeviceProfileRequestType, (Text, platformType), (Text, idType), (Text, idValue), (Text, status)) \
    M(DeviceProfileType, (Text, deviceProfileUri), (Text, platformType), (Text, idType), (Text, status), \
      (Text, dateCreated)) \
    M(DeviceProfilesType, (Texts, deviceProfileUri), (List<DeviceProfileType>, deviceProfile)) \
    M(MachineProfileResponseType, (Text, id), (Text, userId), (Text, machineProfile), (Text, platformType), \
      (Text, profileType), (Text, status), (Text, verificationUUID), (Text, ipAddress)) \
    M(MachineProfileV2ResponseType, (Text, id), (Text, userId), (Text, machineProfile), (Text, platformType), \
      (Text, profileType), (Text, status), (Text, clientId), (Text, ipLocationCountry), (Text, ipLocationRegion), \
      (Text, ipLocationCity), (Text, ipAddress), (Text, trustedDate), (Text, notifyStatus), (Text, needToNotify)) \
    M(MachineProfileV2ItemsResponseType, (List<MachineProfileV2ResponseType>, machineProfileV2Item)) \
    M(MachineProfileV2LookupResponseType, (Text, userId), (Text, machineProfile), (Text, platformType), \
      (Text, profileType), (Text, timeCreated), (Text, timeModified)) \
    M(MachineProfileV2LookupItemsResponseType, (Text, continuationToken), \
      (List<MachineProfileV2LookupResponseType>, machineProfileV2LookupItem)) \
    M(MachineProfileV2PostRequestType, (Text, machineProfile), (Text, platformType), (Text, profileType), \
      (Text, status), (Text, code), (Text, needToNotify)) \
    M(MachineProfileV2UpdateRequestType, (Text, machineProfile), (Text, platformType), (Text, profileType), \
      (Text, machineProfileId), (Text, status)) \
    M(MachineProfileVerifyResponseType, (Text, status), (Text, twofactorType), (Text, email), (Text, phoneNumber), \
      (Text, regionCode)) \
    M(DeleteDeviceProfilePidRequest, (Text, varrowAdminuserid), (Text, expandResults), (Text, versionIdentity), \
      (Text, pids), (Text, deviceprofile)) \
    M(DeleteDeviceProfilePidResponse) \
    M(DeleteIndirectDeviceProfilePidRequest, (Text, varrowAdminuserid), (Text, expandResults), (Text, pids)) \
    M(DeleteIndirectDeviceProfilePidResponse) \
    M(GetDirectDeviceProfilePidRequest, (Text, versionIdentity), (Text, varrowAdminuserid), (Text, expandResults), \
      (Text, pids), (Text, deviceprofile)) \
    M(GetDirectDeviceProfilePidResponse, (Message<DeviceProfileType>, content)) \
    M(GetIndirectDeviceProfilePidRequest, (Text, versionIdentity), (Text, varrowAdminuserid), (Text, expandResults), \
      (Text, pids)) \
    M(GetIndirectDeviceProfilePidResponse, (Message<DeviceProfilesType>, content)) \
    M(GetMachineProfileLookupRequest, (Text, machineProfile), (Text, continuationToken), (Text, versionIdentity), \
      (Text, varrowAdminuserid), (Text, expandResults)) \
    M(GetMachineProfileLookupResponse, (Message<MachineProfileV2LookupItemsResponseType>, content)) \
    M(GetMachineProfileV2Request, (Text, platformType), (Text, profileType), (Text, machineProfile), \
      (Text, versionIdentity), (Text, varrowAdminuserid), (Text, expandResults), (Text, varrowMachineprofileViaid), \
      (Text, pids)) \
    M(GetMachineProfileV2Response, (Message<MachineProfileResponseType>, content)) \
    M(GetMachineProfileV2VerifyRequest, (Text, platformType), (Text, profileType), (Text, machineProfile), \
      (Text, versionIdentity), (Text, varrowAdminuserid), (Text, expandResults), (Text, tfaAppEnabled), \
      (Text, varrowMachineprofileViaid), (Text, pids)) \
    M(GetMachineProfileV2VerifyResponse, (Message<MachineProfileVerifyResponseType>, content)) \
    M(PostDeviceProfilePidRequest, (Text, versionIdentity), (Text, varrowAdminuserid), (Text, expandResults), \
      (Text, pids), (Message<DeviceProfileRequestType>, content)) \
    M(PostDeviceProfilePidResponse, (Message<DeviceProfileType>, content)) \
    M(PostMachineProfileV2Request, (Text, versionIdentity), (Text, varrowAdminuserid), (Text, expandResults), \
      (Text, pids), (Message<MachineProfileV2PostRequestType>, content)) \
    M(PostMachineProfileV2Response, (Message<MachineProfileResponseType>, content)) \
    M(PostMachineProfileV2VerifyRequest, (Text, versionIdentity), (Text, varrowAdminuserid), (Text, expandResults), \
      (Text, tfaAppEnabled), (Text, pids), (Message<MachineProfileV2PostRequestType>, content)) \
    M(PostMachineProfileV2VerifyResponse, (Message<MachineProfileVerifyResponseType>, content)) \
    M(PutMachineProfileV2Request, (Text, versionIdentity), (Text, varrowAdminuserid), (Text, expandResults), \
      (Text, varrowMachineprofileViaid), (Text, pids), (Message<MachineProfileV2UpdateRequestType>, content)) \
    M(PutMachineProfileV2Response, (Message<MachineProfileResponseType>, content))
// clang-format on

IDENTITY_DEVICE_MESSAGES(IDENTITY_DECLARE_MESSAGE)

}  // namespace ostra::lumoid::grpc::model
