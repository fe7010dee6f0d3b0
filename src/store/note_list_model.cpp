/*
 * Shows the rows of a note table or a filter table to Qt views as flat lists of titles. Each model
 * keeps only a row count and a pointer to its table, so the table must outlive the model. Titles
 * are decoded from UTF-8 only when asked for.
 */
#include "note_list_model.h"

namespace kavrix {

NoteListModel::NoteListModel(const NoteRows* table, QObject* parent)
    : QAbstractListModel(parent), table_(table) {}

int NoteListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

QVariant NoteListModel::data(const QModelIndex& index, int role) const {
    // View row 0 is table row 1. Rows past the shown count, or missing from the table, give an
    // empty value.
    if (!index.isValid() || index.row() >= rows_ || !table_->hasRow(index.row() + 1)) return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return QString::fromUtf8(table_->row(index.row() + 1).Title);
    return {};
}

void NoteListModel::reset(int rows) {
    beginResetModel();
    // The count is clamped to 0 through the table's count: reset(50) on a 30-row table shows 30,
    // and reset(-1) shows 0.
    rows_ = qMax(0, qMin(rows, table_->count()));
    endResetModel();
}

FilterListModel::FilterListModel(const FilterRows* table, QObject* parent)
    : QAbstractListModel(parent), table_(table) {}

int FilterListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

QVariant FilterListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rows_ || !table_->hasRow(index.row() + 1)) return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return QString::fromUtf8(table_->row(index.row() + 1).Title);
    return {};
}

void FilterListModel::reset(int rows) {
    beginResetModel();
    rows_ = qMax(0, qMin(rows, table_->count()));
    endResetModel();
}

}  // namespace kavrix
