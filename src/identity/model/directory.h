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
    M(NamespacePattern, (List<Pattern>, pattern)) \
    M(NamespaceProperties, (Texts, namespacePropertyUri), (List<NamespaceProperty>, namespaceProperty)) \
    M(NamespaceProperty, (Text, type), (Text, _value), (Box<NamespacePattern>, patterns)) \
    M(NamespaceType, (Text, name), (Text, showPersonas)) \
    M(NamespacesListType, (Texts, namespaceUri), (List<NamespaceType>, _namespace)) \
    M(NamespacesType, (Texts, namespaceUri)) \
    M(Pattern, (Text, type), (Text, patternValue)) \
    M(PermissionInfoType, (Text, personaId), (Text, platform), (Text, environment), \
      (Box<PrivilegesType>, privileges)) \
    M(PrivilegesType, (Text, onlineMultiplayer), (Text, onlineVoip)) \
    M(ProjectsType, (List<ProjectType>, project)) \
    M(ProjectType, (Text, name), (Text, description), (Box<CurrenciesType>, currencies), \
      (Box<NamespacesType>, namespaces), (Box<GroupsType>, groups), (Box<ProjectSourcesType>, sources), \
      (Box<ProjectRequestorsType>, requestors), (Box<MDMProjectIdsType>, mdmProjectIds)) \
    M(ProjectSourcesType, (Texts, source)) \
    M(ProjectRequestorsType, (Texts, requestor)) \
    M(RequestorsType, (List<RequestorType>, requestor)) \
    M(RequestorType, (Text, name), (Text, description)) \
    M(SourcesType, (List<SourceType>, source)) \
    M(SourceType, (Text, name), (Text, description)) \
    M(GetDirectGroupPidRequest, (Text, versionIdentity), (Text, varrowAdminuserid), (Text, expandResults), \
      (Text, groups)) \
    M(GetDirectGroupPidResponse, (Box<GroupType>, content)) \
    M(GetDirectNamespaceRequest, (Text, versionIdentity), (Text, varrowAdminuserid), (Text, expandResults), \
      (Text, namespaces)) \
    M(GetDirectNamespaceResponse, (Box<NamespaceType>, content)) \
    M(GetDirectNamespacePropertyPidRequest, (Text, varrowAdminuserid), (Text, expandResults), (Text, namespaces), \
      (Text, properties)) \
    M(GetDirectNamespacePropertyPidResponse, (Box<NamespaceProperty>, content)) \
    M(GetIndirectGroupsPidRequest, (Text, groupName), (Text, versionIdentity), (Text, varrowAdminuserid), \
      (Text, expandResults)) \
    M(GetIndirectGroupsPidResponse, (Box<GroupsListType>, content)) \
    M(GetIndirectNamespacePidRequest, (Text, versionIdentity)) \
    M(GetIndirectNamespacePidResponse, (Box<NamespacesListType>, content)) \
    M(GetIndirectNamespacePropertyPidRequest, (Text, versionIdentity), (Text, varrowAdminuserid), \
      (Text, expandResults), (Text, namespaces)) \
    M(GetIndirectNamespacePropertyPidResponse, (Box<NamespaceProperties>, content)) \
    M(GetPermissionInfoPidRequest, (Text, platform), (Text, environment), (Text, sonyS2SClientIdVersion), \
      (Text, ps4Ticket), (Text, versionIdentity), (Text, varrowAdminuserid), (Text, expandResults), \
      (Text, personas)) \
    M(GetPermissionInfoPidResponse, (Box<PermissionInfoType>, content)) \
    M(GetProjectPidRequest, (Text, name), (Text, versionIdentity), (Text, varrowAdminuserid), (Text, expandResults)) \
    M(GetProjectPidResponse, (Box<ProjectsType>, content)) \
    M(GetRequestorPidRequest, (Text, versionIdentity)) \
    M(GetRequestorPidResponse, (Box<RequestorsType>, content)) \
    M(GetSourcePidRequest, (Text, versionIdentity)) \
    M(GetSourcePidResponse, (Box<SourcesType>, content))
// clang-format on

IDENTITY_DIRECTORY_MESSAGES(IDENTITY_FORWARD_MESSAGE)

IDENTITY_DIRECTORY_MESSAGES(IDENTITY_DECLARE_MESSAGE)

}  // namespace ostra::lumoid::grpc::model
