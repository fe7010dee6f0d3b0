#pragma once
// A list of note titles over a table the note document owns (the full list over NoteTable,
// the filtered list over FilterTable). Titles become text only when the view asks for them;
// a reload is one model reset.

#include <QAbstractListModel>
#include <functional>

namespace kavrix {

class TitleListModel : public QAbstractListModel {
    Q_OBJECT
  public:
    // `rowCount` and `title` read the table (rows from 1); the list shows at most `rows` entries.
    TitleListModel(std::function<int()> tableRows, std::function<QByteArray(int row)> title,
                   QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // Shows `rows` entries of the table (the list may lag the table while a note is added).
    void reset(int rows);

  private:
    std::function<int()> tableRows_;
    std::function<QByteArray(int)> title_;
    int rows_ = 0;
};

}  // namespace kavrix
