/*
 * Reaches a MainWindow's panes and notice bar by object name and builds the WindowFixture, which
 * writes a note file into its TestEnv's library and loads the window on it. Pane lookups go
 * through child(), so a missing name fails the running test. Notices are read only from visible
 * boxes, ordered by their vertical position. The fixture's members are built in the order they are
 * declared, so env and prompt exist before the window is made.
 */
#include "window_fixture.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "app/panes/appearance_pane.h"
#include "app/panes/merge_pane.h"
#include "app/panes/panes.h"
#include "categories/ui/category_pane.h"

namespace kavrix::test {

NoteListPane* listPane(const MainWindow& w) {
    return child<NoteListPane>(&w, QStringLiteral("F1"));
}
CategoryPane* categoryPane(const MainWindow& w) {
    return child<CategoryPane>(&w, QStringLiteral("F2"));
}
NoteEditorPane* editorPane(const MainWindow& w) {
    return child<NoteEditorPane>(&w, QStringLiteral("Orvanes"));
}
MergePane* mergePane(const MainWindow& w) {
    return child<MergePane>(&w, QStringLiteral("F3"));
}
AppearancePane* appearancePane(const MainWindow& w) {
    return child<AppearancePane>(&w, QStringLiteral("F4"));
}

namespace {
// The boxes of the notices shown, top to bottom.
QList<QWidget*> noticeBoxes(const MainWindow& w) {
    QList<QWidget*> boxes;
    const QWidget* bar = w.findChild<QWidget*>(QStringLiteral("NoticeBar"));
    // A missing or hidden bar gives no notices, even when its boxes still hold text.
    if (!bar || bar->isHidden()) return boxes;
    for (QLabel* text : bar->findChildren<QLabel*>(QStringLiteral("NoticeText")))
        if (!text->parentWidget()->isHidden()) boxes << text->parentWidget();
    // Ordering by y gives top to bottom whatever order the boxes were created in.
    std::sort(boxes.begin(), boxes.end(), [](QWidget* a, QWidget* b) { return a->y() < b->y(); });
    return boxes;
}
}  // namespace

QStringList notices(const MainWindow& w) {
    QStringList out;
    for (QWidget* box : noticeBoxes(w))
        out << box->findChild<QLabel*>(QStringLiteral("NoticeText"))->text();
    return out;
}

QPushButton* noticeButton(const MainWindow& w, const QString& text) {
    for (QWidget* box : noticeBoxes(w)) {
        if (!box->findChild<QLabel*>(QStringLiteral("NoticeText"))->text().startsWith(text))
            continue;
        auto* button = box->findChild<QPushButton*>(QStringLiteral("NoticeAction"));
        // A button that is present but hidden counts as none.
        return button && !button->isHidden() ? button : nullptr;
    }
    return nullptr;
}

WindowFixture::WindowFixture(const QList<FixtureNote>& notes, qint16 count,
                             const QString& fileName) {
    // The file is written before open(), so it exists by the time load() reads it.
    open(writeFile(notes, count, fileName));
}

WindowFixture::WindowFixture(NoFileNamed) {
    // An empty path is what load() gets when no file is named on the command line.
    open(QString());
}

QString WindowFixture::writeFile(const QList<FixtureNote>& notes, qint16 count,
                                 const QString& fileName) {
    QDir().mkpath(env.library());
    // Plain concatenation, so the file lands inside the library only if library() ends with a
    // separator.
    const QString file = env.library() + fileName;
    // A negative count lets writeNoteFile take the count from the notes; any other value goes into
    // the header as given, even one that differs from notes.size().
    if (count < 0)
        writeNoteFile(file, notes);
    else
        writeNoteFile(file, count, notes);
    return file;
}

void WindowFixture::open(const QString& file) {
    // path is set before load(), so it names the file even when loading it fails.
    path = file;
    w.load(file);
}

bool WindowFixture::showActive() {
    w.show();
    w.activateWindow();
    QApplication::setActiveWindow(&w);
    // Waits, up to QTest's timeout, for activation and returns false if it never comes.
    return QTest::qWaitForWindowActive(&w);
}

}  // namespace kavrix::test
