#pragma once
// The notice bar: a band inside the main window, below its toolbar, for what the program has to
// tell on its own (the file changed outside, a conflict copy beside it, an unfinished change set
// aside). Unlike a message box it never takes the keyboard: nothing in it takes the focus, so
// whoever is typing goes on typing. Each notice has a key; a notice told again under the same
// key replaces the one shown, and may offer one action as a button.

#include <QHash>
#include <QString>
#include <QToolBar>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace kavrix {

class NoticeBar : public QToolBar {
    Q_OBJECT
  public:
    explicit NoticeBar(QWidget* parent = nullptr);

    // Shows `text` under `key`, with a button `action` (none when empty); the bar shows.
    void tell(const QString& key, const QString& text, const QString& action = QString());
    // Takes the notice of `key` away; the bar hides once it shows none.
    void withdraw(const QString& key);
    bool holds(const QString& key) const { return rows_.contains(key); }
    // The notice shown under `key` (empty when none).
    QString textOf(const QString& key) const;

  signals:
    // The button of the notice under `key` was clicked (the notice is taken away first).
    void actionRequested(const QString& key);

  private:
    struct Row {
        QWidget* box;
        QLabel* text;
        QPushButton* action;
    };
    Row makeRow(const QString& key);
    QWidget* rowsBox_;
    QVBoxLayout* rowsLayout_;
    QHash<QString, Row> rows_;
};

}  // namespace kavrix
