#pragma once

#include "identity/model/message.h"

/// The directory messages: namespaces and their properties with value patterns, groups, projects and their parts,
/// requestors, sources, and a persona's permission info and privileges.
namespace ostra::lumoid::grpc::model {

// clang-format off
#define IDENTITY_DIRECTORY_MESSAGES(M) \
    M(CurrenciesType, (Texts, currencyUri)) \
    M(GroupType, (Text, groupUri), (Text, groupName), (Text, parentGroupUri)) \
    M(GroupsListType, (Texts, groupUri), (List<GroupType>, group)) \
    M(GroupsType, (Texts, groupName)) \
    M(MDMProjectIdsType, (Texts, projectId)) \
    M(Pattern, (Text, type), (Text, patternValue)) \
    M(NamespacePattern, (List<Pattern>, pattern)) \
    M(NamespaceProperty, (Text, type), (Text, _value), (Message<NamespacePattern>, patterns)) \
    M(NamespaceProperties, (Texts, namespacePropertyUri), (List<NamespaceProperty>, namespaceProperty)) \
    M(NamespaceType, (Text, name), (Text, showPersonas)) \
    M(NamespacesListType, (Texts, namespaceUri), (List<NamespaceType>, _namespace)) \
    M(NamespacesType, (Texts, namespaceUri)) \
    M(PrivilegesType, (Text, onlineMultiplayer), (Text, onlineVoip)) \
    M(PermissionInfoType, (Text, personaId), (Text, platform), (Text, environment), \
      (Message<PrivilegesType>, privileges)) \
    M(ProjectSourcesType, (Texts, source)) \
    M(ProjectRequestorsType, (Texts, requestor)) \
    M(ProjectType, (Text, name), (Text, description), (Message<CurrenciesType>, currencies), \
      (Message<NamespacesType>, namespaces), (Message<GroupsType>, groups), (Message<ProjectSourcesType>, sources), \
      (Message<ProjectRequestorsType>, requestors), (Message<MDMProjectIdsType>, mdmProjectIds)) \
    M(ProjectsType, (List<ProjectType>, project)) \
    M(RequestorType, (Text, name), (Text, description)) \
    M(RequestorsType, (List<RequestorType>, requestor)) \
    M(SourceType, (Text, name), (Text, description)) \
    M(SourcesType, (List<SourceType>, source)) \
    M(GetDirectGroupPidRequest, (Text, versionIdentity), (Text, varrowAdminuserid), (Text, expandResults), \
      (Text, groups)) \
    M(GetDirectGroupPidResponse, (Message<GroupType>, content)) \
    M(GetDirectNamespaceRequest, (Text, versionIdentity), (Text, varrowAdminuserid), (Text, expandResults), \
      (Text, namespaces)) \
    M(GetDirectNamespaceResponse, (Message<NamespaceType>, content)) \
    M(GetDirectNamespacePropertyPidRequest, (Text, varrowAdminuserid), (Text, expandResults), (Text, namespaces), \
      (Text, properties)) \
    M(GetDirectNamespacePropertyPidResponse, (Message<NamespaceProperty>, content)) \
    M(GetIndirectGroupsPidRequest, (Text, groupName), (Text, versionIdentity), (Text, varrowAdminuserid), \
      (Text, expandResults)) \
    M(GetIndirectGroupsPidResponse, (Message<GroupsListType>, content)) \
    M(GetIndirectNamespacePidRequest, (Text, versionIdentity)) \
    M(GetIndirectNamespacePidResponse, (Message<NamespacesListType>, content)) \
    M(GetIndirectNamespacePropertyPidRequest, (Text, versionIdentity), (Text, varrowAdminuserid), \
      (Text, expandResults), (Text, namespaces)) \
    M(GetIndirectNamespacePropertyPidResponse, (Message<NamespaceProperties>, content)) \
    M(GetPermissionInfoPidRequest, (Text, platform), (Text, environment), (Text, sonyS2SClientIdVersion), \
      (Text, ps4Ticket), (Text, versionIdentity), (Text, varrowAdminuserid), (Text, expandResults), \
      (Text, personas)) \
    M(GetPermissionInfoPidResponse, (Message<PermissionInfoType>, content)) \
    M(GetProjectPidRequest, (Text, name), (Text, versionIdentity), (Text, varrowAdminuserid), (Text, expandResults)) \
    M(GetProjectPidResponse, (Message<ProjectsType>, content)) \
    M(GetRequestorPidRequest, (Text, versionIdentity)) \
    M(GetRequestorPidResponse, (Message<RequestorsType>, content)) \
    M(GetSourcePidRequest, (Text, versionIdentity)) \
    M(GetSourcePidResponse, (Message<SourcesType>, content))
// clang-format on

IDENTITY_DIRECTORY_MESSAGES(IDENTITY_DECLARE_MESSAGE)

}  // namespace ostra::lumoid::grpc::model
