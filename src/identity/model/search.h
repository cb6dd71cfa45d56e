#pragma once

#include "identity/model/accounts.h"
#include "identity/model/message.h"
#include "identity/model/personas.h"

/// The search messages: the account and persona search results `PidsType` and `PidPersonas`, which hold whole
/// account and persona records, the country, multi-user and opt-in lists, the Pellar account search, and
/// relationships between accounts.
namespace ostra::lumoid::grpc::model {

// clang-format off
#define IDENTITY_SEARCH_MESSAGES(M) \
    M(PidsType, (Texts, pidUri), (List<PidType>, pid)) \
    M(PidPersonas, (Texts, personaUri), (List<PidPersonaType>, persona)) \
    M(CountryType, (Text, twoLetterCode), (Text, threeLetterCode), (Text, description), (Text, billable), \
      (Text, banned)) \
    M(CountriesType, (List<CountryType>, country)) \
    M(MultiUserType, (Text, id), (Text, country)) \
    M(MultiUserListType, (List<MultiUserType>, user)) \
    M(OptinsType, (Texts, optin)) \
    M(PellarAccountType, (Text, userId), (Text, personaId), (Text, lumoId), (Text, firstName), (Text, lastName)) \
    M(BulkPellarAccountType, (List<PellarAccountType>, pellarAccount)) \
    M(RelationshipRequestType, (Text, relatedPidType), (Text, relatedPidId)) \
    M(RelationshipType, (Text, relationshipUri), (Text, pidUri), (Text, relatedPidType), (Text, relatedPidUri)) \
    M(DeleteRelationshipRequest, (Text, versionIdentity), (Text, varrowAdminuserid), (Text, expandResults), \
      (Text, relationships)) \
    M(DeleteRelationshipResponse) \
    M(GetBulkSearchPellarAccountRequest, (Text, userId), (Text, versionIdentity), (Text, varrowAdminuserid), \
      (Text, expandResults)) \
    M(GetBulkSearchPellarAccountResponse, (Message<BulkPellarAccountType>, content)) \
    M(GetMultiSearchUserRequest, (Text, ids), (Text, versionIdentity), (Text, varrowAdminuserid), \
      (Text, expandResults)) \
    M(GetMultiSearchUserResponse, (Message<MultiUserListType>, content)) \
    M(GetPidSearchableRequest, (Text, type), (Text, versionIdentity), (Text, varrowAdminuserid), \
      (Text, expandResults), (Text, pids)) \
    M(GetPidSearchableResponse) \
    M(GetRefauthUsersRequest, (Text, versionIdentity)) \
    M(GetRefauthUsersResponse, (Message<PidsType>, content)) \
    M(GetRelationshipRequest, (Text, versionIdentity), (Text, varrowAdminuserid), (Text, expandResults), \
      (Text, relationships)) \
    M(GetRelationshipResponse, (Message<RelationshipType>, content)) \
    M(GetSearchCountryPidRequest, (Text, versionIdentity), (Text, varrowAdminuserid), (Text, expandResults)) \
    M(GetSearchCountryPidResponse, (Message<CountriesType>, content)) \
    M(GetSearchHistoricalPidRequest, (Text, email), (Text, emailType), (Text, versionIdentity), \
      (Text, varrowAdminuserid), (Text, expandResults)) \
    M(GetSearchHistoricalPidResponse, (Message<PidsType>, content)) \
    M(GetSearchOptInPidRequest, (Text, versionIdentity), (Text, varrowAdminuserid), (Text, expandResults), \
      (Text, pids)) \
    M(GetSearchOptInPidResponse, (Message<OptinsType>, content)) \
    M(GetSearchPersonaRequest, (Text, anonymousId), (Text, displayName), (Text, namespaceName), (Text, status), \
      (Text, statusReasonCode), (Text, showPersona), (Text, externalRefType), (Text, externalRefValue), \
      (Text, isVisible), (Text, varrowUserIp), (Text, expandResults), (Text, pageSize), (Text, showPersonaNickname), \
      (Text, pageNumber), (Text, advancedsearchEnabled), (Text, showAnonymousId), (Text, searchCaseinsensitive), \
      (Text, varrowAdminuserid), (Text, pids)) \
    M(GetSearchPersonaResponse, (Message<PidPersonas>, content)) \
    M(GetSearchPersonaByDisplayNameRequest, (Text, anonymousId), (Text, versionIdentity), (Text, expandResults), \
      (Text, advancedsearchEnabled), (Text, searchCaseinsensitive), (Text, varrowRequestorid), \
      (Text, varrowAdminuserid), (Text, showAnonymousId)) \
    M(GetSearchPersonaByDisplayNameResponse, (Message<PidPersonas>, content)) \
    M(GetSearchRelationshipRequest, (Text, expandResults), (Text, versionIdentity), (Text, varrowAdminuserid), \
      (Text, pids)) \
    M(GetSearchRelationshipResponse) \
    M(GetSearchUserRequest, (Text, pidId), (Text, email), (Text, password), (Text, machineProfile), \
      (Text, phoneNumber), (Text, regionCode), (Text, secondaryEmail), (Text, versionIdentity), \
      (Text, varrowAdminuserid), (Text, expandResults)) \
    M(GetSearchUserResponse, (Text, incompleteAccount), (Text, userAttachedStatus), (Message<PidsType>, content)) \
    M(PostRelationshipRequest, (Text, versionIdentity), (Text, varrowAdminuserid), (Text, expandResults), \
      (Text, pids), (Message<RelationshipRequestType>, content)) \
    M(PostRelationshipResponse, (Text, content))
// clang-format on

IDENTITY_SEARCH_MESSAGES(IDENTITY_DECLARE_MESSAGE)

}  // namespace ostra::lumoid::grpc::model
