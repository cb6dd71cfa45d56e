#pragma once

#include "identity/model/message.h"

/// The persona messages: the persona record `PidPersonaType` with its properties and external reference, name
/// histories, persona URIs, the bulk persona search, and the creation, update, lookup, naming and suggestion of
/// personas.
namespace ostra::lumoid::grpc::model {

// clang-format off
#define IDENTITY_PERSONA_MESSAGES(M) \
    M(PersonaPropertyType, (Texts, personaIds), (Text, category), (Text, _value)) \
    M(PersonaPropertiesType, (Text, personaId), (List<PersonaPropertyType>, properties)) \
    M(PersonaExtRefType, (Text, type), (Text, _value)) \
    M(PidPersonaType, (Text, personaId), (Text, pidId), (Text, displayName), (Text, name), (Text, namespaceName), \
      (Text, isVisible), (Text, status), (Text, statusReasonCode), (Text, showPersona), (Text, dateCreated), \
      (Text, lastAuthenticated), (Text, authenticationSource), (Message<PersonaPropertiesType>, personaProperties), \
      (Text, nickName), (Text, anonymousId), (Message<PersonaExtRefType>, extRef)) \
    M(PersonaPropertyCategoriesType, (Texts, personaPropertyCategory)) \
    M(PidPersonaNameHistoryType, (Text, personaId), (Text, displayNameModifiedFrom), (Text, nameModifiedFrom), \
      (Text, displayNameModifiedTo), (Text, nameModifiedTo), (Text, dateModified), (Text, modifiedBy), \
      (Text, modifiedByHost), (Text, modifiedByIP)) \
    M(PidPersonaNameHistories, (List<PidPersonaNameHistoryType>, personaNameHistory)) \
    M(PersonaUriType, (Text, _value), (Text, key)) \
    M(PersonaUris, (List<PersonaUriType>, personaUri)) \
    M(UserExternalRefsType, (Texts, key), (Text, type)) \
    M(PersonaExternalRefsType, (Texts, key), (Text, type)) \
    M(EmailsType, (Texts, key)) \
    M(BulkPidsType, (Texts, key)) \
    M(IdentificationType, (Message<UserExternalRefsType>, userExternalRefs), \
      (Message<PersonaExternalRefsType>, personaExternalRefs), (Message<EmailsType>, emails), \
      (Message<BulkPidsType>, pids)) \
    M(FilterType, (Text, namespaceName)) \
    M(PersonaSearchRequestType, (Message<IdentificationType>, identification), (Message<FilterType>, filter)) \
    M(BulkPersonasType, (Text, userId), (Text, personaId), (Text, displayName), (Text, key)) \
    M(BulkUserType, (Text, personaExists), (Text, userExists), (Texts, persona), (Text, userId)) \
    M(PersonaSearchResponseType, (List<BulkPersonasType>, persona), (List<BulkUserType>, user)) \
    M(PostPersonaRequestType, (Text, displayName), (Text, namespaceName), (Text, status), (Text, statusReasonCode), \
      (Text, showPersona), (Text, lastAuthenticated), (Text, authenticationSource), (Text, nickName), \
      (Message<PersonaExtRefType>, extRef)) \
    M(PutPersonaRequestType, (Text, displayName), (Text, namespaceName), (Text, status), (Text, statusReasonCode), \
      (Text, showPersona), (Text, lastAuthenticated), (Text, pidId), (Text, authenticationSource), (Text, nickName)) \
    M(SuggestedNamesType, (Texts, suggestedName)) \
    M(GetDirectPersonaPidRequest, (Text, versionIdentity), (Text, varrowAdminuserid), (Text, expandResults), \
      (Text, personaPropertyCategory), (Text, showAnonymousId), (Text, personas)) \
    M(GetDirectPersonaPidResponse, (Message<PidPersonaType>, content)) \
    M(GetIndirectPersonaByTagPidRequest, (Text, displayName), (Text, name), (Text, nickName), (Text, pids), \
      (Text, versionIdentity), (Text, varrowAdminuserid), (Text, expandResults)) \
    M(GetIndirectPersonaByTagPidResponse, (Message<PidPersonaType>, content)) \
    M(GetIndirectPersonasByDisplayNamePidRequest, (Text, displayName), (Text, versionIdentity), \
      (Text, varrowAdminuserid), (Text, expandResults), (Text, namespaces)) \
    M(GetIndirectPersonasByDisplayNamePidResponse, (Message<PersonaUris>, content)) \
    M(GetPersonaNameHistoryRequest, (Text, pids), (Text, versionIdentity), (Text, varrowAdminuserid), \
      (Text, expandResults), (Text, personas)) \
    M(GetPersonaNameHistoryResponse, (Message<PidPersonaNameHistories>, content)) \
    M(GetPersonaNamePreviewPidRequest, (Text, versionIdentity), (Text, varrowProfanitycheck), \
      (Text, varrowAdminuserid), (Text, expandResults)) \
    M(GetPersonaNamePreviewPidResponse) \
    M(GetPersonaPropertyCategoriesPidRequest, (Text, versionIdentity)) \
    M(GetPersonaPropertyCategoriesPidResponse, (Message<PersonaPropertyCategoriesType>, content)) \
    M(GetProfanityPidRequest, (Text, inputString), (Text, varrowAdminuserid), (Text, expandResults), \
      (Text, versionIdentity)) \
    M(GetProfanityPidResponse, (Text, content)) \
    M(GetSuggestPersonaPidRequest, (Text, baseName), (Text, namespaceName), (Text, additionalAttributes), \
      (Text, total), (Text, versionIdentity), (Text, varrowAdminuserid), (Text, expandResults)) \
    M(GetSuggestPersonaPidResponse, (Message<SuggestedNamesType>, content)) \
    M(PostIndirectGetBulkPersonaPidRequest, (Text, versionIdentity), (Text, varrowAdminuserid), \
      (Text, expandResults), (Text, includeUnderage), (Text, includeAnonymous), \
      (Message<PersonaSearchRequestType>, content)) \
    M(PostIndirectGetBulkPersonaPidResponse, (Message<PersonaSearchResponseType>, content)) \
    M(PostPersonaPidRequest, (Text, varrowUserIp), (Text, varrowAdminuserid), (Text, varrowProfanitycheck), \
      (Text, source), (Text, varrowPersonaNickname), (Text, expandResults), (Text, pids), \
      (Message<PostPersonaRequestType>, content)) \
    M(PostPersonaPidResponse, (Text, content)) \
    M(PutDirectPersonaPidRequest, (Text, versionIdentity), (Text, disableValidation), (Text, varrowProfanitycheck), \
      (Text, varrowAdminuserid), (Text, expandResults), (Text, personas), (Message<PutPersonaRequestType>, content)) \
    M(PutDirectPersonaPidResponse, (Text, content)) \
    M(PutPersonaPidRequest, (Text, versionIdentity), (Text, disableValidation), (Text, varrowProfanitycheck), \
      (Text, varrowAdminuserid), (Text, expandResults), (Text, pids), (Text, personas), \
      (Message<PutPersonaRequestType>, content)) \
    M(PutPersonaPidResponse, (Text, content))
// clang-format on

IDENTITY_PERSONA_MESSAGES(IDENTITY_DECLARE_MESSAGE)

}  // namespace ostra::lumoid::grpc::model
