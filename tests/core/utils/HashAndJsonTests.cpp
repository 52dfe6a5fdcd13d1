/*
 * Checks text hashing, JSON decoding, gzip compression and text file helpers against fixed inputs.
 * The hash and JSON cases settle how bytes outside ASCII turn into question marks. The file cases
 * run in order on one folder, each read relying on the writes before it.
 */
#include "core/utils/Crypto.h"
#include "core/utils/FileUtils.h"
#include "core/utils/JsonSerializer.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace core;

TEST(Hashes, NonAsciiHashesAsQuestionMark) {
    EXPECT_EQ(Crypto::ToAscii("caf\xC3\xA9 \xF0\x9F\x98\x80!"),
              "caf? ?"
              "?!");
    EXPECT_EQ(Crypto::GetHMAC("k\xC3\xA9y", "d\xC3\xA9"), Crypto::GetHMAC("k?y", "d?"));
    EXPECT_EQ(Crypto::GetHMAC("Jefe", "what do ya want for nothing?"), "W9zBRr9gdU5qBCQmCJV1x1oAPwidJzmDnexYuWTsOEM=");
    EXPECT_EQ(Encryption::CalculateMD5Hash(""), "D41D8CD98F00B204E9800998ECF8427E");
}

TEST(SdkJson, DecodeReportsSuccessAndBytesReadAsAscii) {
    bool ok = true;
    EXPECT_TRUE(JsonSerializer::JsonDecode("{", ok).IsNull());
    EXPECT_FALSE(ok);
    EXPECT_EQ(JsonSerializer::JsonDecode("[3]", ok)[size_t(0)].GetInt(), 3);
    EXPECT_TRUE(ok);
    // Here each byte from 0x80 up becomes its own '?', so é gives two, where ToAscii gives one.
    const uint8_t bytes[] = {'"', 'a', 0xC3, 0xA9, '"'};
    EXPECT_EQ(JsonSerializer::JsonDecode(std::span<const uint8_t>(bytes)).GetString(), "a??");
}

TEST(SdkCompression, RoundTripAndFailure) {
    std::string text = "{\"k\":\"v \xE2\x82\xAC\"}";
    EXPECT_EQ(Compression::DecompressStringGZip(Compression::CompressStringGZip(text)), text);
    EXPECT_THROW(Compression::DecompressStringGZip("bm90IGd6aXA="), std::runtime_error);
    EXPECT_THROW(Compression::DecompressStringGZip("%%%"), std::runtime_error);
}

TEST(TextFiles, WriteReplacesAndReadFallsBackToTxt) {
    std::string folder = testing::TempDir() + "core_file_utils/nested";
    // Leftovers of an earlier run would hide a failure to create the nested folder.
    std::filesystem::remove_all(folder);
    FileUtils::CreateWriteTextFile(folder, "notes.txt", "first");
    FileUtils::CreateWriteTextFile(folder, "notes.txt", "second");
    EXPECT_EQ(FileUtils::ReadTextFile(folder + "/notes.txt"), "second");
    // No file is called "notes", so the read falls back to "notes.txt".
    EXPECT_EQ(FileUtils::ReadTextFile(folder + "/notes"), "second");
    EXPECT_FALSE(FileUtils::ReadTextFile(folder + "/missing"));
    FileUtils::CreateWriteTextFile(folder, "count", int64_t(-42));
    EXPECT_EQ(FileUtils::ReadTextFile(folder + "/count"), "-42");
}
