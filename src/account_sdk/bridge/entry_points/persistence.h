#pragma once

#include "account_sdk/bridge/entry_points/types.h"

// The foundation library's local store: X(name, result, (parameters)), as in foundation.h.
// clang-format off
#define OSTRA_PERSISTENCE_ENTRY_POINTS(X) \
    X(ostra_foundation_PersistenceService_getService, Handle, (Handle hub)) \
    X(ostra_foundation_PersistenceService_getDefaultStreamDelegate, Handle, (Handle hub)) \
    X(ostra_foundation_IPersistenceService_isInitialized, Flag, (Handle service)) \
    X(ostra_foundation_IPersistenceService_listenToInitializationUpdate, void, (Handle service, HandleRoutine routine, GroupId group, Pointer callback)) \
    X(ostra_foundation_IPersistenceService_checkContainerExistence, void, (Handle service, Block containerName, FlagErrorRoutine routine, GroupId group, Pointer callback)) \
    X(ostra_foundation_IPersistenceService_requestContainer_0, void, (Handle service, Block details, HandleErrorRoutine routine, GroupId group, Pointer callback)) \
    X(ostra_foundation_IPersistenceService_requestContainer_1, void, (Handle service, Block containerName, Flag encrypted, HandleErrorRoutine routine, GroupId group, Pointer callback)) \
    X(ostra_foundation_IPersistenceService_deleteContainer_0, void, (Handle service, Block containerName, Routine1 routine, GroupId group, Pointer callback)) \
    X(ostra_foundation_IPersistenceService_deleteContainer_1, void, (Handle service, Block details, Routine1 routine, GroupId group, Pointer callback)) \
    X(ostra_foundation_IPersistenceService_getPublisherName, Block, (Handle service)) \
    X(ostra_foundation_IPersistenceService_setPublisherName, void, (Handle service, Block overridePublisherName)) \
    X(ostra_foundation_IPersistenceService_initializeWithStreamDelegate, void, (Handle service, Handle streamDelegate)) \
    X(ostra_foundation_IPersistenceService_requestStreamContainer_0, void, (Handle service, Block details, HandleErrorRoutine routine, GroupId group, Pointer callback)) \
    X(ostra_foundation_IPersistenceService_requestStreamContainer_1, void, (Handle service, Block containerName, Flag encrypted, HandleErrorRoutine routine, GroupId group, Pointer callback)) \
    X(ostra_foundation_IPersistenceService_destroy, void, (Handle service)) \
    X(ostra_foundation_IPersistenceContainer_isEncrypted, Flag, (Handle container)) \
    X(ostra_foundation_IPersistenceContainer_setEncrypted, void, (Handle container, std::int32_t encryption)) \
    X(ostra_foundation_IPersistenceContainer_empty, Flag, (Handle container)) \
    X(ostra_foundation_IPersistenceContainer_hasKey, Flag, (Handle container, Block key)) \
    X(ostra_foundation_IPersistenceContainer_removeKey, void, (Handle container, Block key)) \
    X(ostra_foundation_IPersistenceContainer_getValue_0, Block, (Handle container, Block key)) \
    X(ostra_foundation_IPersistenceContainer_getValue_1, Block, (Handle container, Block key, Block defaultValue)) \
    X(ostra_foundation_IPersistenceContainer_setValue, void, (Handle container, Block key, Block value)) \
    X(ostra_foundation_IPersistenceContainer_clear, void, (Handle container)) \
    X(ostra_foundation_IPersistenceContainer_update_0, Block, (Handle container, Routine1 routine, GroupId group, Pointer callback)) \
    X(ostra_foundation_IPersistenceContainer_update_1, Block, (Handle container)) \
    X(ostra_foundation_IPersistenceContainer_destroy, void, (Handle container)) \
    X(ostra_foundation_IStreamContainer_isEmpty, Flag, (Handle container)) \
    X(ostra_foundation_IStreamContainer_hasKey, Flag, (Handle container, Block key)) \
    X(ostra_foundation_IStreamContainer_removeKey, void, (Handle container, Block key, Routine1 routine, GroupId group, Pointer callback)) \
    X(ostra_foundation_IStreamContainer_removeKeys, void, (Handle container, Block keysToRemove, Routine1 routine, GroupId group, Pointer callback)) \
    X(ostra_foundation_IStreamContainer_clear, void, (Handle container, Routine1 routine, GroupId group, Pointer callback)) \
    X(ostra_foundation_IStreamContainer_getValueSize, std::uint32_t, (Handle container, Block key)) \
    X(ostra_foundation_IStreamContainer_getValueDate, std::uint64_t, (Handle container, Block key)) \
    X(ostra_foundation_IStreamContainer_getKeys, Block, (Handle container)) \
    X(ostra_foundation_IStreamContainer_openReadStream, void, (Handle container, Block key, Routine2 routine, GroupId group, Pointer callback)) \
    X(ostra_foundation_IStreamContainer_openWriteStream, void, (Handle container, Block key, HandleErrorRoutine routine, GroupId group, Pointer callback)) \
    X(ostra_foundation_IStreamContainer_destroy, void, (Handle container)) \
    X(ostra_foundation_IStreamDelegate_openReadStream, void, (Handle streamDelegate, Block name, Routine2 routine, GroupId group, Pointer callback)) \
    X(ostra_foundation_IStreamDelegate_openWriteStream, void, (Handle streamDelegate, Block name, HandleErrorRoutine routine, GroupId group, Pointer callback)) \
    X(ostra_foundation_IStreamDelegate_deleteContainer, void, (Handle streamDelegate, Block name, Routine1 routine, GroupId group, Pointer callback)) \
    X(ostra_foundation_IStreamDelegate_checkDataContainerExistence, void, (Handle streamDelegate, Block name, FlagErrorRoutine routine, GroupId group, Pointer callback)) \
    X(ostra_foundation_IStreamDelegate_destroy, void, (Handle streamDelegate)) \
    X(ostra_foundation_IWriteStream_write, void, (Handle stream, Block data, std::uint32_t dataSize, Routine1 routine, GroupId group, Pointer callback)) \
    X(ostra_foundation_IWriteStream_destroy, void, (Handle stream))
// clang-format on
