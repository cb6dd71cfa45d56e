#pragma once

#include "identity/model/message.h"

/// The security messages: security states and questions, one-time codes, two-factor settings, codes and backup codes,
/// encryption and decryption, and encrypted tokens.
namespace ostra::lumoid::grpc::model {

// clang-format off
#define IDENTITY_SECURITY_MESSAGES(M) \
    M(AuthSecurityStateType, (Text, state), (Text, failureStreak), (List<FailureVelocity>, failureVelocity), \
      (List<FailureVelocity>, failureVelocityTFA), (List<FailureVelocity>, sendCodeVelocityTFA), \
      (Text, banExpiration)) \
    M(AuthSecurityType, (Box<AuthSecurityStateType>, authentication)) \
    M(BackupCodesType, (List<TwoFactorBackupCodeType>, backupCode)) \
    M(CryptoResult, (Text, encryptedValue), (Text, decryptedValue)) \
    M(CryptoType, (Text, encryptionType), (Texts, encryptedValues), (Texts, rawValues), \
      (List<CryptoResult>, cryptoResult)) \
    M(EncryptedTokenData, (Text, key), (Text, _value)) \
    M(EncryptedTokenType, (Text, signature), (Text, expiration), (List<EncryptedTokenData>, entry)) \
    M(FailureVelocity, (Text, _value), (Text, duration)) \
    M(SecurityQAVerificationResponseType, (Text, result), (Text, resultReason)) \
    M(TwoFactorBackupCodeType, (Text, code), (Text, isExpired)) \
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
    M(GetDirectEncryptedTokenServiceResponse, (Box<EncryptedTokenType>, content)) \
    M(GetOneTimeCodeRequest, (Text, codeType), (Text, versionIdentity), (Text, varrowAdminuserid), \
      (Text, expandResults), (Text, pids)) \
    M(GetOneTimeCodeResponse, (Text, content)) \
    M(GetSecurityQuestionRequest, (Text, versionIdentity), (Text, varrowAdminuserid), (Text, expandResults), \
      (Text, pids)) \
    M(GetSecurityQuestionResponse, (Box<SecurityQAVerificationResponseType>, content)) \
    M(GetSecurityStateRequest, (Text, pids), (Text, versionIdentity), (Text, varrowAdminuserid), \
      (Text, expandResults), (Text, users)) \
    M(GetSecurityStateResponse, (Box<AuthSecurityType>, content)) \
    M(GetTwoFactorBackupCodesRequest, (Text, versionIdentity), (Text, varrowAdminuserid), (Text, expandResults), \
      (Text, pids)) \
    M(GetTwoFactorBackupCodesResponse, (Box<BackupCodesType>, content)) \
    M(GetTwofactorRequest, (Text, versionIdentity), (Text, varrowAdminuserid), (Text, expandResults), (Text, pids)) \
    M(GetTwofactorResponse, (Box<TwoFactorType>, content)) \
    M(GetTwofactorCodeRequest, (Text, regionCode), (Text, phoneNumber), (Text, email), (Text, codeType), \
      (Text, smsPrefix), (Text, sendCode), (Text, isResend), (Text, machineProfile), (Text, platformType), \
      (Text, twofactorCodeForSetup), (Text, enforceRefreshCode), (Text, skipPhoneValidation), \
      (Text, versionIdentity), (Text, varrowAdminuserid), (Text, expandResults), (Text, pids)) \
    M(GetTwofactorCodeResponse, (Text, content)) \
    M(PostDecryptionRequest, (Text, versionIdentity), (Text, varrowAdminuserid), (Text, expandResults), \
      (Box<CryptoType>, content)) \
    M(PostDecryptionResponse, (Box<CryptoType>, content)) \
    M(PostEncryptedTokenServiceRequest, (Text, expiration), (Text, signature), (Text, versionIdentity), \
      (Text, varrowAdminuserid), (Text, expandResults)) \
    M(PostEncryptedTokenServiceResponse, (Text, content)) \
    M(PostEncyptionRequest, (Text, versionIdentity), (Text, varrowAdminuserid), (Text, expandResults), \
      (Box<CryptoType>, content)) \
    M(PostEncyptionResponse, (Box<CryptoType>, content)) \
    M(PostOneTimeCodeRequest, (Text, codeType), (Text, platformType), (Text, machineProfile), (Text, isResend), \
      (Text, varrowAdminuserid), (Text, expandResults), (Text, pids)) \
    M(PostOneTimeCodeResponse) \
    M(PostOneTimeCodeVerifyRequest, (Text, codeType), (Text, code), (Text, versionIdentity), (Text, platformType), \
      (Text, machineProfile), (Text, varrowAdminuserid), (Text, expandResults), (Text, pids)) \
    M(PostOneTimeCodeVerifyResponse, (Text, authSecurityState), (Text, content)) \
    M(PostTwoFactorBackupCodesRequest, (Text, versionIdentity), (Text, varrowAdminuserid), (Text, expandResults), \
      (Text, pids)) \
    M(PostTwoFactorBackupCodesResponse, (Box<BackupCodesType>, content)) \
    M(PostTwofactorCodeRequest, (Text, machineProfile), (Text, platformType), (Text, twofactorCodeForSetup), \
      (Text, xVERIFYSECONDARYEMAILCODE), (Text, versionIdentity), (Text, varrowAdminuserid), (Text, expandResults), \
      (Text, pids), (Box<TwoFactorVerifyCodeRequestType>, content)) \
    M(PostTwofactorCodeResponse, (Text, content)) \
    M(PutTwofactorStatusRequest, (Text, versionIdentity), (Text, varrowAdminuserid), (Text, expandResults), \
      (Text, pids), (Box<TwoFactorStatusType>, content)) \
    M(PutTwofactorStatusResponse, (Text, content))
// clang-format on

IDENTITY_SECURITY_MESSAGES(IDENTITY_FORWARD_MESSAGE)

IDENTITY_SECURITY_MESSAGES(IDENTITY_DECLARE_MESSAGE)

}  // namespace ostra::lumoid::grpc::model
