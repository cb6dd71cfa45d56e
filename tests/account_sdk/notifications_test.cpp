#include <gmock/gmock.h>

#include "account_sdk/notifications/notification_managers.h"
#include "bytes.h"
#include "replies.h"
#include "sdk_fixture.h"
#include "support/allocations.h"

namespace {

using namespace ostra::notifications;
using Ostra::Foundation::Utilities::MarshalUtility;
using Bytes = std::vector<std::uint8_t>;
using Code = NotificationError::Code;
using Channel = NotificationService::AndroidChannel;
using Notification = LocalNotificationManager::LocalNotification;
using Messages = std::vector<std::map<std::string, std::string>>;

using support::CodeOf;

class Notifications : public support::SdkTest {
protected:
    /// A started service whose messages go to `messages`.
    std::shared_ptr<NotificationService> Start() {
        auto service = NotificationService::createService(hub);
        EXPECT_FALSE(service->initialize("key", "secret", "device", "alias", "2000-01-01",
                                         NotificationService::MessageCallback([this](NotificationService::Message m) {
                                             messages.push_back(m.value_or(std::map<std::string, std::string>()));
                                         })));
        return service;
    }

    /// Steps the hub as a frame does.
    void Frame() {
        hub->idle();
        Pump();
    }

    Messages messages;
};

TEST_F(Notifications, LayOutChannelsAndNotifications) {
    Channel channel;
    channel.color = -1;
    channel.priority = NotificationService::AndroidChannelPriority::HIGH;
    channel.visibility = NotificationService::AndroidChannelVisibility::SECRET;
    void* block = MarshalUtility::Serialize(channel);
    EXPECT_EQ(support::BytesOf(block, 36),
              (Bytes{0,    0,    0,    0,    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  //
                     0xFF, 0xFF, 0xFF, 0xFF, 3, 0, 0, 0, 2, 0, 0, 0}));
    EXPECT_EQ(MarshalUtility::Deserialize<Channel>(block), channel);

    Notification notification;
    notification.fireTime.emplace();
    notification.fireTime->seconds = 1'700'000'000;
    notification.extras.emplace();
    block = MarshalUtility::Serialize(notification);
    EXPECT_EQ(Notification::BlockSize(), 72);
    void* fireTime = support::SlotOf(block, 24);
    EXPECT_EQ(support::BytesOf(fireTime, 12), (Bytes{0x00, 0xF1, 0x53, 0x65, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(support::BytesOf(support::SlotOf(block, 40), 4), (Bytes{0, 0, 0, 0}));
    EXPECT_EQ(MarshalUtility::Deserialize<Notification>(block), notification);
}

TEST_F(Notifications, DeliverALocalNotificationWhenItIsDue) {
    const auto service = Start();
    const auto local = service->getLocalNotificationManager();
    ASSERT_NE(local, nullptr);
    EXPECT_EQ(service->getLocalNotificationManager(), local);

    Notification notification;
    notification.title = "Match day";
    notification.extras = std::map<std::string, std::string>{{"match", "12"}};
    notification.fireTime.emplace();  // long past: due at once
    const auto ignore = [](auto...) {};
    EXPECT_EQ(CodeOf(local->scheduleNotification(notification, {ignore})),
              static_cast<std::uint32_t>(Code::LOCAL_REGISTRATION_FAILURE))
        << "nothing may be scheduled before registering";

    std::optional<bool> registered;
    EXPECT_FALSE(local->registerForLocalNotifications({[&](Outcome error, bool yes) { registered = yes && !error; }}));
    Frame();
    EXPECT_EQ(registered, true);

    std::optional<std::string> id;
    EXPECT_FALSE(local->scheduleNotification(notification, {[&](Text text, Outcome error) {
                                                 EXPECT_FALSE(error);
                                                 id = text;
                                             }}));
    Frame();
    ASSERT_TRUE(id);
    Frame();
    ASSERT_EQ(messages.size(), 1U);
    EXPECT_EQ(messages[0].at("title"), "Match day");
    EXPECT_EQ(messages[0].at("match"), "12");
    EXPECT_EQ(messages[0].at("notificationId"), *id);
}

TEST_F(Notifications, CancelWhatIsScheduledAndDropWhatIsSwitchedOff) {
    const auto service = Start();
    const auto local = service->getLocalNotificationManager();
    EXPECT_FALSE(local->registerForLocalNotifications({[](Outcome, bool) {}}));
    Notification later;
    later.fireTime.emplace();
    later.fireTime->seconds = std::numeric_limits<std::int64_t>::max();
    later.notificationId = "later";
    Notification onUnknownChannel;
    onUnknownChannel.channel = "news";
    Outcome channelError;
    EXPECT_FALSE(local->scheduleNotification(later, {[](Text, Outcome) {}}));
    EXPECT_FALSE(local->scheduleNotification(onUnknownChannel, {[&](Text, Outcome e) { channelError = e; }}));
    Frame();
    EXPECT_EQ(CodeOf(channelError), static_cast<std::uint32_t>(Code::SCHEDULE_FAILURE));

    std::vector<std::tuple<bool, Text, std::uint32_t>> cancels;
    const LocalNotificationManager::CancelCallback cancel(
        [&](bool done, Text text, Outcome error) { cancels.emplace_back(done, text, CodeOf(error)); });
    EXPECT_FALSE(local->cancelNotification("later", cancel));
    EXPECT_FALSE(local->cancelNotification("later", cancel));
    Frame();
    EXPECT_EQ(cancels,
              (std::vector<std::tuple<bool, Text, std::uint32_t>>{
                  {true, "later", 0}, {false, "later", static_cast<std::uint32_t>(Code::NOTIFICATION_NOT_FOUND)}}));

    Channel news;
    news.channelId = "news";
    service->createChannels(std::vector<std::optional<Channel>>{news});
    EXPECT_FALSE(local->setEnabled(false));
    EXPECT_FALSE(local->getEnabled());
    EXPECT_FALSE(local->scheduleNotification(onUnknownChannel, {[&](Text, Outcome e) { channelError = e; }}));
    Frame();
    Frame();
    EXPECT_FALSE(channelError);
    EXPECT_TRUE(messages.empty()) << "switched off, a due notification is dropped";
}

TEST_F(Notifications, RegisterTheDeviceForPushMessages) {
    const auto service = Start();
    const auto push = service->getPushNotificationManager();
    EXPECT_EQ(service->getPushNotificationManager(), push);
    std::vector<std::pair<std::uint32_t, bool>> heard;
    const PushNotificationManager::RegistrationCallback record(
        [&](Outcome error, bool flag) { heard.emplace_back(CodeOf(error), flag); });
    EXPECT_FALSE(push->registerDevice(record));
    Frame();
    EXPECT_TRUE(push->isDeviceRegistered());
    EXPECT_TRUE(push->unregisterDevice(std::nullopt, record)) << "an unknown reason is refused at once";
    EXPECT_FALSE(push->unregisterDevice(PushNotificationManager::getDisableReasonOptOut(), record));
    EXPECT_FALSE(push->unregisterDevice(PushNotificationManager::getDisableReasonGameServer(), record));
    Frame();
    EXPECT_EQ(heard, (std::vector<std::pair<std::uint32_t, bool>>{
                         {0, true}, {0, true}, {static_cast<std::uint32_t>(Code::MISSING_TOKEN_FAILURE), false}}));
    EXPECT_FALSE(push->isDeviceRegistered());
    EXPECT_EQ(NotificationError::getDomain(), "ostra.notifications");
}

TEST_F(Notifications, WaitWithoutAllocatingWhileNothingIsDue) {
    const auto service = Start();
    const auto local = service->getLocalNotificationManager();
    EXPECT_FALSE(local->registerForLocalNotifications({[](Outcome, bool) {}}));
    Notification later;
    later.fireTime.emplace();
    later.fireTime->seconds = std::numeric_limits<std::int64_t>::max();
    EXPECT_FALSE(local->scheduleNotification(later, {[](Text, Outcome) {}}));
    Frame();
    EXPECT_EQ(support::AllocationsOf([&] { Frame(); }), 0U);
}

}  // namespace
