#include "standins/account/core/logins.h"

#include <map>
#include <mutex>

#include "standins/account/core/blocks.h"

namespace standins::account {
namespace {

struct Codes {
    std::mutex mutex;
    std::map<std::string, std::string> sent;
};

Codes& SentCodes() {
    static auto* codes = new Codes();
    return *codes;
}

}  // namespace

std::optional<std::string> SentCode(const std::string& address) {
    auto& codes = SentCodes();
    const std::lock_guard lock(codes.mutex);
    const auto found = codes.sent.find(address);
    if (found == codes.sent.end()) return std::nullopt;
    return found->second;
}

void RememberSentCode(const std::string& address, std::string code) {
    auto& codes = SentCodes();
    const std::lock_guard lock(codes.mutex);
    codes.sent[address] = std::move(code);
}

void ForgetSentCode(const std::string& address) {
    auto& codes = SentCodes();
    const std::lock_guard lock(codes.mutex);
    codes.sent.erase(address);
}

std::shared_ptr<RegistryState> RegistryOf(Handle registry) {
    const auto object = Core::Get().Find(registry);
    if (!object || object->kind != "registry") return nullptr;
    return object->data.As<RegistryState>();
}

std::string EntryEvent(Handle registry) { return "registry." + std::to_string(registry); }

void AnnounceEntry(Handle registry, const std::string& id, std::uint32_t type, std::uint32_t userIndex) {
    const auto hub = HubOf(registry);
    for (const auto& listener : Core::Get().ListenersOf(hub, EntryEvent(registry))) {
        const auto routine = reinterpret_cast<TextValueIndexRoutine>(listener.routine);
        Core::Get().Post(
            hub, listener.group, [=, pointer = listener.callback] { routine(pointer, Give(id), type, userIndex); },
            nullptr);
    }
}

void SetHaldePersonas(Handle hub, std::uint32_t userIndex, std::set<std::string> personas) {
    const auto choices = Core::Get().Service<HaldeChoices>(hub, "halde.personas");
    if (!choices) return;
    const std::lock_guard lock(choices->mutex);
    choices->personas[userIndex] = std::move(personas);
}

}  // namespace standins::account

/// The offline mailbox: the code last sent to an address (a text block), or 0. A person would read it in their mail.
extern "C" __attribute__((visibility("default"))) void* standin_account_readMail(void* address) {
    using namespace standins::account;
    return Safely([&] { return Give(SentCode(TakeText(address))); });
}
