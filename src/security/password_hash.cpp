/*
 * Makes and checks the stored form of a password: a tagged, salted Argon2id text, or, for titles
 * not in that form, the plain password itself. hashPassword and passwordMatches both go through
 * derive(), so the fixed parameters below must stay the same for both, or earlier hashes stop
 * matching.
 */
#include "password_hash.h"

#include <sodium.h>

namespace kavrix {

namespace {

constexpr char Tag[] = "$A2$";
constexpr int TagLength = 4;
constexpr int SaltBytes = crypto_pwhash_SALTBYTES;  // 16
constexpr int HashBytes = 24;
constexpr int SaltText = 22;  // base64 of 16 bytes without padding
constexpr int HashText = 32;  // base64 of 24 bytes
// 4 + 22 + 32 = 58: sixteen salt bytes are five 3-byte groups plus one byte, 20 + 2 characters; 24
// hash bytes are eight groups, 32 characters with no padding.
constexpr int StoredLength = TagLength + SaltText + HashText;
constexpr unsigned long long OpsLimit = 2;
constexpr size_t MemLimit = 19u * 1024u * 1024u;

static_assert(SaltBytes == 16, "the stored form holds a 16-byte salt");
static_assert(StoredLength <= 60, "the stored form fits the header's title field");

constexpr auto Base64Options = QByteArray::Base64Encoding | QByteArray::OmitTrailingEquals;

bool ready() {
    // sodium_init runs once, on first use; it counts an already initialized library as success, so
    // only a negative result fails, and that result holds for the rest of the run.
    static const bool ok = sodium_init() >= 0;
    return ok;
}

// `out` must hold HashBytes bytes and `salt` SaltBytes bytes.
bool derive(const QByteArray& password, const QByteArray& salt, unsigned char* out) {
    return ready() && crypto_pwhash(out, HashBytes, password.constData(),
                                    static_cast<unsigned long long>(password.size()),
                                    reinterpret_cast<const unsigned char*>(salt.constData()),
                                    OpsLimit, MemLimit, crypto_pwhash_ALG_ARGON2ID13) == 0;
}

bool isBase64Text(const QByteArray& t) {
    for (char c : t) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                        (c >= '0' && c <= '9') || c == '+' || c == '/';
        if (!ok) return false;
    }
    return true;
}

}  // namespace

QByteArray hashPassword(const QByteArray& password) {
    if (!ready()) return {};
    QByteArray salt(SaltBytes, '\0');
    randombytes_buf(salt.data(), SaltBytes);
    unsigned char hash[HashBytes];
    if (!derive(password, salt, hash)) return {};
    QByteArray stored(Tag);
    stored += salt.toBase64(Base64Options);
    stored += QByteArray(reinterpret_cast<const char*>(hash), HashBytes).toBase64(Base64Options);
    sodium_memzero(hash, sizeof hash);
    return stored.size() == StoredLength ? stored : QByteArray();
}

bool isHashedPassword(const QByteArray& stored) {
    return stored.size() == StoredLength && stored.startsWith(Tag) &&
           isBase64Text(stored.mid(TagLength));
}

bool passwordMatches(const QByteArray& stored, const QByteArray& entry) {
    // A plain title needs an equal length first; sodium_memcmp then compares every byte, and an
    // empty stored text matches only an empty entry.
    if (!isHashedPassword(stored)) {
        // A plain password from a file made elsewhere.
        return stored.size() == entry.size() &&
               (stored.isEmpty() || sodium_memcmp(stored.constData(), entry.constData(),
                                                  static_cast<size_t>(stored.size())) == 0);
    }
    const QByteArray salt = QByteArray::fromBase64(stored.mid(TagLength, SaltText), Base64Options);
    const QByteArray want = QByteArray::fromBase64(stored.mid(TagLength + SaltText), Base64Options);
    // derive() and the compare below read exactly SaltBytes and HashBytes bytes.
    if (salt.size() != SaltBytes || want.size() != HashBytes) return false;
    unsigned char hash[HashBytes];
    if (!derive(entry, salt, hash)) return false;
    const bool same = sodium_memcmp(hash, want.constData(), HashBytes) == 0;
    sodium_memzero(hash, sizeof hash);
    return same;
}

bool isPasswordTitle(const QByteArray& title) {
    bool blank = true;
    for (char c : title) {
        const auto b = static_cast<unsigned char>(c);
        // Control bytes and DEL reject the title; bytes from 0x80 up pass, so UTF-8 titles count.
        // An empty or all-blank title is no password.
        if (b < 0x20 || b == 0x7F) return false;
        if (b != ' ') blank = false;
    }
    return !blank;
}

}  // namespace kavrix
