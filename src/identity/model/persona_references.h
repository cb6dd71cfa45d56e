#pragma once

#include "identity/model/message.h"

/// The persona-reference messages: a persona's external references and their types, relinking, and the links
/// between accounts, game personas and authenticators, also in bulk and with their conflicts.
namespace ostra::lumoid::grpc::model {

// clang-format off
#define IDENTITY_PERSONA_REFERENCE_MESSAGES(M) \
    M(PersonaExternalReference, (Text, personaUri), (Text, referenceId), (Text, referenceType), \
      (Text, referenceValue), (Text, discoverable), (Text, externalAccountVisible), (Text, xboxLinkingStatus), \
      (Text, xboxoneLinkingStatus), (Text, ps3LinkingStatus), (Text, ps4LinkingStatus), (Text, ps5LinkingStatus), \
      (Text, stadiaLinkingStatus), (Texts, personaRefUri), (Text, dateModified)) \
    M(PersonaRefUriType, (Text, _value), (Text, key)) \
    M(PersonaReferences, (List<PersonaRefUriType>, personaRefUri), \
      (List<PersonaExternalReference>, personaReference)) \
    M(PersonaExternalRefType, (Texts, personaExternalRefType)) \
    M(PidGamePersonaMappingType, (Text, pidGamePersonaMappingId), (Text, pidId), (Texts, pidIds), (Text, personaId), \
      (Text, personaNamespace), (Text, deviceId), (Text, status)) \
    M(PidGamePersonaMappingsType, (List<PidGamePersonaMappingType>, pidGamePersonaMapping)) \
    M(GameStateChoiceType, (Text, personaId), (Text, status)) \
    M(GameStateChoicesType, (List<GameStateChoiceType>, gameStateChoice)) \
    M(BulkAuthenticatorLinksRequest, (Text, pidType), (Text, personaNamespace)) \
    M(BulkPidPersonaExtRefRequest, (Text, pidType), (Text, clientId)) \
    M(PidInfoType, (Text, pidId), (Text, userId), (Text, personaId), (Text, pidType), (Text, externalRefValue), \
      (Text, passwordSignature), (Text, userStatus), (Text, personaStatus), (Text, clientId)) \
    M(PidInfosType, (Texts, pidInfoUri), (List<PidInfoType>, pidInfo)) \
    M(DeleteAuthenticatorLinksRequest, (Text, versionIdentity), (Text, varrowAdminuserid), (Text, expandResults), \
      (Text, pids), (Text, personas)) \
    M(DeleteAuthenticatorLinksResponse) \
    M(DeletePersonaRefRequest, (Text, varrowAdminuserid), (Text, expandResults), (Text, versionIdentity), \
      (Text, personas), (Text, externalref)) \
    M(DeletePersonaRefResponse) \
    M(DeletePersonaRefByIdRequest, (Text, varrowAdminuserid), (Text, expandResults), (Text, versionIdentity), \
      (Text, externalref)) \
    M(DeletePersonaRefByIdResponse) \
    M(GetBulkAuthenticatorLinksConflictLightRequest, (Text, personaNamespace), (Text, authenticatorPidIds), \
      (Text, versionIdentity), (Text, varrowAdminuserid), (Text, expandResults)) \
    M(GetBulkAuthenticatorLinksConflictLightResponse, (Message<GameStateChoicesType>, content)) \
    M(GetBulkGetAuthenticatorLinksRequest, (Text, authenticatorPidIds), (Text, status), (Text, personaNamespace), \
      (Text, expandResults), (Text, includeDeviceId), (Text, varrowUserIp), (Text, varrowAdminuserid)) \
    M(GetBulkGetAuthenticatorLinksResponse, (Message<PidGamePersonaMappingsType>, content)) \
    M(GetDirectPersonaRefRequest, (Text, varrowAdminuserid), (Text, expandResults), (Text, versionIdentity), \
      (Text, personas), (Text, externalref)) \
    M(GetDirectPersonaRefResponse, (Message<PersonaExternalReference>, content)) \
    M(GetIndirectAuthenticatorLinksRequest, (Text, personaNamespace), (Text, status), (Text, versionIdentity), \
      (Text, varrowAdminuserid), (Text, expandResults), (Text, pids)) \
    M(GetIndirectAuthenticatorLinksResponse, (Message<PidGamePersonaMappingsType>, content)) \
    M(GetIndirectPersonaRefRequest, (Text, externalRefType), (Text, externalRefValue), (Text, versionIdentity), \
      (Text, varrowAdminuserid), (Text, expandResults)) \
    M(GetIndirectPersonaRefResponse, (Message<PersonaReferences>, content)) \
    M(GetIndirectPersonaRefByPersonaRequest, (Text, externalRefType), (Text, externalRefValue), \
      (Text, varrowAdminuserid), (Text, expandResults), (Text, versionIdentity), (Text, personas)) \
    M(GetIndirectPersonaRefByPersonaResponse, (Message<PersonaReferences>, content)) \
    M(GetPersonaExternalRefTypesPidRequest, (Text, versionIdentity)) \
    M(GetPersonaExternalRefTypesPidResponse, (Message<PersonaExternalRefType>, content)) \
    M(PostAuthenticatorLinksRequest, (Text, versionIdentity), (Text, varrowAdminuserid), (Text, expandResults), \
      (Message<PidGamePersonaMappingType>, content)) \
    M(PostAuthenticatorLinksResponse, (Message<PidGamePersonaMappingsType>, content)) \
    M(PostIndirectGetBulkAuthenticatorLinksRequest, (Text, versionIdentity), (Text, varrowAdminuserid), \
      (Text, expandResults), (Message<BulkAuthenticatorLinksRequest>, content)) \
    M(PostIndirectGetBulkAuthenticatorLinksResponse, (Message<PidInfosType>, content)) \
    M(PostIndirectGetBulkPidPersonaExtRefRequest, (Text, versionIdentity), (Text, varrowAdminuserid), \
      (Text, expandResults), (Message<BulkPidPersonaExtRefRequest>, content)) \
    M(PostIndirectGetBulkPidPersonaExtRefResponse, (Message<PidInfosType>, content)) \
    M(PostPersonaRefRequest, (Text, externalRefType), (Text, externalRefValue), (Text, externalref), \
      (Text, discoverable), (Text, externalAccountVisible), (Text, xboxLinkingStatus), (Text, ps3LinkingStatus), \
      (Text, ps4LinkingStatus), (Text, ps5LinkingStatus), (Text, stadiaLinkingStatus), (Text, versionIdentity), \
      (Text, varrowAdminuserid), (Text, expandResults), (Text, personas)) \
    M(PostPersonaRefResponse, (Message<PersonaExternalReference>, content)) \
    M(PutPersonaRefRequest, (Text, externalRefType), (Text, externalRefValue), (Text, discoverable), \
      (Text, externalAccountVisible), (Text, xboxLinkingStatus), (Text, xboxoneLinkingStatus), \
      (Text, ps3LinkingStatus), (Text, ps4LinkingStatus), (Text, ps5LinkingStatus), (Text, stadiaLinkingStatus), \
      (Text, varrowAdminuserid), (Text, expandResults), (Text, versionIdentity), (Text, personas), \
      (Text, externalref)) \
    M(PutPersonaRefResponse, (Message<PersonaExternalReference>, content)) \
    M(PutRelinkPersonaRequest, (Text, targetUserId), (Text, versionIdentity), (Text, varrowAdminuserid), \
      (Text, expandResults), (Text, personas)) \
    M(PutRelinkPersonaResponse, (Text, content))
// clang-format on

IDENTITY_PERSONA_REFERENCE_MESSAGES(IDENTITY_DECLARE_MESSAGE)

}  // namespace ostra::lumoid::grpc::model
