/*
 * Builds a main window on a note file written into the temporary home's library, with helpers that
 * act through the real widgets. The constructor writes the file, creates its note folder with a
 * category log that opens with All Records, then sizes the window and loads the file. The env, w
 * and path it uses come from WindowFixture.
 */
#include "exchange_fixture.h"

#include <QDir>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

#include "app/dialogs/libname_dialog.h"
#include "app/window/main_window.h"
#include "categories/category_file.h"
#include "store/note_folder.h"
#include "test_files.h"

namespace kavrix::test {

ExchangeFixture::ExchangeFixture(const QList<FixtureNote>& notes, const QStringList& categories,
                                 const QString& fileName, qint16 count) {
    path = writeFile(notes, count, fileName);
    const QString folder = env.library() + noteFolderNameFor(fileName);
    QDir().mkpath(folder);
    // The same n goes to every appendCategory call, so All Records is written first and the given
    // categories follow in their order.
    qint16 n = 0;
    appendCategory(folder + QStringLiteral("/category.log"), QByteArray(AllRecordsName), n);
    for (const QString& c : categories)
        appendCategory(folder + QStringLiteral("/category.log"), c.toUtf8(), n);
    w.resize(900, 650);
    w.load(path);
}

QString ExchangeFixture::writeText(const QString& name, const QByteArray& bytes) const {
    const QString p = env.path(name);
    writeFileBytes(p, bytes);
    return p;
}

void ExchangeFixture::typeTitle(const QString& text) {
    auto* title = editorPane(w)->findChild<QLineEdit*>(QStringLiteral("Text1"));
    title->setFocus();
    // Moving the cursor to the end without selecting makes the typed keys add to the existing
    // title instead of replacing it.
    title->end(false);
    QTest::keyClicks(title, text);
}

// Returns false when the view has no model, no row shows the text, or the matching row has no
// valid rectangle. Only the first matching row is clicked, after it is scrolled into view.
bool clickListRow(QListView* view, const QString& text) {
    const QAbstractItemModel* m = view->model();
    for (int i = 0; m && i < m->rowCount(); ++i) {
        const QModelIndex index = m->index(i, 0);
        if (index.data().toString() != text) continue;
        view->scrollTo(index);
        const QRect r = view->visualRect(index);
        if (!r.isValid()) return false;
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
        return true;
    }
    return false;
}

void clickWidget(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

void importAs(MainWindow& w, const QString& name) {
    w.menuAction("MnuFileImportTab")->trigger();
    LibraryNameDialog* dlg = w.findChild<LibraryNameDialog*>();
    QVERIFY(dlg);
    child<QLineEdit>(dlg, "Text1")->setText(name);
    child<QPushButton>(dlg, "OKButton")->click();
}

}  // namespace kavrix::test
