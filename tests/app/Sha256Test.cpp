/*
 * Checks the digest against fixed vectors, against the sha256sum tool for each length from 0 to
 * 200, and against itself when a message arrives in pieces. The save digest at the end is compared
 * with the same class, so it relies on the tests before it.
 */
#include <gtest/gtest.h>

#include <string>

#include "AppTest.h"
#include "app/SHA256.h"
#include "app/SaveDigest.h"

namespace {

TEST(Sha256, PublishedVectors) {
    SHA256 sha;
    EXPECT_EQ(sha(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(sha("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(sha("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
}

// Lengths around the block edges (55, 56, 63, 64, 65 bytes and more) need one or two closing blocks.
TEST_F(AppTest, EveryLengthMatchesSha256sum) {
    if (!have("sha256sum")) GTEST_SKIP() << "no sha256sum";
    SHA256 sha;
    std::string message;
    for (int length = 0; length <= 200; ++length) {
        put("message", message);
        // The tool prints the file name after the digest; the first 64 characters are the hex
        // digits.
        std::string expected = run("sha256sum '" + path("message") + "'").substr(0, 64);
        ASSERT_EQ(sha(message), expected) << "length " << length;
        message += char('a' + length % 26 + (length % 7 == 0 ? 128 : 0));  // bytes above 127 too
    }
}

TEST(Sha256, PiecesAndRepeatedReadsGiveTheDigestOfTheWholeMessage) {
    std::string message(300, 'x');
    // The cast keeps the low byte: i = 37 gives 259, stored as 3.
    for (std::size_t i = 0; i < message.size(); ++i) message[i] = char(i * 7);
    std::string whole = SHA256()(message);
    for (std::size_t piece : {1, 3, 63, 64, 65, 127}) {
        SHA256 sha;
        // The last piece may be short: 300 bytes in steps of 127 go in as 127, 127 and 46.
        for (std::size_t at = 0; at < message.size(); at += piece)
            sha.add(message.data() + at, std::min(piece, message.size() - at));
        EXPECT_EQ(sha.getHash(), whole) << "pieces of " << piece;
        EXPECT_EQ(sha.getHash(), whole) << "asked twice";
    }
    SHA256 sha;
    sha.add(message.data(), 100);
    EXPECT_EQ(sha.getHash(), SHA256()(message.substr(0, 100)));
    // Reading the hash after 100 bytes must not close the message; the other 200 still continue
    // it.
    sha.add(message.data() + 100, 200);
    EXPECT_EQ(sha.getHash(), whole);
}

TEST(SaveDigest, IsTheDeviceIdentifierFollowedByTheValueText) {
    saves::setDeviceId("ab12");
    // The two texts are joined with no separator.
    EXPECT_EQ(saves::digest("250"), SHA256()("ab12250"));
    saves::setDeviceId("");
    EXPECT_EQ(saves::digest("250"), SHA256()("250"));
}

}  // namespace
