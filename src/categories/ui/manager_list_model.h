#pragma once
// The notes as the category manager lists them (ListView1): subject, category and the row's
// number in NoteTable ("Index"). A snapshot of the table, taken when the manager is filled.

#include <QAbstractTableModel>
#include <vector>

#include "store/note_table.h"

namespace kavrix {

// One entry of ManagerRows: the record number and title of a NoteTable row, and the category
// the list shows for it.
struct ManagerRow {
    qint16 Record = 0;
    QByteArray Title;
    QByteArray Category;
};

class ManagerListModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    enum Column { Subject = 0, Category = 1, Index = 2 };
    explicit ManagerListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;

    // Takes rows 1..count of the table (one model reset).
    void fill(const NoteRows& table);
    // Entry i (from 1, the "Index" column); nullptr when out of range.
    const ManagerRow* entry(int i) const;
    int count() const { return int(rows_.size()); }

  private:
    std::vector<ManagerRow> rows_;
};

}  // namespace kavrix
