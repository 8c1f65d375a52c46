#pragma once
// SHA-256 of a byte string, as 64 lower-case hexadecimal characters. Whole 64-byte blocks are hashed as they
// arrive; getHash() closes the message on a copy, so the same message may go on afterwards.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class SHA256 {
public:
    SHA256() { reset(); }

    void reset();
    void add(const void* data, std::size_t length);
    std::string getHash() const;

    // A fresh digest of one message.
    std::string operator()(const void* data, std::size_t length);
    std::string operator()(std::string_view text);

private:
    void processBlock(const std::uint8_t* block);

    std::uint32_t countLow_ = 0, countHigh_ = 0;  // bytes in complete blocks
    std::uint32_t buffered_ = 0;
    std::uint8_t buffer_[64] = {};
    std::uint32_t hash_[8] = {};
};
