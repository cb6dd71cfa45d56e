#include "boot/services/encrypt/encrypt_tools.h"

#include <cstring>
#include <new>

#include "boot/services/config/service_settings.h"
#include "core/utility/log.h"

namespace Game {
namespace {

bool IsLowerHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

/// Read once; a later change of the setting does not reach threads that are already at work.
const std::optional<EncryptTools::Key>& TheKey() {
    static const auto key = EncryptTools::ReadKey();
    return key;
}

void Scramble(const std::uint8_t* input, std::uint8_t* output, std::size_t count, const EncryptTools::Key& key) {
    // Sixteen bytes at a time, through memcpy: no unaligned loads, and the compiler makes vectors of it.
    std::uint64_t keyWords[2];
    std::memcpy(keyWords, key.data(), sizeof keyWords);
    std::size_t index = 0;
    for (; index + EncryptTools::kKeyLength <= count; index += EncryptTools::kKeyLength) {
        std::uint64_t words[2];
        std::memcpy(words, input + index, sizeof words);
        words[0] ^= keyWords[0];
        words[1] ^= keyWords[1];
        std::memcpy(output + index, words, sizeof words);
    }
    for (; index < count; ++index) output[index] = input[index] ^ key[index % EncryptTools::kKeyLength];
}

}  // namespace

std::optional<EncryptTools::Key> EncryptTools::ReadKey() {
    const auto& text = Settings().sectionKey;
    if (text.size() != kKeyLength || !std::ranges::all_of(text, IsLowerHex)) {
        Zorn::Core::Utility::Log::PrintError(
            runtime::Value("EncryptTools Xor Error :the section key is not set to 16 lower-case hexadecimal digits"));
        return std::nullopt;
    }
    Key key{};
    std::memcpy(key.data(), text.data(), kKeyLength);
    return key;
}

const runtime::Bytes* EncryptTools::Xor(const runtime::Bytes* bytes) {
    if (bytes == nullptr || bytes->empty()) return bytes;
    const auto& key = TheKey();
    if (!key) return nullptr;
    thread_local runtime::Bytes xorDealBytes(1);
    try {
        if (xorDealBytes.size() != bytes->size()) xorDealBytes.resize(bytes->size());
    } catch (const std::bad_alloc& error) {
        // The buffer still holds the last file's bytes, which must not pass for this one's.
        Zorn::Core::Utility::Log::PrintError(runtime::Value(std::string("EncryptTools Xor Error :") + error.what()));
        return nullptr;
    }
    Scramble(bytes->data(), xorDealBytes.data(), bytes->size(), *key);
    return &xorDealBytes;
}

bool EncryptTools::XorAt(runtime::ByteView input, std::size_t offset, std::span<std::uint8_t> output) {
    const auto& key = TheKey();
    if (!key) return false;
    Key turned{};
    for (std::size_t i = 0; i < kKeyLength; ++i) turned[i] = (*key)[(offset + i) % kKeyLength];
    Scramble(input.data(), output.data(), std::min(input.size(), output.size()), turned);
    return true;
}

}  // namespace Game
