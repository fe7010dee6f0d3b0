/*
 * Matches notes' categories against a filter text and finds note categories that the category list
 * does not cover. Both tests trim blanks and match case-insensitive substrings, so a note whose
 * category contains a listed name counts as listed. "All Records" and empty list entries are never
 * keys.
 */
#include "category_filter.h"

#include <QSet>
#include <algorithm>

#include "categories/category_file.h"
#include "store/codec.h"

namespace kavrix {

bool categoryMatches(const QByteArray& category, const QString& key) {
    const QByteArray cat = trimBlanks(category);
    // An empty key matches every note, even one with no category; a non-empty key never matches an
    // empty category.
    if (key.isEmpty()) return true;
    if (cat.isEmpty()) return false;
    return QString::fromUtf8(cat).contains(key, Qt::CaseInsensitive);
}

FilterRows filterByCategory(const NoteRows& table, const QString& key) {
    FilterRows out;
    // Rows are numbered from 1, as table.row takes them; each kept row records its number and
    // title.
    for (int r = 1; r <= table.count(); ++r) {
        const NoteRow& row = table.row(r);
        if (categoryMatches(row.Category, key)) out.rows.push_back({r, row.Title});
    }
    return out;
}

QStringList categoriesMissingFrom(const QStringList& listNames, const NoteRows& table) {
    QStringList keys;
    QSet<QString> exact;  // the keys case-folded: most notes carry a list entry as it is
    for (const QString& n : listNames) {
        const QString k = n.trimmed();
        if (k.isEmpty() || k == QLatin1String(AllRecordsName)) continue;
        keys << k;
        exact.insert(k.toCaseFolded());
    }
    // Each distinct category is tested once, however many notes carry it.
    QSet<QByteArray> seen;
    QSet<QString> folded;
    QStringList missing;
    for (const NoteRow& row : table.rows) {
        const QByteArray cat = trimBlanks(row.Category);
        if (cat.isEmpty() || seen.contains(cat)) continue;
        seen.insert(cat);
        const QString text = QString::fromUtf8(cat);
        const QString key = text.toCaseFolded();
        // A category equal to a listed name in folded case, or a case variant of one already
        // reported, skips the substring scan.
        if (exact.contains(key) || folded.contains(key)) continue;
        const bool listed = std::any_of(keys.cbegin(), keys.cend(), [&text](const QString& k) {
            return text.contains(k, Qt::CaseInsensitive);
        });
        if (listed) continue;
        // Only the first spelling met among case variants is reported.
        folded.insert(key);
        missing << text;
    }
    // Case-insensitive order, with case-sensitive order breaking ties, so names that differ only
    // in case always sort the same way.
    std::sort(missing.begin(), missing.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    return missing;
}

}  // namespace kavrix
