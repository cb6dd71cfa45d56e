/*
 * Computes MD5 through OpenSSL's EVP interface: the constructor starts a context, Add feeds it,
 * Finish closes it, and both forms of Of run that sequence.
 */
#include "runtime/digest.h"

#include <openssl/evp.h>

#include "runtime/errors.h"

namespace runtime {
namespace {

void Check(bool succeeded) {
    if (!succeeded) throw InvalidOperationError("The MD5 digest is not available.");
}

}  // namespace

Md5::Digest Md5::Of(ByteView bytes) {
    Md5 md5;
    md5.Add(bytes);
    return md5.Finish();
}

Md5::Digest Md5::Of(const File& file, std::uint64_t offset) {
    Md5 md5;
    Bytes buffer(std::size_t{64} * 1024);
    // ReadAt gives 0 only at the end of the file, which ends the loop.
    while (const auto count = file.ReadAt(offset, buffer)) {
        md5.Add(ByteView(buffer).first(count));
        offset += count;
    }
    return md5.Finish();
}

Md5::Md5() : mContext(EVP_MD_CTX_new(), EVP_MD_CTX_free) {
    Check(mContext && EVP_DigestInit_ex(mContext.get(), EVP_md5(), nullptr) == 1);
}

void Md5::Add(ByteView bytes) { Check(EVP_DigestUpdate(mContext.get(), bytes.data(), bytes.size()) == 1); }

Md5::Digest Md5::Finish() {
    Digest digest{};
    // This finalizes the context, so no Add or second Finish may follow.
    Check(EVP_DigestFinal_ex(mContext.get(), digest.data(), nullptr) == 1);
    return digest;
}

}  // namespace runtime
