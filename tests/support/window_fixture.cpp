#include "window_fixture.h"

#include <QDir>

#include "app/panes/appearance_pane.h"
#include "app/panes/merge_pane.h"
#include "app/panes/panes.h"
#include "categories/ui/category_pane.h"

namespace kavrix::test {

F1* listPane(const MDIForm1& w) {
    return child<F1>(&w, QStringLiteral("F1"));
}
F2* categoryPane(const MDIForm1& w) {
    return child<F2>(&w, QStringLiteral("F2"));
}
Orvanes* editorPane(const MDIForm1& w) {
    return child<Orvanes>(&w, QStringLiteral("Orvanes"));
}
F3* mergePane(const MDIForm1& w) {
    return child<F3>(&w, QStringLiteral("F3"));
}
F4* appearancePane(const MDIForm1& w) {
    return child<F4>(&w, QStringLiteral("F4"));
}

WindowFixture::WindowFixture(const QList<FixtureNote>& notes, qint16 count,
                             const QString& fileName) {
    open(writeFile(notes, count, fileName));
}

QString WindowFixture::writeFile(const QList<FixtureNote>& notes, qint16 count,
                                 const QString& fileName) {
    QDir().mkpath(env.library());
    const QString file = env.library() + fileName;
    if (count < 0)
        writeNoteFile(file, notes);
    else
        writeNoteFile(file, count, notes);
    return file;
}

void WindowFixture::open(const QString& file) {
    path = file;
    w.load(file);
}

}  // namespace kavrix::test
