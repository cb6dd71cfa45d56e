#pragma once

#include "identity/model/accounts.h"
#include "identity/model/message.h"

/// The progressive-registration messages: one-time codes for registering contacts, their status and verification, and
/// the merge of a progressively registered user.
namespace ostra::lumoid::grpc::model {

// clang-format off
#define IDENTITY_PROGRESSIVE_REGISTRATION_MESSAGES(M) \
    M(ProgregOneTimeCodeType, (Text, codeType), (Text, email), (Text, phoneNumber), (Text, regionCode), (Text, dob), \
      (Text, country), (Text, language), (Text, platform), (Text, globalOptin), (Text, code), (Text, pidId), \
      (Text, regSource), (Text, authSource), (Text, personaId)) \
    M(ProgregOneTimeCodeMetadataType, (Text, personaId), (Text, personaName)) \
    M(ProgregOneTimeCodeGetResponseType, (Text, code), (Text, codeStatus), \
      (Message<ProgregOneTimeCodeMetadataType>, metadata)) \
    M(ProgregPutOneTimeCodeRequestType, (Text, code), (Text, codeType), (Text, codeStatus), \
      (Message<ProgregOneTimeCodeMetadataType>, metadata)) \
    M(ProgregUserInfoType, (Text, email), (Text, phoneNumber), (Text, regionCode), (Text, dob), (Text, country), \
      (Text, language), (Text, globalOptin), (Text, regSource), (Text, authSource), (Text, pidId)) \
    M(ProgregVerifyReponseType, (Message<ProgregUserInfoType>, progregUserInfo), (Text, codeStatus)) \
    M(GetProgregCodeStatusRequest, (Text, code), (Text, codeType), (Text, versionIdentity), \
      (Text, varrowAdminuserid), (Text, expandResults), (Text, pids)) \
    M(GetProgregCodeStatusResponse, (Message<ProgregOneTimeCodeGetResponseType>, content)) \
    M(PostContactsOneTimeCodeByPidRequest, (Text, versionIdentity), (Text, varrowAdminuserid), \
      (Text, expandResults), (Text, pids), (Message<ProgregOneTimeCodeType>, content)) \
    M(PostContactsOneTimeCodeByPidResponse, (Text, content)) \
    M(PostContactsOneTimeCodeVerifyByPidRequest, (Text, clientId), (Text, versionIdentity), \
      (Text, varrowAdminuserid), (Text, expandResults), (Text, pids), (Message<ProgregOneTimeCodeType>, content)) \
    M(PostContactsOneTimeCodeVerifyByPidResponse) \
    M(PostProgregCodeRequest, (Text, sendCode), (Text, showProgRegCode), (Text, varrowUserIp), \
      (Text, varrowAdminuserid), (Text, expandResults), (Message<ProgregOneTimeCodeType>, content)) \
    M(PostProgregCodeResponse, (Text, pidGlobaloptin), (Text, content)) \
    M(PostProgregCodeByPidRequest, (Text, clientId), (Text, versionIdentity), (Text, varrowAdminuserid), \
      (Text, sendCode), (Text, showProgRegCode), (Text, pids), (Message<ProgregOneTimeCodeType>, content)) \
    M(PostProgregCodeByPidResponse, (Text, content)) \
    M(PostProgregCodeVerifyRequest, (Text, versionIdentity), (Text, varrowAdminuserid), (Text, expandResults), \
      (Message<ProgregOneTimeCodeType>, content)) \
    M(PostProgregCodeVerifyResponse, (Message<ProgregVerifyReponseType>, content)) \
    M(PostProgregUserMergeRequest, (Text, completePid), (Text, incompletePid), (Text, versionIdentity), \
      (Text, varrowAdminuserid), (Text, expandResults)) \
    M(PostProgregUserMergeResponse, (Message<PidUri>, content)) \
    M(PutProgregCodeStatusRequest, (Text, versionIdentity), (Text, varrowAdminuserid), (Text, expandResults), \
      (Text, pids), (Message<ProgregPutOneTimeCodeRequestType>, content)) \
    M(PutProgregCodeStatusResponse, (Text, content))
// clang-format on

IDENTITY_PROGRESSIVE_REGISTRATION_MESSAGES(IDENTITY_DECLARE_MESSAGE)

}  // namespace ostra::lumoid::grpc::model
