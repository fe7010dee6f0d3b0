/*
 * Builds a main window over a note file and its category.log for category tests, and offers
 * readers of what the window shows and of the raw file bytes, plus click helpers that send real
 * mouse events. The constructor writes the note file first, then makes the "Work Library" folder
 * and (unless told not to) a list holding "All Records" followed by the given categories, and
 * opens the file in the window only after both are on disk. The list, pane and byte readers all go
 * through the window `w` and the paths that the constructor sets.
 */
#include "category_fixture.h"

#include <QDir>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>

#include "app/panes/panes.h"
#include "categories/category_file.h"
#include "categories/ui/category_pane.h"
#include "test_files.h"
#include "window_lists.h"

namespace kavrix::test {

CategoryFixture::CategoryFixture(const QList<FixtureNote>& notes,
                                 const QList<QByteArray>& categories, bool writeList) {
    const QString file = writeFile(notes);  // "Work.kvx" in the library
    QDir().mkpath(env.library() + "Work Library");
    listPath = env.library() + "Work Library/category.log";
    if (writeList) {
        qint16 count = 0;
        // The same `count` variable goes to every append, so each call works from the list's
        // running size, starting at zero.
        appendCategory(listPath, AllRecordsName, count);
        for (const QByteArray& c : categories) appendCategory(listPath, c, count);
    }
    open(file);
}

QStringList CategoryFixture::fullList() const {
    return listed(w);
}
QStringList CategoryFixture::filteredList() const {
    return listedFiltered(w);
}

QStringList CategoryFixture::nodes(const QTreeWidget* tree) {
    QStringList out;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) out << tree->topLevelItem(i)->text(0);
    return out;
}

QStringList CategoryFixture::paneNodes() const {
    // The pane's tree is looked up by its object name; the lookup yields null if no child has that
    // name.
    return nodes(categoryPane(w)->findChild<QTreeWidget*>("TreeView3"));
}

QByteArray CategoryFixture::fileBytes() const {
    return kavrix::test::fileBytes(path);
}
QByteArray CategoryFixture::listBytes() const {
    return kavrix::test::fileBytes(listPath);
}

NoteRecord CategoryFixture::record(int n) const {
    return noteRecordAt(path, n);
}

// Only the first exact match is clicked; scrolling first brings it into view, and an invalid rect
// (a node that can't be shown) ends with false before any click is sent.
bool clickNode(QTreeWidget* tree, const QString& text, Qt::MouseButton button) {
    const QList<QTreeWidgetItem*> found = tree->findItems(text, Qt::MatchExactly);
    if (found.isEmpty()) return false;
    tree->scrollToItem(found.first());
    const QRect r = tree->visualItemRect(found.first());
    if (!r.isValid()) return false;
    QTest::mouseClick(tree->viewport(), button, {}, r.center());
    return true;
}

// Only top-level rows of the model's first column are searched, and the first row whose text
// matches is clicked in its centre.
bool clickRow(QTreeView* view, const QString& text) {
    const QAbstractItemModel* m = view->model();
    for (int i = 0; i < m->rowCount(); ++i) {
        const QModelIndex idx = m->index(i, 0);
        if (idx.data().toString() != text) continue;
        view->scrollTo(idx);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(idx).center());
        return true;
    }
    return false;
}

}  // namespace kavrix::test
