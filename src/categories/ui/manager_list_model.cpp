/*
 * Holds a copy of the note rows as ManagerRow entries and serves them as three read-only columns.
 * fill replaces every entry in one model reset. entry looks up a row by the 1-based number that
 * the Index column shows.
 */
#include "manager_list_model.h"

namespace kavrix {

ManagerListModel::ManagerListModel(QObject* parent) : QAbstractTableModel(parent) {}

int ManagerListModel::rowCount(const QModelIndex& parent) const {
    // The model is a flat table: a valid parent has no children.
    return parent.isValid() ? 0 : int(rows_.size());
}

int ManagerListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 3;
}

QVariant ManagerListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(rows_.size())) return {};
    // Tool tips return the same text as the display, so a cut-off cell shows in full on hover.
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return {};
    const ManagerRow& r = rows_[size_t(index.row())];
    switch (index.column()) {
        case Subject:
            return QString::fromUtf8(r.Title);
        case Category:
            return QString::fromUtf8(r.Category);
        case Index:
            // Index is the row's position plus one, not the note's record number.
            return QString::number(index.row() + 1);
        default:
            return {};
    }
}

QVariant ManagerListModel::headerData(int section, Qt::Orientation o, int role) const {
    if (o != Qt::Horizontal || role != Qt::DisplayRole) return {};
    switch (section) {
        case Subject:
            return tr("Subject");
        case Category:
            return tr("Category");
        case Index:
            return tr("Index");
        default:
            return {};
    }
}

void ManagerListModel::fill(const NoteRows& table) {
    beginResetModel();
    rows_.clear();
    rows_.reserve(size_t(table.count()));
    for (const NoteRow& r : table.rows) rows_.push_back({r.Record, r.Title, r.Category});
    endResetModel();
}

const ManagerRow* ManagerListModel::entry(int i) const {
    // entry(1) is rows_[0]. entry(0) or entry(count()+1) gives nullptr.
    return i >= 1 && i <= int(rows_.size()) ? &rows_[size_t(i - 1)] : nullptr;
}

}  // namespace kavrix
