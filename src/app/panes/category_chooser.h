#pragma once
// The category chooser beside the editor's title: shows the shown note's category and tells
// when the user picks another one. It lists the open file's categories; a category the note
// carries that the list does not hold (empty, or gone from the list) is listed first, as it is,
// so the chooser always shows what the note has.

#include <QComboBox>
#include <QStringList>

namespace kavrix {

class CategoryChooser : public QComboBox {
    Q_OBJECT
  public:
    explicit CategoryChooser(QWidget* parent = nullptr);

    // The categories offered, in the order of the list ("All Records" is left out: it lists
    // every note and is no category).
    void setChoices(const QStringList& names);
    // Shows `category` as the note's (nothing is reported).
    void showCategory(const QString& category);
    QString shownCategory() const { return shown_; }

  signals:
    // The user picked `category`, other than the one shown.
    void chosen(const QString& category);

  private:
    void fill();
    void showTip();
    QStringList choices_;
    QString shown_;
};

}  // namespace kavrix
