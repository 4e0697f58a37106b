#include "TEA.h"

#include <cstring>

const TEAKey TRV_TEA_KEY = {0x3c9e1b57u, 0x6d02f4a8u, 0x51b8c7e3u, 0x94ad0f16u};

namespace {

constexpr quint32 kDelta = 0x9e3779b9u;
constexpr int kRounds = 32;
constexpr qsizetype kBlockSize = 8;

// The server shifts signed words: ones come in from the left when the top bit
// is set. Published TEA shifts logically, and would not interoperate.
constexpr quint32 shiftRight5(quint32 word)
{
    return static_cast<quint32>(static_cast<qint32>(word) >> 5);
}

quint32 readWord(const unsigned char* bytes)
{
    return (quint32{bytes[0]} << 24) | (quint32{bytes[1]} << 16) | (quint32{bytes[2]} << 8) |
           quint32{bytes[3]};
}

void writeWord(unsigned char* bytes, quint32 word)
{
    bytes[0] = static_cast<unsigned char>(word >> 24);
    bytes[1] = static_cast<unsigned char>(word >> 16);
    bytes[2] = static_cast<unsigned char>(word >> 8);
    bytes[3] = static_cast<unsigned char>(word);
}

void encipherBlock(unsigned char* block, const TEAKey& k)
{
    quint32 y = readWord(block);
    quint32 z = readWord(block + 4);
    quint32 sum = 0;
    for (int round = 0; round < kRounds; ++round) {
        sum += kDelta;
        y += ((z << 4) + k[0]) ^ (z + sum) ^ (shiftRight5(z) + k[1]);
        z += ((y << 4) + k[2]) ^ (y + sum) ^ (shiftRight5(y) + k[3]);
    }
    writeWord(block, y);
    writeWord(block + 4, z);
}

void decipherBlock(unsigned char* block, const TEAKey& k)
{
    quint32 y = readWord(block);
    quint32 z = readWord(block + 4);
    quint32 sum = kDelta * kRounds;
    for (int round = 0; round < kRounds; ++round) {
        z -= ((y << 4) + k[2]) ^ (y + sum) ^ (shiftRight5(y) + k[3]);
        y -= ((z << 4) + k[0]) ^ (z + sum) ^ (shiftRight5(z) + k[1]);
        sum -= kDelta;
    }
    writeWord(block, y);
    writeWord(block + 4, z);
}

// Four blocks deciphered side by side, one in each lane: blocks do not chain,
// so a reply of many blocks goes about four times as fast as block by block.
// GCC's and Clang's vector types, lowered to plain code where there is no SIMD.
using Lanes = quint32 __attribute__((vector_size(16)));
using SignedLanes = qint32 __attribute__((vector_size(16)));
constexpr qsizetype kLaneCount = 4;

Lanes shiftRight5(Lanes words)
{
    return reinterpret_cast<Lanes>(reinterpret_cast<SignedLanes>(words) >> 5);
}

void decipherFourBlocks(unsigned char* blocks, const TEAKey& k)
{
    Lanes y;
    Lanes z;
    for (qsizetype lane = 0; lane < kLaneCount; ++lane) {
        y[lane] = readWord(blocks + lane * kBlockSize);
        z[lane] = readWord(blocks + lane * kBlockSize + 4);
    }
    quint32 sum = kDelta * kRounds;
    for (int round = 0; round < kRounds; ++round) {
        z -= ((y << 4) + k[2]) ^ (y + sum) ^ (shiftRight5(y) + k[3]);
        y -= ((z << 4) + k[0]) ^ (z + sum) ^ (shiftRight5(z) + k[1]);
        sum -= kDelta;
    }
    for (qsizetype lane = 0; lane < kLaneCount; ++lane) {
        writeWord(blocks + lane * kBlockSize, y[lane]);
        writeWord(blocks + lane * kBlockSize + 4, z[lane]);
    }
}

unsigned char* bytesOf(QByteArray& buffer)
{
    return reinterpret_cast<unsigned char*>(buffer.data());
}

} // namespace

std::optional<QByteArray> TEA_encrypt(QByteArrayView message, const TEAKey& key)
{
    if (message.isEmpty())
        return std::nullopt;
    // Count byte n, n - 1 zeros, then the message: always at least one byte of padding.
    const qsizetype padding = kBlockSize - message.size() % kBlockSize;
    QByteArray buffer(padding + message.size(), '\0');
    buffer[0] = static_cast<char>(padding);
    std::memcpy(buffer.data() + padding, message.data(), static_cast<size_t>(message.size()));
    unsigned char* bytes = bytesOf(buffer);
    for (qsizetype offset = 0; offset < buffer.size(); offset += kBlockSize)
        encipherBlock(bytes + offset, key);
    return buffer;
}

std::optional<QByteArray> TEA_decrypt(QByteArrayView cipher, const TEAKey& key)
{
    if (cipher.isEmpty() || cipher.size() % kBlockSize != 0)
        return std::nullopt;
    QByteArray buffer = cipher.toByteArray();
    unsigned char* bytes = bytesOf(buffer);
    qsizetype offset = 0;
    for (; offset + kLaneCount * kBlockSize <= buffer.size(); offset += kLaneCount * kBlockSize)
        decipherFourBlocks(bytes + offset, key);
    for (; offset < buffer.size(); offset += kBlockSize)
        decipherBlock(bytes + offset, key);
    // The count is a signed byte: 128..255 are negative and refused like 9..127.
    const int count = static_cast<qint8>(buffer[0]);
    if (count < 0 || count > kBlockSize || buffer.size() - count <= 0)
        return std::nullopt;
    buffer.remove(0, count);
    return buffer;
}
