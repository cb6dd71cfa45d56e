#pragma once

#include "identity/model/message.h"

/// The profile messages: profile entries and their categories and types, profile updates by section, postal
/// addresses, privacy settings, terms of service, opt-ins and game-beta preferences.
namespace ostra::lumoid::grpc::model {

// clang-format off
#define IDENTITY_PROFILE_MESSAGES(M) \
    M(AddressProfileRequest, (Text, firstName), (Text, lastName), (Text, street), (Text, street2), (Text, city), \
      (Text, state), (Text, country), (Text, zipcode), (Text, phoneNumber), (Text, userDescription)) \
    M(AddressRequestType, (Text, description), (Text, type), (Text, street), (Text, street2), (Text, city), \
      (Text, state), (Text, zip), (Text, country), (Text, firstname), (Text, lastname), (Text, phoneNumber), \
      (Text, transientMode)) \
    M(BetaType, (Text, franchise)) \
    M(BulkPidIdNotFoundType, (Texts, pidId)) \
    M(PellarPrivacySettingType, (Text, userId), (Text, facebookDiscoverable), (Text, psnIdDiscoverable), \
      (Text, xboxTagDiscoverable), (Text, emailTagDiscoverable), (Text, showRealName)) \
    M(BulkPidPrivacySettingType, (List<PellarPrivacySettingType>, pellarPrivacySetting)) \
    M(EntryElement, (Text, profileType), (Text, _value)) \
    M(GameBetasPreferencesType, (List<BetaType>, betaType)) \
    M(MobileProfileRequest, (Text, mobileNumber), (Text, mobileMake), (Text, mobileModel), (Text, mobileCarrier), \
      (Text, mobileOptin), (Text, mobileVerified), (Text, mobileOrigin), (Text, mobileUserAgent), \
      (Text, mobileMktgOptin)) \
    M(NameProfileRequest, (Text, firstName), (Text, lastName)) \
    M(PidDefaultsProfileRequest, (Text, defaultBillingAccountId), (Text, defaultPersonaId)) \
    M(PidPrivacySettingsType, (Text, facebookDiscoverable), (Text, psnIdDiscoverable), (Text, xboxTagDiscoverable), \
      (Text, showRealName), (Text, shareAchievements), (Text, showPresence), (Text, showPersona), (Text, showEmail), \
      (Text, emailDiscoverable), (Text, steamNameDiscoverable)) \
    M(PidProfileEntryType, (Text, pidUri), (Text, entryId), (Text, entryCategory), \
      (List<EntryElement>, entryElement)) \
    M(SecurityQAProfileRequest, (Text, secQuestion), (Text, secAnswer), (Text, secQuestion2), (Text, secAnswer2), \
      (Text, secQuestion3), (Text, secAnswer3)) \
    M(SafeChildProfileRequest, (Text, firstName), (Text, state), (Text, gender)) \
    M(SurverySubsReviewRating, (Text, surveySubsSelfRating), (Text, surveySubsRecRating), \
      (Text, surveyCancelReason)) \
    M(PidProfileRequestType, (Message<MobileProfileRequest>, mobileInfo), (Message<NameProfileRequest>, nameInfo), \
      (Message<SecurityQAProfileRequest>, securityQAInfo), (Text, gender), \
      (Message<AddressProfileRequest>, addressInfo), (Message<PidDefaultsProfileRequest>, pidDefaultsInfo), \
      (Message<SafeChildProfileRequest>, safeChildInfo), (Message<SurverySubsReviewRating>, surveySubsRating)) \
    M(PidProfilesType, (Texts, pidProfileUri), (List<PidProfileEntryType>, pidProfileEntry)) \
    M(ProfileInfoCategories, (Texts, profileInfoCategory)) \
    M(ProfileInfoTypes, (Texts, profileInfoType)) \
    M(SecondChanceOptInType, (Text, status)) \
    M(Tos, (Text, tosId), (Text, pidUri), (Text, tosAccepted), (Text, dateAccepted)) \
    M(TosUrisType, (Texts, tosUri), (List<Tos>, tos)) \
    M(DeleteOptInPidRequest, (Text, versionIdentity), (Text, varrowAdminuserid), (Text, expandResults), \
      (Text, pids), (Text, optins)) \
    M(DeleteOptInPidResponse) \
    M(DeleteUserProfilePidRequest, (Text, versionIdentity), (Text, varrowAdminuserid), (Text, expandResults), \
      (Text, pids), (Text, category), (Text, entryid)) \
    M(DeleteUserProfilePidResponse) \
    M(DeleteUserTosPidRequest, (Text, varrowAdminuserid), (Text, expandResults), (Text, tos)) \
    M(DeleteUserTosPidResponse) \
    M(GetDirectUserProfilePidRequest, (Text, versionIdentity), (Text, varrowAdminuserid), (Text, expandResults), \
      (Text, pids), (Text, category), (Text, entryid)) \
    M(GetDirectUserProfilePidResponse) \
    M(GetDirectUserTosPidRequest, (Text, varrowAdminuserid), (Text, expandResults), (Text, tos)) \
    M(GetDirectUserTosPidResponse, (Message<Tos>, content)) \
    M(GetGameBetasPreferenceRequest, (Text, franchise), (Text, versionIdentity), (Text, varrowAdminuserid), \
      (Text, expandResults), (Text, pids)) \
    M(GetGameBetasPreferenceResponse, (Message<BetaType>, content)) \
    M(GetIndirectUserPrivacySettingPidRequest, (Text, versionIdentity), (Text, varrowAdminuserid), \
      (Text, expandResults), (Text, pids)) \
    M(GetIndirectUserPrivacySettingPidResponse, (Message<PidPrivacySettingsType>, content)) \
    M(GetIndirectUserProfilePidRequest, (Text, expandResults), (Text, versionIdentity), (Text, varrowAdminuserid), \
      (Text, pids)) \
    M(GetIndirectUserProfilePidResponse, (Message<PidProfilesType>, content)) \
    M(GetIndirectUserTosPidRequest, (Text, tosAccepted), (Text, versionIdentity), (Text, expandResults), \
      (Text, varrowAdminuserid), (Text, pids)) \
    M(GetIndirectUserTosPidResponse, (Message<TosUrisType>, content)) \
    M(GetOptInPidRequest, (Text, versionIdentity), (Text, varrowAdminuserid), (Text, expandResults), (Text, pids), \
      (Text, optins)) \
    M(GetOptInPidResponse, (Text, content)) \
    M(GetSecondChanceOptInRequest, (Text, franchise), (Text, versionIdentity), (Text, varrowAdminuserid), \
      (Text, expandResults), (Text, pids)) \
    M(GetSecondChanceOptInResponse, (Message<SecondChanceOptInType>, content)) \
    M(GetUserProfileInfoCategoriesPidRequest, (Text, versionIdentity)) \
    M(GetUserProfileInfoCategoriesPidResponse, (Message<ProfileInfoCategories>, content)) \
    M(GetUserProfileInfoTypesPidRequest, (Text, profileInfoCategory), (Text, versionIdentity), \
      (Text, varrowAdminuserid), (Text, expandResults)) \
    M(GetUserProfileInfoTypesPidResponse, (Message<ProfileInfoTypes>, content)) \
    M(PostAddressPidRequest, (Text, versionIdentity), (Text, pids), (Message<AddressRequestType>, content)) \
    M(PostAddressPidResponse, (Text, content)) \
    M(PostBulkPidPrivacySettingRequest, (Text, versionIdentity), (Text, varrowAdminuserid), (Text, expandResults), \
      (Text, source), (Message<BulkPidPrivacySettingType>, content)) \
    M(PostBulkPidPrivacySettingResponse, (Message<BulkPidIdNotFoundType>, content)) \
    M(PostGameBetasPreferenceRequest, (Text, versionIdentity), (Text, varrowAdminuserid), (Text, expandResults), \
      (Text, pids), (Message<GameBetasPreferencesType>, content)) \
    M(PostGameBetasPreferenceResponse) \
    M(PostOptInPidRequest, (Text, versionIdentity), (Text, varrowAdminuserid), (Text, expandResults), (Text, pids), \
      (Text, optins)) \
    M(PostOptInPidResponse, (Text, content)) \
    M(PostUserPrivacySettingPidRequest, (Text, source), (Text, versionIdentity), (Text, varrowAdminuserid), \
      (Text, expandResults), (Text, pids), (Message<PidPrivacySettingsType>, content)) \
    M(PostUserPrivacySettingPidResponse, (Message<PidPrivacySettingsType>, content)) \
    M(PostUserProfilePidRequest, (Text, versionIdentity), (Text, varrowAdminuserid), (Text, expandResults), \
      (Text, pids), (Message<PidProfileEntryType>, content)) \
    M(PostUserProfilePidResponse) \
    M(PostUserTosPidRequest, (Text, versionIdentity), (Text, varrowAdminuserid), (Text, expandResults), \
      (Text, pids), (Message<Tos>, content)) \
    M(PostUserTosPidResponse, (Text, content)) \
    M(PutUserPrivacySettingPidRequest, (Text, versionIdentity), (Text, source), (Text, varrowAdminuserid), \
      (Text, expandResults), (Text, pids)) \
    M(PutUserPrivacySettingPidResponse, (Message<PidPrivacySettingsType>, content)) \
    M(PutUserProfilePidRequest, (Text, varrowAdminuserid), (Text, expandResults), (Text, pids), (Text, category), \
      (Text, entryid), (Message<PidProfileRequestType>, content)) \
    M(PutUserProfilePidResponse, (Message<PidProfileEntryType>, content))
// clang-format on

IDENTITY_PROFILE_MESSAGES(IDENTITY_DECLARE_MESSAGE)

}  // namespace ostra::lumoid::grpc::model
