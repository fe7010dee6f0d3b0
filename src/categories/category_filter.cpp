#include "category_filter.h"

#include "store/codec.h"

namespace kavrix {

bool categoryMatches(const QByteArray& category, const QString& key) {
    const QByteArray cat = trimBlanks(category);
    if (key.isEmpty()) return true;
    if (cat.isEmpty()) return false;
    return QString::fromUtf8(cat).contains(key, Qt::CaseInsensitive);
}

FilterRows filterByCategory(const NoteRows& table, const QString& key) {
    FilterRows out;
    for (int r = 1; r <= table.count(); ++r) {
        const NoteRow& row = table.row(r);
        if (categoryMatches(row.Category, key)) out.rows.push_back({r, row.Title});
    }
    return out;
}

}  // namespace kavrix
