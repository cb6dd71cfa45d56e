#include "engine/device/installation_key.h"

#include <limits>
#include <memory>
#include <system_error>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <unistd.h>

#include "runtime/errors.h"
#include "runtime/files.h"

namespace engine {
namespace {

constexpr int kNonceSize = 12;
constexpr int kTagSize = 16;

enum class Direction { Decrypt, Encrypt };
using Cipher = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

void Check(int result) {
    if (result != 1) throw runtime::InvalidOperationError("The cipher failed.");
}

/// OpenSSL counts bytes in an int; a longer input would be cut short without a word.
int Length(std::size_t size) {
    if (size > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        throw runtime::RangeError("The data is too long for the cipher.");
    return static_cast<int>(size);
}

/// Runs `input` through a new cipher into `output`, leaving only the tag to be dealt with.
Cipher Transform(Direction direction, runtime::ByteView key, runtime::ByteView nonce, std::string_view label,
                 runtime::ByteView input, std::uint8_t* output) {
    Cipher cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    int count = 0;
    Check(EVP_CipherInit_ex(cipher.get(), EVP_aes_256_gcm(), nullptr, key.data(), nonce.data(),
                            direction == Direction::Encrypt));
    Check(EVP_CipherUpdate(cipher.get(), nullptr, &count, runtime::AsBytes(label).data(), Length(label.size())));
    if (!input.empty()) Check(EVP_CipherUpdate(cipher.get(), output, &count, input.data(), Length(input.size())));
    return cipher;
}

bool Finish(const Cipher& cipher) {
    std::uint8_t nothing[EVP_MAX_BLOCK_LENGTH];
    int count = 0;
    return EVP_CipherFinal_ex(cipher.get(), nothing, &count) == 1;
}

/// The file is private from its first moment, and on the disk before anything is encrypted with its contents.
void WritePrivateFile(const std::filesystem::path& path, runtime::ByteView bytes) {
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    auto temporary = path.string() + ".XXXXXX";
    const int file = mkstemp(temporary.data());
    const bool written = file >= 0 && write(file, bytes.data(), bytes.size()) == std::ssize(bytes) &&
                         fsync(file) == 0 && rename(temporary.c_str(), path.c_str()) == 0;
    const int reason = errno;
    if (file >= 0) close(file);
    if (written) return;

    if (file >= 0) unlink(temporary.c_str());
    throw runtime::IoError(fmt::format("Cannot write {}: {}", path.string(), std::generic_category().message(reason)));
}

}  // namespace

InstallationKey::InstallationKey(const std::filesystem::path& path) {
    const auto stored = runtime::FileExists(path) ? runtime::ReadFile(path) : runtime::Bytes();
    if (stored.size() == mKey.size()) {
        std::ranges::copy(stored, mKey.begin());
        return;
    }
    Check(RAND_priv_bytes(mKey.data(), Length(mKey.size())));
    WritePrivateFile(path, mKey);
}

runtime::Bytes InstallationKey::Seal(runtime::ByteView plain, std::string_view label) const {
    runtime::Bytes sealed(kNonceSize + plain.size() + kTagSize);
    const auto nonce = std::span(sealed).first(kNonceSize);
    Check(RAND_bytes(nonce.data(), kNonceSize));
    const auto cipher = Transform(Direction::Encrypt, mKey, nonce, label, plain, sealed.data() + kNonceSize);
    Check(Finish(cipher));
    Check(EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, std::span(sealed).last(kTagSize).data()));
    return sealed;
}

runtime::Bytes InstallationKey::Open(runtime::ByteView sealed, std::string_view label) const {
    runtime::ByteReader reader(sealed);
    const auto nonce = reader.ReadBytes(kNonceSize);
    const auto encrypted = reader.ReadBytes(reader.Remaining() - kTagSize);
    auto tag = reader.Read<std::array<std::uint8_t, kTagSize>>();

    runtime::Bytes plain(encrypted.size());
    const auto cipher = Transform(Direction::Decrypt, mKey, nonce, label, encrypted, plain.data());
    Check(EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()));
    if (!Finish(cipher)) throw runtime::FormatError("The data was altered, or encrypted with another key.");
    return plain;
}

}  // namespace engine
