/*
 * Reads an encrypted header from the input and checks the offset it reports.
 */
#include "content/versions/encrypted_header.h"
#include "runtime/errors.h"
#include "support/target.h"

void Fuzz(runtime::ByteView input) {
    const auto header = zorn::asset::EncryptedHeader::Read(input);
    if (!header) throw runtime::FormatError("The header is cut short or malformed.");
    // An offset equal to the input's size passes.
    if (header->offset > input.size()) throw std::logic_error("The header ends beyond its bytes.");
}
