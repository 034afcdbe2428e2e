// The stand-in for the application file: a text header, then seeded pseudo-random bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace StandInImage
{

// The length of the real application file of release 1.0.1.
constexpr std::size_t Size = 3047424;

constexpr char Header[] =
    "Quorvane 1.0.1 application stand-in.\n"
    "This file stands in for the Quorvane 1.0.1 application executable; the real file is not part\n"
    "of this repository. Build with QUORVANE_APPLICATION_IMAGE set to its path to carry it instead.\n"
    "The rest of this file is pseudo-random bytes from a fixed seed.\n";

// Random rather than patterned bytes, so that a lost or shifted byte shows at once in a comparison.
inline std::vector<unsigned char> Make()
{
    std::vector<unsigned char> bytes(Size);
    const std::size_t headerLength = sizeof(Header) - 1;
    std::memcpy(bytes.data(), Header, headerLength);

    std::uint64_t state = 0x51A7E5D1C0FFEE01u; // fixed: every build makes the same bytes
    for (std::size_t i = headerLength; i < Size; i += 8)
    {
        // splitmix64
        std::uint64_t z = (state += 0x9E3779B97F4A7C15u);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        z ^= z >> 31;
        // Spelled out byte by byte so that the result does not depend on the host's byte order.
        for (std::size_t k = 0; k < 8 && i + k < Size; ++k)
            bytes[i + k] = static_cast<unsigned char>(z >> (8 * k));
    }
    return bytes;
}

} // namespace StandInImage
