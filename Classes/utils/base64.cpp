/*
 * Encodes bytes through OpenSSL, whose closing null lands on the string's own terminator.
 */
#include "utils/base64.h"

#include <openssl/evp.h>

namespace verdalune::utils::base64 {

std::string base64_encode(const unsigned char* bytes, std::size_t length)
{
    // Each started group of three bytes takes four characters: 4 bytes give 8.
    std::string text((length + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes, static_cast<int>(length));
    return text;
}

} // namespace verdalune::utils::base64
