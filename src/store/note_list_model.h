#pragma once
// List models over NoteTable (the full list) and FilterTable (the filtered list). Titles are
// turned into text only when the view asks for them; a reload is one model reset.

#include <QAbstractListModel>

#include "note_table.h"

namespace kavrix {

class NoteListModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit NoteListModel(const NoteRows* table, QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // Shows `rows` entries of the table (the list may lag the table while a note is added).
    void reset(int rows);
    void clear() { reset(0); }

private:
    const NoteRows* table_;
    int rows_ = 0;
};

class FilterListModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit FilterListModel(const FilterRows* table, QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    void reset(int rows);
    void clear() { reset(0); }

private:
    const FilterRows* table_;
    int rows_ = 0;
};

}  // namespace kavrix
