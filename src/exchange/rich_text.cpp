#include "rich_text.h"

#include <QString>
#include <vector>

#include "delimited_text.h"

namespace kavrix {

bool isRichText(const QByteArray& bytes) {
    // The UTF-8 byte-order mark is skipped first, then blanks: "\xEF\xBB\xBF  {\rtf1" reaches
    // index 5 and matches. Empty or short input gives a short mid() and false.
    qsizetype i = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (i < bytes.size() &&
           (bytes[i] == ' ' || bytes[i] == '\t' || bytes[i] == '\r' || bytes[i] == '\n'))
        ++i;
    return bytes.mid(i, 5) == "{\\rtf";
}

namespace {

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The -1 result lets the \'hh branch tell a whole byte, half a byte and no byte apart.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Groups whose content is never shown.
bool isHiddenDestination(const QByteArray& word) {
    // Meeting one of these words hides the rest of the current group, and the groups nested in it,
    // until the group's closing brace restores the outer state.
    static const char* const hidden[] = {"fonttbl",
                                         "colortbl",
                                         "stylesheet",
                                         "info",
                                         "pict",
                                         "header",
                                         "headerl",
                                         "headerr",
                                         "headerf",
                                         "footer",
                                         "footerl",
                                         "footerr",
                                         "footerf",
                                         "object",
                                         "fldinst",
                                         "listtable",
                                         "listoverridetable",
                                         "rsidtbl",
                                         "generator",
                                         "xmlnstbl",
                                         "themedata",
                                         "colorschememapping",
                                         "datastore",
                                         "latentstyles",
                                         "filetbl",
                                         "revtbl",
                                         "pgdsctbl",
                                         "bkmkstart",
                                         "bkmkend",
                                         "footnote",
                                         "annotation",
                                         "atnid",
                                         "atnauthor",
                                         "nonshppict",
                                         "shppict",
                                         "mmathPr",
                                         "pnseclvl",
                                         "pntext",
                                         "pntxtb",
                                         "pntxta"};
    for (const char* h : hidden)
        if (word == h) return true;
    return false;
}

// Copied onto the stack at each '{' and restored at the matching '}', so both fields last only as
// long as a group.
struct GroupState {
    bool hidden = false;
    int skipPerUnicode = 1;  // \ucN: fallback characters after each \uN
};

}  // namespace

QByteArray plainTextOfRichText(const QByteArray& rtf) {
    QString out;
    std::vector<GroupState> stack;
    GroupState cur;
    int fallbackLeft = 0;  // fallback characters of the last \uN still to be passed over
    const qsizetype n = rtf.size();
    auto put = [&](char16_t c) {
        if (cur.hidden) return;
        if (fallbackLeft > 0) {
            --fallbackLeft;
            return;
        }
        out += QChar(c);
    };
    // Line ends bypass the fallback count: they neither use it up nor are swallowed by it.
    auto putText = [&](const char* text) {
        if (!cur.hidden) out += QLatin1String(text);
    };
    for (qsizetype i = 0; i < n;) {
        const char c = rtf[i];
        if (c == '{') {
            // Deeply nested input is flattened rather than followed without end.
            if (stack.size() < 10000) stack.push_back(cur);
            fallbackLeft = 0;
            ++i;
        } else if (c == '}') {
            if (!stack.empty()) {
                cur = stack.back();
                stack.pop_back();
            }
            fallbackLeft = 0;
            ++i;
        } else if (c == '\r' || c == '\n') {
            ++i;  // line breaks in the source are not text
        } else if (c != '\\') {
            put(windows1252Char(static_cast<unsigned char>(c)));
            ++i;
        } else if (i + 1 >= n) {
            ++i;
        } else if (isLetter(rtf[i + 1])) {
            qsizetype j = i + 1;
            while (j < n && isLetter(rtf[j]) && j - i <= 32) ++j;
            const QByteArray word = rtf.mid(i + 1, j - i - 1);
            bool hasParam = false;
            long long param = 0;
            bool negative = false;
            // A '-' counts as a sign only when a digit follows it.
            if (j < n && rtf[j] == '-' && j + 1 < n && isDigit(rtf[j + 1])) {
                negative = true;
                ++j;
            }
            while (j < n && isDigit(rtf[j])) {
                // Only the first nine digits add to the value; later ones are still consumed, so
                // the parameter cannot overflow.
                if (param < 100000000) param = param * 10 + (rtf[j] - '0');
                hasParam = true;
                ++j;
            }
            if (negative) param = -param;
            if (j < n && rtf[j] == ' ') ++j;  // the delimiter belongs to the word
            i = j;
            if (word == "par" || word == "line" || word == "sect" || word == "page") {
                putText("\r\n");
            } else if (word == "tab" || word == "cell") {
                put(u'\t');
            } else if (word == "row") {
                putText("\r\n");
            } else if (word == "u" && hasParam) {
                const auto unit = char16_t(param < 0 ? param + 65536 : param);
                fallbackLeft = 0;
                put(unit);
                fallbackLeft = cur.skipPerUnicode;
            } else if (word == "uc" && hasParam) {
                // Clamped to 0..16; the count lasts until the enclosing group closes.
                cur.skipPerUnicode = int(qBound(0LL, param, 16LL));
            } else if (word == "emdash") {
                put(u'\u2014');
            } else if (word == "endash") {
                put(u'\u2013');
            } else if (word == "bullet") {
                put(u'\u2022');
            } else if (word == "lquote") {
                put(u'\u2018');
            } else if (word == "rquote") {
                put(u'\u2019');
            } else if (word == "ldblquote") {
                put(u'\u201C');
            } else if (word == "rdblquote") {
                put(u'\u201D');
            } else if (isHiddenDestination(word)) {
                cur.hidden = true;
            }
        } else {
            const char s = rtf[i + 1];
            i += 2;
            // \'hh is one Windows-1252 byte: "\'e9" gives 14*16+9 = 233. If only the first digit
            // is valid, that digit is skipped; if neither is, scanning resumes right after \'.
            if (s == '\'') {
                const int hi = i < n ? hexValue(rtf[i]) : -1;
                const int lo = i + 1 < n ? hexValue(rtf[i + 1]) : -1;
                if (hi >= 0 && lo >= 0) {
                    put(windows1252Char(static_cast<unsigned char>(hi * 16 + lo)));
                    i += 2;
                } else if (hi >= 0) {
                    ++i;  // half a byte: nothing
                }
            } else if (s == '\\' || s == '{' || s == '}') {
                put(char16_t(s));
            } else if (s == '*') {
                // \* marks an ignorable destination; every such group is hidden, whatever word
                // follows.
                cur.hidden = true;
            } else if (s == '~') {
                put(u'\u00A0');
            } else if (s == '_') {
                put(u'-');
            } else if (s == '\r' || s == '\n') {
                putText("\r\n");
            }
        }
    }
    return out.toUtf8();
}

QByteArray importFileText(const QByteArray& fileBytes) {
    return isRichText(fileBytes) ? plainTextOfRichText(fileBytes) : fileBytes;
}

}  // namespace kavrix
