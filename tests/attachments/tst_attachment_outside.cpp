// A note's attachment folder and its Links.log changed under the window (another machine's
// change brought by a file-sync engine): links added and deleted afterwards land on the list
// as it now is and lose nothing, and a reload shows what arrived.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <cstdio>

#include "app/document/note_attachments.h"
#include "app/window/main_window.h"
#include "attachment_fixture.h"
#include "attachments/ui/links_window.h"
#include "note_fixtures.h"
#include "test_files.h"
#include "window_lists.h"

using namespace kavrix;
using namespace kavrix::test;

namespace {
const QString Folder = QStringLiteral("19200534512");

QByteArrayList storedLinks(const QString& path) {
    QByteArrayList out;
    for (const LinkEntry& e : readLinkList(path)) out << QByteArray::number(e.Kind) + ":" + e.Text;
    return out;
}

// The other machine's list ("kind:text" each), put in place as a sync engine does: a new file
// renamed over the old one.
void theirLinks(const QString& path, const QByteArrayList& links) {
    const QString temp = path + ".syncthing.tmp";
    QFile::remove(temp);
    for (const QByteArray& l : links)
        QVERIFY(appendLink(temp, qint16(l.left(1).toInt()), l.mid(2)) > 0);
    if (links.isEmpty()) QVERIFY(writeFileBytes(temp, {}));
    QCOMPARE(::rename(QFile::encodeName(temp).constData(), QFile::encodeName(path).constData()), 0);
}

QTreeWidget* filesTree(const AttachmentFixture& f) {
    return editorPane(f.w)->findChild<QTreeWidget*>("TreeView1");
}
QTreeWidget* linksTree(const AttachmentFixture& f) {
    return editorPane(f.w)->findChild<QTreeWidget*>("TreeView2");
}
}  // namespace

class TestAttachmentOutside : public QObject {
    Q_OBJECT
  private slots:

    // The tree shows one link; the other machine added one meanwhile. A link attached here
    // goes after it: both are kept.
    void aLinkAddedAfterAnOutsideAddition_data() {
        QTest::addColumn<bool>("replaced");
        QTest::newRow("written into the list") << false;
        QTest::newRow("new file renamed over") << true;
    }
    void aLinkAddedAfterAnOutsideAddition() {
        QFETCH(bool, replaced);
        AttachmentFixture f({{"Alpha", "body", {}, Folder.toUtf8()}});
        const QString list =
            f.makeFolder(Folder, {{}, {{1, "one.example.com"}}}) + QStringLiteral("/Links.log");
        f.load();
        QCOMPARE(f.nodeTexts(linksTree(f)), QStringList{"one.example.com"});
        if (replaced)
            theirLinks(list, {"1:one.example.com", "2:theirs@example.com"});
        else
            QCOMPARE(appendLink(list, EmailLinkKind, "theirs@example.com"), 2);

        LinksWindow* links = f.w.linksWindow();
        child<QLineEdit>(links, "Text1")->setText("mine.example.com");
        QTest::mouseClick(child<QPushButton>(links, "Command1"), Qt::LeftButton);
        const QByteArrayList expected{"1:one.example.com", "2:theirs@example.com",
                                      "1:mine.example.com"};
        QCOMPARE(storedLinks(list), expected);
        QCOMPARE(f.nodeTexts(linksTree(f)),
                 (QStringList{"one.example.com", "theirs@example.com", "mine.example.com"}));
        QCOMPARE(f.w.panelText("Notes"),
                 QString("The link list %1 was changed outside Kavrix; it was reloaded and the "
                         "link added after its links.")
                     .arg(list));
        QVERIFY(f.prompt.messages.isEmpty());
        // The next link is bound to the list as written here: no second reload.
        f.w.setPanelText("Notes", QString());
        child<QLineEdit>(links, "Text1")->setText("next.example.com");
        QTest::mouseClick(child<QPushButton>(links, "Command1"), Qt::LeftButton);
        QCOMPARE(storedLinks(list), expected + QByteArrayList{"1:next.example.com"});
        QCOMPARE(f.w.panelText("Notes"), QString());
        links->hide();
    }

