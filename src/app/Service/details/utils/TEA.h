#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <array>
#include <optional>

// The cipher shared with the server: a TEA variant on big-endian 8-byte blocks,
// 32 rounds, arithmetic right shifts, with a count-byte padding in front.
using TEAKey = std::array<quint32, 4>;

// The one key of the protocol.
extern const TEAKey TRV_TEA_KEY;

// Pads and enciphers `message` block by block (no chaining); none for an empty message.
std::optional<QByteArray> TEA_encrypt(QByteArrayView message, const TEAKey& key = TRV_TEA_KEY);
// Deciphers and strips the padding; none on any failure (length not a
// multiple of 8, count byte outside 0..8, nothing left). A count of 0 strips nothing.
std::optional<QByteArray> TEA_decrypt(QByteArrayView cipher, const TEAKey& key = TRV_TEA_KEY);
