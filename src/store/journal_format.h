#pragma once
// Little-endian integers and the checksum of the journal formats. Internal to the store.

#include <QtGlobal>
#include <cstring>

namespace kavrix::detail {

inline void putU32(char* p, quint32 v) {
    for (int i = 0; i < 4; ++i) p[i] = char((v >> (8 * i)) & 0xFF);
}
inline void putU64(char* p, quint64 v) {
    for (int i = 0; i < 8; ++i) p[i] = char((v >> (8 * i)) & 0xFF);
}
inline quint32 getU32(const char* p) {
    quint32 v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | quint32(uchar(p[i]));
    return v;
}
inline quint64 getU64(const char* p) {
    quint64 v = 0;
    for (int i = 7; i >= 0; --i) v = (v << 8) | quint64(uchar(p[i]));
    return v;
}

// A fast 64-bit checksum over a byte stream fed in pieces of any size. It guards against torn
// or missing writes, not against tampering.
class Checksum {
  public:
    void add(const char* p, qint64 n) {
        total_ += quint64(n);
        while (n > 0 && filled_ > 0) {
            pending_[filled_++] = *p++;
            --n;
            if (filled_ == 8) {
                mix(word(pending_));
                filled_ = 0;
            }
        }
        for (; n >= 8; p += 8, n -= 8) mix(word(p));
        while (n-- > 0) pending_[filled_++] = *p++;
    }
    quint64 value() const {
        Checksum c = *this;
        std::memset(c.pending_ + c.filled_, 0, size_t(8 - c.filled_));
        c.mix(word(c.pending_));
        c.mix(total_);
        return c.h_;
    }

  private:
    static quint64 word(const char* p) {
        quint64 w;
        std::memcpy(&w, p, 8);
        return w;
    }
    void mix(quint64 w) {
        h_ ^= w;
        h_ *= 0x9FB21C651E98DF25ULL;
        h_ ^= h_ >> 29;
    }
    quint64 h_ = 0x243F6A8885A308D3ULL;
    quint64 total_ = 0;
    char pending_[8] = {};
    int filled_ = 0;
};

}  // namespace kavrix::detail
