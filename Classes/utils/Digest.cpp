/*
 * Hashes the text with SHA-256 from OpenSSL and spells out the first 8 of the 32 bytes in
 * lowercase.
 */
#include "utils/Digest.h"

#include <openssl/evp.h>

#include <array>

namespace verdalune::utils {

std::string shortDigest(std::string_view secret)
{
    constexpr std::size_t kDigits = 16;
    constexpr std::string_view kHex = "0123456789abcdef";
    std::array<unsigned char, EVP_MAX_MD_SIZE> hash{};
    EVP_Digest(secret.data(), secret.size(), hash.data(), nullptr, EVP_sha256(), nullptr);

    std::string digits;
    // High half first: the byte 0xA7 becomes "a7".
    for (std::size_t byte = 0; byte < kDigits / 2; ++byte)
        digits.append({kHex[hash[byte] >> 4], kHex[hash[byte] & 0xF]});
    return digits;
}

} // namespace verdalune::utils
