#pragma once
// A main window on a note file (with its category list) in the library of a temporary home,
// for the tests of the exchange commands, with helpers that act through the real controls.

#include <QList>
#include <QString>
#include <QStringList>

#include "window_fixture.h"

class QListView;

namespace kavrix::test {

struct ExchangeFixture : WindowFixture {
    // Writes `notes` (header count `count`, or the notes' own when -1) into the library as
    // `fileName`, with a category list of "All Records" and `categories`, and opens it.
    explicit ExchangeFixture(const QList<FixtureNote>& notes, const QStringList& categories = {},
                             const QString& fileName = QStringLiteral("Work.kvx"),
                             qint16 count = -1);

    // The per-user folder tab-delimited imports make their files in.
    QString userFiles() const { return env.dataHome() + QStringLiteral("/kavrix/UserFiles/"); }
    // A file in the temporary home with these bytes; its path.
    QString writeText(const QString& name, const QByteArray& bytes) const;
    // Types into the editor's title box, as the user does.
    void typeTitle(const QString& text);
};

// File > Import > Import Tab Delimited File, the name typed into LibraryNameDialog and OK pressed.
void importAs(MainWindow& w, const QString& name);
// Clicks the row of a list view that shows `text`; false when there is none.
bool clickListRow(QListView* view, const QString& text);
// Clicks a widget with the left button in its middle.
void clickWidget(QWidget* w);

}  // namespace kavrix::test
