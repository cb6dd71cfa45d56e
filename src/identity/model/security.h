#pragma once

#include "identity/model/message.h"

/// The security messages: security states and questions, one-time codes, two-factor settings, codes and backup codes,
/// encryption and decryption, and encrypted tokens.
namespace ostra::lumoid::grpc::model {

// clang-format off
#define IDENTITY_SECURITY_MESSAGES(M) \
    M(FailureVelocity, (Text, _value), (Text, duration)) \
    M(AuthSecurityStateType, (Text, state), (Text, failureStreak), (List<FailureVelocity>, failureVelocity), \
      (List<FailureVelocity>, failureVelocityTFA), (List<FailureVelocity>, sendCodeVelocityTFA), \
      (Text, banExpiration)) \
    M(AuthSecurityType, (Message<AuthSecurityStateType>, authentication)) \
    M(TwoFactorBackupCodeType, (Text, code), (Text, isExpired)) \
    M(BackupCodesType, (List<TwoFactorBackupCodeType>, backupCode)) \
    M(CryptoResult, (Text, encryptedValue), (Text, decryptedValue)) \
    M(CryptoType, (Text, encryptionType), (Texts, encryptedValues), (Texts, rawValues), \
      (List<CryptoResult>, cryptoResult)) \
    M(EncryptedTokenData, (Text, key), (Text, _value)) \
    M(EncryptedTokenType, (Text, signature), (Text, expiration), (List<EncryptedTokenData>, entry)) \
    M(SecurityQAVerificationResponseType, (Text, result), (Text, resultReason)) \
    M(TwoFactorStatusType, (Text, status)) \
    M(TwoFactorType, (Text, codeType), (Text, status), (Text, secretKey), (Text, phoneNumber), (Text, email), \
      (Text, regionCode), (Text, lastModifiedDate)) \
    M(TwoFactorVerifyCodeRequestType, (Text, code), (Text, codeType), (Text, regionCode), (Text, phoneNumber), \
      (Text, email), (Text, secretKey)) \
    M(DeleteSecurityStateRequest, (Text, pids), (Text, versionIdentity), (Text, varrowAdminuserid), \
      (Text, expandResults), (Text, users)) \
    M(DeleteSecurityStateResponse) \
    M(GetDirectEncryptedTokenServiceRequest, (Text, signature), (Text, token), (Text, versionIdentity), \
      (Text, varrowAdminuserid), (Text, expandResults), (Text, encryptedtoken)) \
    M(GetDirectEncryptedTokenServiceResponse, (Message<EncryptedTokenType>, content)) \
    M(GetOneTimeCodeRequest, (Text, codeType), (Text, versionIdentity), (Text, varrowAdminuserid), \
      (Text, expandResults), (Text, pids)) \
    M(GetOneTimeCodeResponse, (Text, content)) \
    M(GetSecurityQuestionRequest, (Text, versionIdentity), (Text, varrowAdminuserid), (Text, expandResults), \
      (Text, pids)) \
    M(GetSecurityQuestionResponse, (Message<SecurityQAVerificationResponseType>, content)) \
    M(GetSecurityStateRequest, (Text, pids), (Text, versionIdentity), (Text, varrowAdminuserid), \
      (Text, expandResults), (Text, users)) \
    M(GetSecurityStateResponse, (Message<AuthSecurityType>, content)) \
    M(GetTwoFactorBackupCodesRequest, (Text, versionIdentity), (Text, varrowAdminuserid), (Text, expandResults), \
      (Text, pids)) \
    M(GetTwoFactorBackupCodesResponse, (Message<BackupCodesType>, content)) \
    M(GetTwofactorRequest, (Text, versionIdentity), (Text, varrowAdminuserid), (Text, expandResults), (Text, pids)) \
    M(GetTwofactorResponse, (Message<TwoFactorType>, content)) \
    M(GetTwofactorCodeRequest, (Text, regionCode), (Text, phoneNumber), (Text, email), (Text, codeType), \
      (Text, smsPrefix), (Text, sendCode), (Text, isResend), (Text, machineProfile), (Text, platformType), \
      (Text, twofactorCodeForSetup), (Text, enforceRefreshCode), (Text, skipPhoneValidation), \
      (Text, versionIdentity), (Text, varrowAdminuserid), (Text, expandResults), (Text, pids)) \
    M(GetTwofactorCodeResponse, (Text, content)) \
    M(PostDecryptionRequest, (Text, versionIdentity), (Text, varrowAdminuserid), (Text, expandResults), \
      (Message<CryptoType>, content)) \
    M(PostDecryptionResponse, (Message<CryptoType>, content)) \
    M(PostEncryptedTokenServiceRequest, (Text, expiration), (Text, signature), (Text, versionIdentity), \
      (Text, varrowAdminuserid), (Text, expandResults)) \
    M(PostEncryptedTokenServiceResponse, (Text, content)) \
    M(PostEncyptionRequest, (Text, versionIdentity), (Text, varrowAdminuserid), (Text, expandResults), \
      (Message<CryptoType>, content)) \
    M(PostEncyptionResponse, (Message<CryptoType>, content)) \
    M(PostOneTimeCodeRequest, (Text, codeType), (Text, platformType), (Text, machineProfile), (Text, isResend), \
      (Text, varrowAdminuserid), (Text, expandResults), (Text, pids)) \
    M(PostOneTimeCodeResponse) \
    M(PostOneTimeCodeVerifyRequest, (Text, codeType), (Text, code), (Text, versionIdentity), (Text, platformType), \
      (Text, machineProfile), (Text, varrowAdminuserid), (Text, expandResults), (Text, pids)) \
    M(PostOneTimeCodeVerifyResponse, (Text, authSecurityState), (Text, content)) \
    M(PostTwoFactorBackupCodesRequest, (Text, versionIdentity), (Text, varrowAdminuserid), (Text, expandResults), \
      (Text, pids)) \
    M(PostTwoFactorBackupCodesResponse, (Message<BackupCodesType>, content)) \
    M(PostTwofactorCodeRequest, (Text, machineProfile), (Text, platformType), (Text, twofactorCodeForSetup), \
      (Text, xVERIFYSECONDARYEMAILCODE), (Text, versionIdentity), (Text, varrowAdminuserid), (Text, expandResults), \
      (Text, pids), (Message<TwoFactorVerifyCodeRequestType>, content)) \
    M(PostTwofactorCodeResponse, (Text, content)) \
    M(PutTwofactorStatusRequest, (Text, versionIdentity), (Text, varrowAdminuserid), (Text, expandResults), \
      (Text, pids), (Message<TwoFactorStatusType>, content)) \
    M(PutTwofactorStatusResponse, (Text, content))
// clang-format on

IDENTITY_SECURITY_MESSAGES(IDENTITY_DECLARE_MESSAGE)

}  // namespace ostra::lumoid::grpc::model
