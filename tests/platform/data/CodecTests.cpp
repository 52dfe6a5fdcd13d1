/*
 * Checks the Base64, gzip and digest code against fixed vectors and, for gzip and digests, against
 * the gunzip and openssl command line tools. The tool tests write a file to the test temp
 * directory, read the tool's output through Shell and then remove the file, so those tools must be
 * on the path.
 */
#include "platform/data/Base64.h"
#include "platform/data/Digest.h"
#include "platform/data/Gzip.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <random>

using eng::Base64;
using eng::Digest;
using eng::Gzip;

namespace {
// Runs a shell command and gives its standard output.
std::string Shell(const std::string& command) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    // Chunks are appended by length, so zero bytes in binary output survive.
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof(buffer), pipe)) out.append(buffer, n);
    pclose(pipe);
    return out;
}
}  // namespace

TEST(Base64Codec, KnownTextsBothWays) {
    struct Case {
        const char* plain;
        const char* coded;
    };
    // One leftover byte codes to two characters and "==", two leftover bytes to three and "=".
    for (auto [plain, coded] : {Case{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(Base64::Encode(plain), coded);
        EXPECT_EQ(Base64::Decode(coded), plain);
    }
    EXPECT_EQ(Base64::Decode("Zm9v\nYmFy"), "foobar");
    // In turn: a character outside the alphabet, a lone character with only 6 bits, data after
    // padding, and a fifth character left over.
    for (const char* bad : {"Zm9v!", "Z", "Zg==Zg", "Zm9vY"}) EXPECT_FALSE(Base64::Decode(bad)) << bad;
}

TEST(GzipStream, RoundTripsAndIsReadByGunzip) {
    std::mt19937 random(3);
    std::string bytes;
    for (int i = 0; i < 50000; ++i) bytes += char(random() % 7 + 'a');
    std::string packed = Gzip::Compress(bytes);
    EXPECT_LT(packed.size(), bytes.size());
    EXPECT_EQ(Gzip::Decompress(packed), bytes);

    std::string path = testing::TempDir() + "gzip_stream_test.gz";
    // The temporary stream closes at the end of this statement, so the file is complete before
    // gunzip opens it.
    std::ofstream(path, std::ios::binary) << packed;
    EXPECT_EQ(Shell("gunzip -c " + path), bytes);
    std::remove(path.c_str());
}

TEST(GzipStream, RefusesBrokenAndOversizedStreams) {
    std::string packed = Gzip::Compress(std::string(100000, 'x'));
    EXPECT_FALSE(Gzip::Decompress(packed.substr(0, packed.size() / 2)));
    EXPECT_FALSE(Gzip::Decompress("not a gzip stream"));
    // The second argument caps the output: 100000 bytes would exceed 1000.
    EXPECT_FALSE(Gzip::Decompress(packed, 1000));
    EXPECT_EQ(Gzip::Decompress(Gzip::Compress("")), "");
}

TEST(MessageDigest, MatchesPublishedVectors) {
    EXPECT_EQ(Digest::Hex(Digest::Md5("")), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Digest::Hex(Digest::Md5("The quick brown fox jumps over the lazy dog"), true),
              "9E107D9D372BB6826BD81D3542A419D6");
    EXPECT_EQ(Digest::Hex(Digest::HmacSha256("Jefe", "what do ya want for nothing?")),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
}

TEST(MessageDigest, MatchesTheOpensslTool) {
    std::string text = "pellomar install 1234 \"quoted\" & more";
    std::string path = testing::TempDir() + "digest_test.txt";
    std::ofstream(path, std::ios::binary) << text;
    // With -r the hex digest comes first and the file name after it, hence the substr calls below.
    std::string md5 = Shell("openssl dgst -md5 -r " + path);
    std::string hmac = Shell("openssl dgst -sha256 -hmac secret-key -r " + path);
    std::remove(path.c_str());
    ASSERT_GE(md5.size(), 32u);
    ASSERT_GE(hmac.size(), 64u);
    EXPECT_EQ(Digest::Hex(Digest::Md5(text)), md5.substr(0, 32));
    EXPECT_EQ(Digest::Hex(Digest::HmacSha256("secret-key", text)), hmac.substr(0, 64));
}
