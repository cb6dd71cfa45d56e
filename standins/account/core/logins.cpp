#include "standins/account/core/logins.h"

#include <map>
#include <mutex>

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

void SetHaldePersonas(Handle hub, std::uint32_t userIndex, std::set<std::string> personas) {
    const auto choices = Core::Get().Service<HaldeChoices>(hub, "halde.personas");
    if (!choices) return;
    const std::lock_guard lock(choices->mutex);
    choices->personas[userIndex] = std::move(personas);
}

}  // namespace standins::account
