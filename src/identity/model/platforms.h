#pragma once

#include "identity/model/message.h"

/// The platform messages: console and streaming platform tokens, Twitch entitlements, Xbox Live inventories and the
/// upgrade of platform tokens.
namespace ostra::lumoid::grpc::model {

// clang-format off
#define IDENTITY_PLATFORM_MESSAGES(M) \
    M(TwitchAccessTokenResponseType, (Text, accessToken), (Text, refreshToken), (Text, expiresIn), (Texts, scope)) \
    M(Good, (Text, receiptId), (Text, sku), (Text, nextInstruction)) \
    M(TwitchEntitlementType, (Text, twitchId), (List<Good>, goods)) \
    M(EntitlementUpdateType, (Text, fulfillmentAddress), (Text, receiptId), (Text, lastInstruction)) \
    M(EntitlementUpdatesType, (List<EntitlementUpdateType>, receiptUpdates)) \
    M(StatusUpdates, (Text, receiptId), (Text, result)) \
    M(TwitchEntitlementUpdateStatusType, (Text, twitchId), (Text, fulfillmentAddress), \
      (List<StatusUpdates>, statusUpdates)) \
    M(XblTokenType, (Text, personaId), (Text, proofKey), (Text, authToken), (Text, expiresIn), (Text, sandboxId), \
      (Text, prv), (Text, privateKey)) \
    M(ConsumableInventoryItem, (Text, url), (Text, quantity)) \
    M(InventoryItem, (Text, url), (Text, itemType), (Text, productId), (Text, titleId), (Text, containers), \
      (Text, obtained), (Text, beginDate), (Text, endDate), (Text, sandbox), (Text, state), \
      (Message<ConsumableInventoryItem>, consumable), (Text, trial), (Text, offerInstanceId), (Text, deviceName), \
      (Text, distributionType), (Text, trialTimeRemaining)) \
    M(XblInventoryType, (Text, personaId), (Text, sandboxId), (List<InventoryItem>, items)) \
    M(RecurrenceDataObject, (Text, recurrenceId)) \
    M(TrialDataObject, (Text, trialTimeRemaining)) \
    M(USInventoryItem, (Text, acquiredDate), (Text, acquisitionType), (Text, devOfferId), (Text, endDate), \
      (Text, id), (Text, legacyOfferInstanceId), (Text, legacyProductId), (Text, localTicketReference), \
      (Text, modifiedDate), (Text, productFamily), (Text, productId), (Text, productKind), (Text, purchasedCountry), \
      (Text, quantity), (Message<RecurrenceDataObject>, recurrenceData), (Texts, satisfiedByProductIds), \
      (Text, sharingSource), (Text, skuId), (Text, startDate), (Text, status), (Texts, tags), (Text, transactionId), \
      (Message<TrialDataObject>, trialData)) \
    M(XblUSInventoryType, (Text, personaId), (Text, sandboxId), (Text, country), (List<USInventoryItem>, items)) \
    M(PSNAccessTokenType, (Text, personaId), (Text, psnAccessToken), (Text, environment), (Text, expiresIn)) \
    M(DinxEmailUpgradeUserMappingType, (Text, dinxId), (Text, varrowId), (Text, screenName)) \
    M(DinxEmailUpgradeUserMapping, (List<DinxEmailUpgradeUserMappingType>, dinxEmailUpgradeUserMapping)) \
    M(DinxScreenNameTokenMappingType, (Text, token), (Text, screenName)) \
    M(DinxScreenNameTokenMapping, (List<DinxScreenNameTokenMappingType>, tokenMapping)) \
    M(GetCheckUserExistsByExternalRefValueForTwitchPidRequest, (Text, externalId), (Text, versionIdentity), \
      (Text, varrowAdminuserid), (Text, expandResults)) \
    M(GetCheckUserExistsByExternalRefValueForTwitchPidResponse) \
    M(GetPSNAccessTokenPidRequest, (Text, environment), (Text, sonyS2SClientIdVersion), (Text, ps4Ticket), \
      (Text, versionIdentity), (Text, varrowAdminuserid), (Text, expandResults), (Text, personas)) \
    M(GetPSNAccessTokenPidResponse, (Text, sonyS2SClientIdVersion), (Message<PSNAccessTokenType>, content)) \
    M(GetTwitchAccessTokenRequest, (Text, versionIdentity), (Text, varrowAdminuserid), (Text, expandResults), \
      (Text, useMock), (Text, mustRevalidate), (Text, pids)) \
    M(GetTwitchAccessTokenResponse, (Message<TwitchAccessTokenResponseType>, content)) \
    M(GetTwitchEntitlementRequest, (Text, versionIdentity), (Text, varrowAdminuserid), (Text, expandResults), \
      (Text, pids)) \
    M(GetTwitchEntitlementResponse, (Message<TwitchEntitlementType>, content)) \
    M(GetXblInventoryPidRequest, (Text, sandboxId), (Text, productId), (Text, versionIdentity), \
      (Text, varrowAdminuserid), (Text, expandResults), (Text, continuationToken), (Text, personas)) \
    M(GetXblInventoryPidResponse, (Text, continuationToken), (Message<XblInventoryType>, content)) \
    M(GetXblServerTokenPidRequest, (Text, sandboxId), (Text, relyingParty), (Text, versionIdentity), \
      (Text, varrowAdminuserid), (Text, expandResults), (Text, mustRevalidate), (Text, useMock)) \
    M(GetXblServerTokenPidResponse, (Message<XblTokenType>, content)) \
    M(GetXblTokenPidRequest, (Text, sandboxId), (Text, relyingParty), (Text, versionIdentity), \
      (Text, varrowAdminuserid), (Text, expandResults), (Text, mustRevalidate), (Text, useMock), (Text, personas)) \
    M(GetXblTokenPidResponse) \
    M(GetXblUSInventoryPidRequest, (Text, sandboxId), (Text, productId), (Text, market), (Text, validityType), \
      (Text, versionIdentity), (Text, expandResults), (Text, varrowAdminuserid), (Text, xstsCountry), \
      (Text, continuationToken), (Text, personas)) \
    M(GetXblUSInventoryPidResponse, (Text, continuationToken), (Message<XblUSInventoryType>, content)) \
    M(PostTwitchEntitlementRequest, (Text, versionIdentity), (Text, varrowAdminuserid), (Text, expandResults), \
      (Text, pids), (Message<EntitlementUpdatesType>, content)) \
    M(PostTwitchEntitlementResponse, (Message<TwitchEntitlementUpdateStatusType>, content)) \
    M(PostUpgradeTokenRequest, (Text, versionIdentity), (Text, varrowAdminuserid), (Text, expandResults), \
      (Text, expirationSeconds), (Message<DinxEmailUpgradeUserMapping>, content)) \
    M(PostUpgradeTokenResponse, (Message<DinxScreenNameTokenMapping>, content))
// clang-format on

IDENTITY_PLATFORM_MESSAGES(IDENTITY_DECLARE_MESSAGE)

}  // namespace ostra::lumoid::grpc::model
