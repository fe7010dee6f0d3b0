#pragma once
// The stored form of a file password: a salted Argon2id hash that fits the header's 60-byte
// title field.
//
// Format (58 ASCII characters, no blanks):
//   "$A2$" + base64(salt, 16 bytes -> 22 characters) + base64(hash, 24 bytes -> 32 characters)
// base64 with the standard alphabet and no padding. The tag fixes the parameters: Argon2id
// v1.3 (libsodium crypto_pwhash), opslimit 2, memlimit 19 MiB, a check takes well under a
// second. A header title without this form is a plain password written by another program:
// it is compared as it is, and replaced by a hash the next time a password is set.

#include <QByteArray>

namespace kavrix {

// The stored form of `password` with a fresh salt; an empty text when hashing failed
// (the caller must then store nothing).
QByteArray hashPassword(const QByteArray& password);
// True when `stored` has the hashed form above.
bool isHashedPassword(const QByteArray& stored);
// True when `entry` is the password that `stored` (hashed or plain) stands for. Exact:
// letter case and every byte count.
bool passwordMatches(const QByteArray& stored, const QByteArray& entry);

// True when a header's title field stands for a password: trimmed of blanks it is not empty and
// holds no control character. A title with control characters is no password anyone could
// type; it is the start of a damaged or foreign file (plain text named .kvx, say), which opens
// as such. Stored hashes never hold control characters.
bool isPasswordTitle(const QByteArray& title);

}  // namespace kavrix
