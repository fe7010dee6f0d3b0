/*
 * Serves note titles to a list view, calling the table's row count and title callbacks each time
 * the view asks; rows_ caps the shown count and changes only in reset, between the model's reset
 * signals.
 */
#include "title_list_model.h"

namespace kavrix {

TitleListModel::TitleListModel(std::function<int()> tableRows,
                               std::function<QByteArray(int row)> title, QObject* parent)
    : QAbstractListModel(parent), tableRows_(std::move(tableRows)), title_(std::move(title)) {}

int TitleListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

QVariant TitleListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rows_ || index.row() >= tableRows_()) return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return QString::fromUtf8(title_(index.row() + 1));
    return {};
}

void TitleListModel::reset(int rows) {
    beginResetModel();
    rows_ = qMax(0, qMin(rows, tableRows_()));
    endResetModel();
}

}  // namespace kavrix
