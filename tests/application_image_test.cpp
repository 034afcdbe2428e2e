// The carried application image: exactly the build input's bytes, and a stand-in that never varies.
#include "resources/application_image.h"
#include "resources/stand_in_image.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{

std::vector<unsigned char> ReadFile(const char* path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::vector<unsigned char> Carried()
{
    return {ApplicationImage, ApplicationImage + ApplicationImageSize()};
}

std::uint64_t Fnv1a(const std::vector<unsigned char>& bytes)
{
    std::uint64_t hash = 0xCBF29CE484222325u;
    for (unsigned char b : bytes)
        hash = (hash ^ b) * 0x100000001B3u;
    return hash;
}

// The offset of the first differing byte, or the shorter length, so a failure says where it went wrong.
std::size_t FirstDifference(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b)
{
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    return i;
}

} // namespace

// Guards against a lost, added, shifted or truncated byte between the build input and the program.
TEST(ApplicationImage, CarriesTheBuildInputByteForByte)
{
    const std::vector<unsigned char> input = ReadFile(QUORVANE_APPLICATION_IMAGE_FILE);
    ASSERT_FALSE(input.empty()) << "cannot read " << QUORVANE_APPLICATION_IMAGE_FILE;
    const std::vector<unsigned char> carried = Carried();
    EXPECT_EQ(carried.size(), input.size());
    EXPECT_EQ(FirstDifference(carried, input), input.size());
}

// Guards against a stand-in of the wrong length or without the header that says what it is.
TEST(ApplicationImage, StandInHasTheReleaseLengthAndSaysWhatItIs)
{
    if (!QUORVANE_APPLICATION_IMAGE_IS_STAND_IN)
        GTEST_SKIP() << "built with the real application file";
    ASSERT_EQ(ApplicationImageSize(), 3047424u);
    const std::string header = StandInImage::Header;
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(ApplicationImage), header.size()), header);
    EXPECT_NE(header.find("stands in for the Quorvane 1.0.1 application"), std::string::npos);
    EXPECT_NE(header.find("not part\nof this repository"), std::string::npos);
}

// Guards against a stand-in that differs from build to build: its checksum is fixed, and the
// generator gives the carried bytes again.
TEST(ApplicationImage, StandInIsTheSameOnEveryBuild)
{
    if (!QUORVANE_APPLICATION_IMAGE_IS_STAND_IN)
        GTEST_SKIP() << "built with the real application file";
    const std::vector<unsigned char> carried = Carried();
    EXPECT_EQ(Fnv1a(carried), 0xBBAA2BBCDA34CDBAu);
    EXPECT_EQ(FirstDifference(StandInImage::Make(), carried), carried.size());
}

// Guards against a weak generator whose bytes repeat, so that a shift by one would go unnoticed.
TEST(ApplicationImage, StandInShowsAShiftByOneByte)
{
    const std::vector<unsigned char> bytes = StandInImage::Make();
    std::size_t same = 0;
    for (std::size_t i = sizeof(StandInImage::Header) - 1; i + 1 < bytes.size(); ++i)
        same += bytes[i] == bytes[i + 1];
    EXPECT_LT(same, bytes.size() / 128); // random bytes match their neighbour about 1 time in 256
}
