#pragma once

#include "identity/model/message.h"

/// The platform messages: console and streaming platform tokens, Twitch entitlements, Xbox Live inventories and the
/// upgrade of platform tokens.
namespace ostra::lumoid::grpc::model {

// clang-format off
#define IDENTITY_PLATFORM_MESSAGES(M) \
    M(TwitchAccessTokenResponseType, (Text, accessToken), (Text, refreshToken), (Text, expiresIn), (Texts, scope)) \
    M(TwitchEntitlementType, (Text, twitchId), (List<Good>, goods)) \
    M(Good, (Text, receiptId), (Text, sku), (Text, nextInstruction)) \
    M(EntitlementUpdatesType, (List<EntitlementUpdateType>, receiptUpdates)) \
    M(EntitlementUpdateType, (Text, fulfillmentAddress), (Text, receiptId), (Text, lastInstruction)) \
    M(TwitchEntitlementUpdateStatusType, (Text, twitchId), (Text, fulfillmentAddress), \
      (List<StatusUpdates>, statusUpdates)) \
    M(StatusUpdates, (Text, receiptId), (Text, result)) \
    M(XblTokenType, (Text, personaId), (Text, proofKey), (Text, authToken), (Text, expiresIn), (Text, sandboxId), \
      (Text, prv), (Text, privateKey)) \
    M(XblInventoryType, (Text, personaId), (Text, sandboxId), (List<InventoryItem>, items)) \
    M(InventoryItem, (Text, url), (Text, itemType), (Text, productId), (Text, titleId), (Text, containers), \
      (Text, obtained), (Text, beginDate), (Text, endDate), (Text, sandbox), (Text, state), \
      (Box<ConsumableInventoryItem>, consumable), (Text, trial), (Text, offerInstanceId), (Text, deviceName), \
      (Text, distributionType), (Text, trialTimeRemaining)) \
    M(ConsumableInventoryItem, (Text, url), (Text, quantity)) \
    M(XblUSInventoryType, (Text, personaId), (Text, sandboxId), (Text, country), (List<USInventoryItem>, items)) \
    M(USInventoryItem, (Text, acquiredDate), (Text, acquisitionType), (Text, devOfferId), (Text, endDate), \
      (Text, id), (Text, legacyOfferInstanceId), (Text, legacyProductId), (Text, localTicketReference), \
      (Text, modifiedDate), (Text, productFamily), (Text, productId), (Text, productKind), (Text, purchasedCountry), \
      (Text, quantity), (Box<RecurrenceDataObject>, recurrenceData), (Texts, satisfiedByProductIds), \
      (Text, sharingSource), (Text, skuId), (Text, startDate), (Text, status), (Texts, tags), (Text, transactionId), \
      (Box<TrialDataObject>, trialData)) \
    M(RecurrenceDataObject, (Text, recurrenceId)) \
    M(TrialDataObject, (Text, trialTimeRemaining)) \
    M(PSNAccessTokenType, (Text, personaId), (Text, psnAccessToken), (Text, environment), (Text, expiresIn)) \
    M(DinxEmailUpgradeUserMapping, (List<DinxEmailUpgradeUserMappingType>, dinxEmailUpgradeUserMapping)) \
    M(DinxEmailUpgradeUserMappingType, (Text, dinxId), (Text, varrowId), (Text, screenName)) \
    M(DinxScreenNameTokenMapping, (List<DinxScreenNameTokenMappingType>, tokenMapping)) \
    M(DinxScreenNameTokenMappingType, (Text, token), (Text, screenName)) \
    M(GetCheckUserExistsByExternalRefValueForTwitchPidRequest, (Text, externalId), (Text, versionIdentity), \
      (Text, varrowAdminuserid), (Text, expandResults)) \
    M(GetCheckUserExistsByExternalRefValueForTwitchPidResponse) \
    M(GetPSNAccessTokenPidRequest, (Text, environment), (Text, sonyS2SClientIdVersion), (Text, ps4Ticket), \
      (Text, versionIdentity), (Text, varrowAdminuserid), (Text, expandResults), (Text, personas)) \
    M(GetPSNAccessTokenPidResponse, (Text, sonyS2SClientIdVersion), (Box<PSNAccessTokenType>, content)) \
    M(GetTwitchAccessTokenRequest, (Text, versionIdentity), (Text, varrowAdminuserid), (Text, expandResults), \
      (Text, useMock), (Text, mustRevalidate), (Text, pids)) \
    M(GetTwitchAccessTokenResponse, (Box<TwitchAccessTokenResponseType>, content)) \
    M(GetTwitchEntitlementRequest, (Text, versionIdentity), (Text, varrowAdminuserid), (Text, expandResults), \
      (Text, pids)) \
    M(GetTwitchEntitlementResponse, (Box<TwitchEntitlementType>, content)) \
    M(GetXblInventoryPidRequest, (Text, sandboxId), (Text, productId), (Text, versionIdentity), \
      (Text, varrowAdminuserid), (Text, expandResults), (Text, continuationToken), (Text, personas)) \
    M(GetXblInventoryPidResponse, (Text, continuationToken), (Box<XblInventoryType>, content)) \
    M(GetXblServerTokenPidRequest, (Text, sandboxId), (Text, relyingParty), (Text, versionIdentity), \
      (Text, varrowAdminuserid), (Text, expandResults), (Text, mustRevalidate), (Text, useMock)) \
    M(GetXblServerTokenPidResponse, (Box<XblTokenType>, content)) \
    M(GetXblTokenPidRequest, (Text, sandboxId), (Text, relyingParty), (Text, versionIdentity), \
      (Text, varrowAdminuserid), (Text, expandResults), (Text, mustRevalidate), (Text, useMock), (Text, personas)) \
    M(GetXblTokenPidResponse) \
    M(GetXblUSInventoryPidRequest, (Text, sandboxId), (Text, productId), (Text, market), (Text, validityType), \
      (Text, versionIdentity), (Text, expandResults), (Text, varrowAdminuserid), (Text, xstsCountry), \
      (Text, continuationToken), (Text, personas)) \
    M(GetXblUSInventoryPidResponse, (Text, continuationToken), (Box<XblUSInventoryType>, content)) \
    M(PostTwitchEntitlementRequest, (Text, versionIdentity), (Text, varrowAdminuserid), (Text, expandResults), \
      (Text, pids), (Box<EntitlementUpdatesType>, content)) \
    M(PostTwitchEntitlementResponse, (Box<TwitchEntitlementUpdateStatusType>, content)) \
    M(PostUpgradeTokenRequest, (Text, versionIdentity), (Text, varrowAdminuserid), (Text, expandResults), \
      (Text, expirationSeconds), (Box<DinxEmailUpgradeUserMapping>, content)) \
    M(PostUpgradeTokenResponse, (Box<DinxScreenNameTokenMapping>, content))
// clang-format on

IDENTITY_PLATFORM_MESSAGES(IDENTITY_FORWARD_MESSAGE)

IDENTITY_PLATFORM_MESSAGES(IDENTITY_DECLARE_MESSAGE)

}  // namespace ostra::lumoid::grpc::model
