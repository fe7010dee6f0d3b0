/*
 * Turns a stored link text into a QUrl only when it is an http, https, ftp or mailto address;
 * every other text gives an empty, invalid URL. schemeOf tells a real scheme from a host with a
 * port, webLinkUrl checks the scheme before and after parsing, and emailLinkUrl drops any
 * "mailto:" prefix and query before building the address.
 */
#include "link_urls.h"

#include <QRegularExpression>

namespace kavrix {

namespace {

// The scheme a text starts with, or an empty text when what stands before the first ":" is a
// host (it has a dot, or a port number follows).
QString schemeOf(const QString& text) {
    // Capture 2 is the single character after the colon, looked at only to spot a port number.
    static const QRegularExpression re(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]*):(.?)"));
    const auto m = re.match(text);
    if (!m.hasMatch()) return {};
    const QString scheme = m.captured(1);
    const QString after = m.captured(2);
    const bool slashes = text.mid(m.capturedLength(1) + 1, 2) == QLatin1String("//");
    if (!slashes && (scheme.contains(QLatin1Char('.')) || (!after.isEmpty() && after[0].isDigit())))
        return {};
    return scheme.toLower();
}

}  // namespace

QUrl webLinkUrl(const QString& textIn) {
    const QString text = textIn.trimmed();
    if (text.isEmpty()) return {};
    const QString scheme = schemeOf(text);
    QUrl url;
    if (scheme.isEmpty())
        url = QUrl(QStringLiteral("http://") + text, QUrl::TolerantMode);
    else if (scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
             scheme == QLatin1String("ftp"))
        url = QUrl(text, QUrl::TolerantMode);
    else
        return {};
    const QString s = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() ||
        (s != QLatin1String("http") && s != QLatin1String("https") && s != QLatin1String("ftp")))
        return {};
    return url;
}

QUrl emailLinkUrl(const QString& textIn) {
    QString address = textIn.trimmed();
    // 7 is the length of "mailto:"; the match ignores case.
    if (address.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive)) address = address.mid(7);
    const qsizetype q = address.indexOf(QLatin1Char('?'));
    if (q >= 0) address.truncate(q);
    address = address.trimmed();
    if (address.isEmpty()) return {};
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(address, QUrl::TolerantMode);
    if (!url.isValid() || url.scheme() != QLatin1String("mailto")) return {};
    return url;
}

}  // namespace kavrix