    // The user chose "two" (link 2 of the tree); meanwhile the list changed elsewhere. The
    // deletion removes "two" where the list now holds it, never the link now at number 2, and
    // nothing when "two" is gone.
    void deletingAfterAnOutsideChange_data() {
        QTest::addColumn<QByteArrayList>("theirs");
        QTest::addColumn<QByteArrayList>("expected");
        QTest::addColumn<bool>("gone");
        QTest::newRow("one deleted elsewhere")
            << QByteArrayList{"2:two@example.com", "1:three.example.com"}
            << QByteArrayList{"1:three.example.com"} << false;
        QTest::newRow("another link before it")
            << QByteArrayList{"1:zero.example.com", "1:one.example.com", "2:two@example.com",
                              "1:three.example.com"}
            << QByteArrayList{"1:zero.example.com", "1:one.example.com", "1:three.example.com"}
            << false;
        QTest::newRow("the same links, a new file")
            << QByteArrayList{"1:one.example.com", "2:two@example.com", "1:three.example.com"}
            << QByteArrayList{"1:one.example.com", "1:three.example.com"} << false;
        QTest::newRow("the chosen one deleted elsewhere")
            << QByteArrayList{"1:one.example.com", "1:three.example.com"}
            << QByteArrayList{"1:one.example.com", "1:three.example.com"} << true;
    }
    void deletingAfterAnOutsideChange() {
        QFETCH(QByteArrayList, theirs);
        QFETCH(QByteArrayList, expected);
        QFETCH(bool, gone);
        AttachmentFixture f({{"Alpha", "body", {}, Folder.toUtf8()}});
        const QString list =
            f.makeFolder(
                Folder,
                {{}, {{1, "one.example.com"}, {2, "two@example.com"}, {1, "three.example.com"}}}) +
            QStringLiteral("/Links.log");
        f.load();
        f.clickNode(linksTree(f), 1);
        QCOMPARE(f.w.attachments().SelectedLinkIndex(), qint16(2));
        theirLinks(list, theirs);

        f.press(editorPane(f.w)->findChild<QToolBar*>("asxToolbar3"), "delete");
        QCOMPARE(storedLinks(list), expected);
        QStringList shown;
        for (const QByteArray& l : expected) shown << QString::fromUtf8(l.mid(2));
        QCOMPARE(f.nodeTexts(linksTree(f)), shown);
        if (!gone) {
            QVERIFY(f.prompt.messages.isEmpty());
            return;
        }
        QCOMPARE(f.prompt.messages.size(), 1);
        QCOMPARE(f.prompt.lastText(),
                 QString("The link two@example.com is no longer in the link list %1: it was "
                         "changed outside Kavrix. Nothing was deleted; the links were reloaded.")
                     .arg(list));
        QCOMPARE(f.prompt.lastTitle(), QString("Error"));
        QCOMPARE(f.w.attachments().SelectedLinkIndex(), qint16(0));
    }

    // The note file changed outside before the window noticed: another note is at the shown
    // note's record now. No folder is made or recorded, the notes are read again, and the user
    // is told.
    void aFolderIsRecordedOnlyInTheShownNote() {
        AttachmentFixture f({{"Alpha", "body"}});
        f.load();
        writeNoteFile(f.path + ".syncthing.tmp", {{"Zeta", "theirs"}, {"Alpha", "body"}});
        QCOMPARE(::rename(QFile::encodeName(f.path + ".syncthing.tmp").constData(),
                          QFile::encodeName(f.path).constData()),
                 0);
        const QByteArray before = fileBytes(f.path);
        f.w.attachments().OpenLinksArea();
        QCOMPARE(fileBytes(f.path), before);
        QVERIFY(f.folders().isEmpty());
        QCOMPARE(f.prompt.messages.size(), 1);
        QCOMPARE(f.prompt.lastText(),
                 QString("The file Work.kvx was changed outside Kavrix, so nothing was changed. "
                         "The list was reloaded; please try again."));
        QCOMPARE(listed(f.w), QStringList({"Alpha", "Zeta"}));
    }

    // What arrived in the shown note's folder is shown after a reload: files, a link list, a
    // recorded folder that was missing until now.
    void reloadShowsWhatArrived() {
        AttachmentFixture f({{"Alpha", "body", {}, Folder.toUtf8()}});
        f.load();
        QVERIFY(filesTree(f)->isHidden());
        QVERIFY(linksTree(f)->isHidden());

        const QString dir = f.makeFolder(Folder, {{{"a.txt", "a"}, {"b.txt", "b"}}});
        f.w.attachments().reloadFromOutside();
        QCOMPARE(f.nodeTexts(filesTree(f)), (QStringList{"a.txt", "b.txt"}));
        QVERIFY(!filesTree(f)->isHidden());
        QVERIFY(linksTree(f)->isHidden());
        QVERIFY(!f.available("docs"));
        QVERIFY(f.available("links"));

        theirLinks(dir + "/Links.log", {"1:theirs.example.com"});
        QVERIFY(QFile::remove(dir + "/a.txt"));
        f.w.attachments().reloadFromOutside();
        QCOMPARE(f.nodeTexts(filesTree(f)), QStringList{"b.txt"});
        QCOMPARE(f.nodeTexts(linksTree(f)), QStringList{"theirs.example.com"});
        QVERIFY(!linksTree(f)->isHidden());
        QVERIFY(!f.available("links"));
    }

    // A reload that finds the folder and the list as the trees show them (the window's own
    // write seen by the watcher) leaves the trees and the user's choice alone; after a real
    // change nothing stays chosen, so no old choice acts on a link that moved.
    void reloadOfAnUnchangedFolderChangesNothing() {
        AttachmentFixture f({{"Alpha", "body", {}, Folder.toUtf8()}});
        const QString dir = f.makeFolder(
            Folder, {{{"a.txt", "a"}}, {{1, "one.example.com"}, {1, "two.example.com"}}});
        f.load();
        f.clickNode(linksTree(f), 1);
        QSignalSpy rebuilt(&f.w.attachments(), &NoteAttachments::treesRebuilt);
        f.w.attachments().reloadFromOutside();
        QCOMPARE(rebuilt.count(), 0);
        QCOMPARE(f.w.attachments().SelectedLinkIndex(), qint16(2));

        theirLinks(dir + "/Links.log", {"1:two.example.com", "1:one.example.com"});
        f.w.attachments().reloadFromOutside();
        QCOMPARE(rebuilt.count(), 1);
        QCOMPARE(f.w.attachments().SelectedLinkIndex(), qint16(0));
        f.press(editorPane(f.w)->findChild<QToolBar*>("asxToolbar3"), "delete");
        QCOMPARE(storedLinks(dir + "/Links.log"),
                 (QByteArrayList{"1:two.example.com", "1:one.example.com"}));
    }
};

QTEST_MAIN(TestAttachmentOutside)
#include "tst_attachment_outside.moc"
