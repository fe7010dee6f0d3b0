#pragma once
// A main window on a note file with a category list, for the tests of the category pane and
// the category manager, with helpers that act through the real controls.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include "store/note_record.h"
#include "window_fixture.h"

class QTreeWidget;
class QTreeView;

namespace kavrix::test {

// The shared window fixture; `path` is the note file.
struct CategoryFixture : WindowFixture {
    QString listPath;  // the note file's category.log

    // Writes the notes and a list of "All Records" followed by `categories`, then opens the
    // file. With `writeList` false the note folder is made but no list is written.
    CategoryFixture(const QList<FixtureNote>& notes, const QList<QByteArray>& categories,
                    bool writeList = true);

    // The titles Combo1 / List1 list, the texts of a tree's nodes.
    QStringList fullList() const;
    QStringList filteredList() const;
    static QStringList nodes(const QTreeWidget* tree);
    QStringList paneNodes() const;

    QByteArray fileBytes() const;
    QByteArray listBytes() const;
    NoteRecord record(int n) const;
    QByteArray categoryOf(int n) const { return record(n).Category; }
};

// Clicks the first node with this text (false when there is none).
bool clickNode(QTreeWidget* tree, const QString& text, Qt::MouseButton button = Qt::LeftButton);
// Clicks the row of a list view whose first column shows `text`.
bool clickRow(QTreeView* view, const QString& text);

}  // namespace kavrix::test
