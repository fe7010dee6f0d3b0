// The index as the editor shows it: which trees a note's folder gives, their nodes, keys and
// pictures, the main toolbar's "docs" and "links", the folder made by the area commands (one
// per note, even within one second), and folders recorded missing or with hostile names.

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTest>

#include "app/commands/attachment_commands.h"
#include "app/document/category_commands.h"
#include "app/document/note_attachments.h"
#include "app/document/note_document.h"
#include "app/window/main_window.h"
#include "attachment_fixture.h"
#include "store/note_file_lock.h"
#include "test_files.h"

using namespace kavrix;
using namespace kavrix::test;

using LinkList = QList<QPair<qint16, QByteArray>>;
// The alias lets the macro take the pair type, whose comma would otherwise split the macro's
// argument; registering it lets QTest::addColumn and QFETCH carry link lists through the data
// rows.
Q_DECLARE_METATYPE(LinkList)

namespace {
// Every file below `dir` with its bytes, to show that nothing there changed.
QMap<QString, QByteArray> snapshot(const QString& dir) {
    // Only the top level is read, with hidden entries included, and a subfolder counts only as the
    // marker "<dir>", so files added or changed inside a subfolder go unseen.
    QMap<QString, QByteArray> out;
    QDir d(dir);
    for (const QFileInfo& fi :
         d.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        out.insert(fi.fileName(), fi.isDir() ? QByteArray("<dir>") : fileBytes(fi.filePath()));
    return out;
}
}  // namespace

// Each slot builds its own AttachmentFixture with its notes, so no folder or record carries over
// from one test to the next.
class TestAttachmentTrees : public QObject {
    Q_OBJECT

  private slots:
    // With no folder recorded, every tree, label, toolbar and the picture stay hidden, while
    // "docs" and "links" remain available so the user can start either area; the tooltips are set
    // even on the hidden trees.
    void noteWithoutFolder() {
        AttachmentFixture f({{"Alpha", "no attachments"}});
        f.load();
        for (QWidget* hidden :
             std::initializer_list<QWidget*>{editorPane(f.w)->findChild<QTreeWidget*>("TreeView1"),
                                             editorPane(f.w)->findChild<QTreeWidget*>("TreeView2"),
                                             editorPane(f.w)->findChild<QLabel*>("Label1"),
                                             editorPane(f.w)->findChild<QLabel*>("Label3"),
                                             editorPane(f.w)->findChild<QToolBar*>("asxToolbar2"),
                                             editorPane(f.w)->findChild<QToolBar*>("asxToolbar3"),
                                             editorPane(f.w)->findChild<QLabel*>("Image1")})
            QVERIFY2(hidden->isHidden(), qPrintable(hidden->objectName()));
        // As the data-driven test checks, "docs" is available exactly when no files are listed,
        // and "links" exactly when no links are.
        QVERIFY(f.available("docs"));
        QVERIFY(f.available("links"));
        QCOMPARE(editorPane(f.w)->findChild<QTreeWidget*>("TreeView1")->toolTip(),
                 QStringLiteral("Double-click to open"));
        QCOMPARE(editorPane(f.w)->findChild<QTreeWidget*>("TreeView2")->toolTip(),
                 QStringLiteral("Double-click to open"));
    }

    // Keys run "r1-N" by position in the name-sorted listing, and a file's picture comes from its
    // ending regardless of case: "scan.Jpg" gives picture, "report.XLS" gives xls, and "notes",
    // with no ending, gives other.
    void treesForFolderContents_data() {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<LinkList>("links");
        QTest::addColumn<QStringList>("fileNodes");
        QTest::addColumn<QStringList>("fileKeys");
        QTest::addColumn<QStringList>("filePictures");
        QTest::addColumn<QStringList>("linkNodes");
        QTest::addColumn<QStringList>("linkPictures");

        // Link type 1 shows as web and type 2 as email; with no files, the files tree and its
        // toolbar stay hidden.
        QTest::newRow("only Links.log with two web links")
            << QStringList{} << LinkList{{1, "https://www.example.com/a"}, {1, "www.example.org"}}
            << QStringList{} << QStringList{} << QStringList{}
            << QStringList{"https://www.example.com/a", "www.example.org"}
            << QStringList{"web", "web"};
        // Sorted by name, "notes" comes before "report.XLS", which comes before "scan.Jpg", so the
        // keys follow that order rather than the order the files were made in.
        QTest::newRow("pictures by ending, sorted by name")
            << QStringList{"scan.Jpg", "report.XLS", "notes"} << LinkList{}
            << QStringList{"notes", "report.XLS", "scan.Jpg"} << QStringList{"r1-1", "r1-2", "r1-3"}
            << QStringList{"other", "xls", "picture"} << QStringList{} << QStringList{};
        QTest::newRow("every picture")
            << QStringList{"a.doc", "b.rtf", "c.txt", "d.pdf", "e.gif", "f.jpeg"} << LinkList{}
            << QStringList{"a.doc", "b.rtf", "c.txt", "d.pdf", "e.gif", "f.jpeg"}
            << QStringList{"r1-1", "r1-2", "r1-3", "r1-4", "r1-5", "r1-6"}
            << QStringList{"doc", "rtf", "txt", "pdf", "picture", "picture"} << QStringList{}
            << QStringList{};
        // The link list takes its place in the listing, so the keys skip its number.
        QTest::newRow("files and links")
            << QStringList{"a.txt", "z.pdf"}
            << LinkList{{2, "alex@example.com"}, {1, "https://www.example.com"}}
            << QStringList{"a.txt", "z.pdf"} << QStringList{"r1-1", "r1-3"}
            << QStringList{"txt", "pdf"}
            << QStringList{"alex@example.com", "https://www.example.com"}
            << QStringList{"email", "web"};
    }
    // Every case uses one note whose recorded folder is filled with the row's files, each holding
    // the bytes "content", and with the row's links written to its link list.
    void treesForFolderContents() {
        QFETCH(QStringList, files);
        QFETCH(LinkList, links);
        QFETCH(QStringList, fileNodes);
        QFETCH(QStringList, fileKeys);
        QFETCH(QStringList, filePictures);
        QFETCH(QStringList, linkNodes);
        QFETCH(QStringList, linkPictures);
        AttachmentFixture f({{"Alpha", "body", {}, "19200534512"}});
        FolderContent content;
        for (const QString& name : files) content.files.insert(name, "content");
        content.links = links;
        f.makeFolder("19200534512", content);
        f.load();
        NoteEditorPane* o = editorPane(f.w);
        // Each tree is shown together with its toolbar and label, and only when it has at least
        // one node.
        QCOMPARE(o->findChild<QTreeWidget*>("TreeView1")->isHidden(), fileNodes.isEmpty());
        QCOMPARE(o->findChild<QToolBar*>("asxToolbar2")->isHidden(), fileNodes.isEmpty());
        QCOMPARE(o->findChild<QLabel*>("Label1")->isHidden(), fileNodes.isEmpty());
        QCOMPARE(f.nodeTexts(o->findChild<QTreeWidget*>("TreeView1")), fileNodes);
        QCOMPARE(f.nodeKeys(o->findChild<QTreeWidget*>("TreeView1")), fileKeys);
        QCOMPARE(f.nodePictures(o->findChild<QTreeWidget*>("TreeView1")), filePictures);
        QCOMPARE(o->findChild<QTreeWidget*>("TreeView2")->isHidden(), linkNodes.isEmpty());
        QCOMPARE(o->findChild<QToolBar*>("asxToolbar3")->isHidden(), linkNodes.isEmpty());
        QCOMPARE(o->findChild<QLabel*>("Label3")->isHidden(), linkNodes.isEmpty());
        QCOMPARE(f.nodeTexts(o->findChild<QTreeWidget*>("TreeView2")), linkNodes);
        QCOMPARE(f.nodePictures(o->findChild<QTreeWidget*>("TreeView2")), linkPictures);
        QStringList linkKeys;
        // Link keys are numbered 1 to n in their own tree, unlike file keys, which skip the link
        // list's place in the folder listing.
        for (int i = 1; i <= linkNodes.size(); ++i) linkKeys << QStringLiteral("r1-%1").arg(i);
        QCOMPARE(f.nodeKeys(o->findChild<QTreeWidget*>("TreeView2")), linkKeys);
        QCOMPARE(f.available("docs"), fileNodes.isEmpty());
        QCOMPARE(f.available("links"), linkNodes.isEmpty());
        // The separator line hides only when both trees are empty, so one non-empty tree is enough
        // to show it.
        QCOMPARE(o->findChild<QFrame*>("Line3")->isHidden(),
                 fileNodes.isEmpty() && linkNodes.isEmpty());
    }

    // deleteLink empties the link list while leaving the file in place, so the folder holds only a
    // Links.log with no entries.
    void linkListWithNoLinksLeft() {
        AttachmentFixture f({{"Alpha", "body", {}, "123"}});
        const QString dir = f.makeFolder("123", {{}, {{1, "www.example.com"}}});
        // Number 1 is the only link written above; a false result would mean the list was left
        // unchanged.
        QVERIFY(deleteLink(dir + "/Links.log", 1));
        f.load();
        QVERIFY(editorPane(f.w)->findChild<QTreeWidget*>("TreeView2")->isHidden());
        QVERIFY(editorPane(f.w)
                    ->findChild<QTreeWidget*>("TreeView1")
                    ->isHidden());  // Links.log alone is no file to show
        QVERIFY(f.available("links"));
        QVERIFY(f.available("docs"));
    }

    void userFileNamedLinksLogIsNeverListed() {
        // A file of the user's that happens to be named Links.log is taken for the link list.
        AttachmentFixture f({{"Alpha", "body", {}, "123"}});
        // Its bytes are 600 zeros, so no link can be read from it; the listing still counts it,
        // which gives m.txt the second key.
        f.makeFolder("123", {{{"Links.log", QByteArray(600, '\0')}, {"m.txt", "m"}}});
        f.load();
        QCOMPARE(f.nodeTexts(editorPane(f.w)->findChild<QTreeWidget*>("TreeView1")),
                 QStringList{"m.txt"});
        QCOMPARE(f.nodeKeys(editorPane(f.w)->findChild<QTreeWidget*>("TreeView1")),
                 QStringList{"r1-2"});
        // The zero-filled file yields no links, so the links tree stays hidden as well as leaving
        // the files tree.
        QVERIFY(editorPane(f.w)->findChild<QTreeWidget*>("TreeView2")->isHidden());
    }

    // Alpha's folder exists but Beta's recorded folder "222" was never made, so moving from Alpha
    // to Beta must clear Alpha's nodes instead of only hiding the trees.
    void missingFolderShowsNothingOfAnotherNote() {
        AttachmentFixture f(
            {{"Alpha", "has files", {}, "111"}, {"Beta", "folder gone", {}, "222"}});
        f.makeFolder("111", {{{"alpha.txt", "a"}}, {{1, "alpha.example.com"}}});
        f.load();
        QCOMPARE(f.nodeTexts(editorPane(f.w)->findChild<QTreeWidget*>("TreeView1")),
                 QStringList{"alpha.txt"});
        f.pick(1);
        // Beta is the second note in the list and record 3, just as Alpha is record 2 in the other
        // tests.
        QCOMPARE(f.w.document().CurrentRecord(), qint16(3));
        QVERIFY(editorPane(f.w)->findChild<QTreeWidget*>("TreeView1")->isHidden());
        // An item count of zero proves that Alpha's alpha.txt node was removed, not merely hidden
        // with its tree.
        QCOMPARE(editorPane(f.w)->findChild<QTreeWidget*>("TreeView1")->topLevelItemCount(), 0);
        QVERIFY(editorPane(f.w)->findChild<QTreeWidget*>("TreeView2")->isHidden());
        QCOMPARE(editorPane(f.w)->findChild<QTreeWidget*>("TreeView2")->topLevelItemCount(), 0);
        QVERIFY(f.available("docs"));
        QVERIFY(f.available("links"));
        // An empty listed folder keeps the node commands from acting on any earlier note's folder.
        QVERIFY(f.w.attachments().ListedAttachmentFolder().isEmpty());
        // Opening the files area makes the recorded folder again, under its own name.
        f.w.attachments().OpenFilesArea();
        QVERIFY(QFileInfo(f.noteFolder + "222").isDir());
        // "111" is left as it was, and no second folder with a new name is made for Beta.
        QCOMPARE(f.folders(), (QStringList{"111", "222"}));
        QCOMPARE(f.attachFolderOf(3), QByteArray("222"));
        QVERIFY(!editorPane(f.w)->findChild<QTreeWidget*>("TreeView1")->isHidden());
        QCOMPARE(editorPane(f.w)->findChild<QTreeWidget*>("TreeView1")->topLevelItemCount(), 0);
    }

    // "<outside>" is only a marker; the test swaps it for the absolute path of a folder beside the
    // note folder, inside the library.
    void hostileFolderNames_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("climbs out") << "../Outside";
        QTest::newRow("absolute") << "<outside>";
        QTest::newRow("parent") << "..";
        QTest::newRow("inner climb") << "x/../../Outside";
        QTest::newRow("backslashes") << "..\\Outside";
    }
    // After the fixture writes the file, Beta's record is rewritten with the hostile name, and a
    // real folder with a file, a picture and a link is made at the outside path.
    void hostileFolderNames() {
        QFETCH(QString, name);
        AttachmentFixture f({{"Alpha", "first"}, {"Beta", "hostile", {}, {}}});
        const QString outside = f.env.library() + "Outside";
        if (name == "<outside>") name = outside;
        // Beta's record names a folder outside the note folder.
        writeNoteFile(f.path, {{"Alpha", "first"}, {"Beta", "hostile", {}, name.toUtf8()}});
        f.makeFolder(outside, {{{"secret.txt", "do not touch"}, {"photo.bmp", pictureBytes("BMP")}},
                               {{1, "outside.example.com"}}});
        // A copy of the link list also sits directly in the library, and its bytes are compared
        // again at the end.
        QFile::copy(outside + "/Links.log", f.env.library() + "Links.log");
        // Both snapshots are taken before loading, so any write, delete or new file caused by the
        // note shows up as a difference.
        const auto outsideBefore = snapshot(outside);
        const auto libraryBefore = snapshot(f.env.library());
        // The catcher records any URL opening that is asked for; it must stay empty because no
        // outside link may be opened.
        UrlCatcher urls;
        f.load();
        f.pick(1);
        QCOMPARE(f.w.document().CurrentRecord(), qint16(3));
        QVERIFY(editorPane(f.w)->findChild<QTreeWidget*>("TreeView1")->isHidden());
        QVERIFY(editorPane(f.w)->findChild<QTreeWidget*>("TreeView2")->isHidden());
        QCOMPARE(editorPane(f.w)->findChild<QTreeWidget*>("TreeView1")->topLevelItemCount(), 0);
        QCOMPARE(editorPane(f.w)->findChild<QTreeWidget*>("TreeView2")->topLevelItemCount(), 0);
        // Each node click, delete tool and open command is aimed at the outside folder's names;
        // with nothing listed, none of them may read, delete or open anything, and the picture
        // stays hidden.
        f.w.attachments().FilesNodeClick("secret.txt");
        f.w.attachments().LinksNodeClick(1);
        editorPane(f.w)->filesToolClicked("delete");
        editorPane(f.w)->linksToolClicked("delete");
        f.w.attachments().OpenFile(editorPane(f.w)->chosenFile());
        f.w.attachments().OpenLink(editorPane(f.w)->chosenLink());
        f.w.attachments().FilesNodeClick("secret.txt");
        QVERIFY(editorPane(f.w)->findChild<QLabel*>("Image1")->isHidden());
        QVERIFY(urls.urls.isEmpty());

        // The name counts as no folder: the area commands give the note a folder of its own.
        f.w.attachments().OpenLinksArea();
        QCOMPARE(f.folders(), QStringList{"19200534512"});
        QCOMPARE(f.attachFolderOf(3), QByteArray("19200534512"));
        QCOMPARE(f.hasAttachFolderOf(3), qint16(1));
        QVERIFY(!editorPane(f.w)->findChild<QTreeWidget*>("TreeView2")->isHidden());
        QCOMPARE(editorPane(f.w)->findChild<QTreeWidget*>("TreeView2")->topLevelItemCount(), 0);
        QCOMPARE(snapshot(outside), outsideBefore);
        auto libraryAfter = snapshot(f.env.library());
        // No name appears: the open file's writer lock is kept outside the library.
        QVERIFY(QFileInfo::exists(lockPathFor(f.path)));
        // The lock file exists, yet the library's entry names match the earlier snapshot, so no
        // stray file appeared there.
        QCOMPARE(libraryAfter.keys(), libraryBefore.keys());
        QCOMPARE(libraryAfter.value("Links.log"), libraryBefore.value("Links.log"));
    }

    // The links toolbar action alone must make the folder and record it both in the note file
    // (record 2) and in the loaded table (row 1).
    void openLinksAreaMakesTheFolder() {
        AttachmentFixture f({{"Alpha", "no folder yet"}});
        f.load();
        QVERIFY(f.folders().isEmpty());
        f.w.toolbarAction("links")->trigger();
        QCOMPARE(f.folders(), QStringList{"19200534512"});
        QCOMPARE(f.attachFolderOf(2), QByteArray("19200534512"));
        QCOMPARE(f.hasAttachFolderOf(2), qint16(1));
        QCOMPARE(f.w.document().NoteTable().row(1).AttachFolder, QByteArray("19200534512"));
        QCOMPARE(f.w.document().NoteTable().row(1).HasAttachFolder, qint16(1));
        // An empty links area with its toolbar, which adds the first link.
        QVERIFY(!editorPane(f.w)->findChild<QTreeWidget*>("TreeView2")->isHidden());
        QVERIFY(!editorPane(f.w)->findChild<QToolBar*>("asxToolbar3")->isHidden());
        QVERIFY(!editorPane(f.w)->findChild<QLabel*>("Label3")->isHidden());
        QVERIFY(editorPane(f.w)->findChild<QTreeWidget*>("TreeView1")->isHidden());
        QVERIFY(f.available("links"));
        QVERIFY(f.available("docs"));
        // The folder is made once.
        f.w.toolbarAction("docs")->trigger();
        QCOMPARE(f.folders(), QStringList{"19200534512"});
        QVERIFY(!editorPane(f.w)->findChild<QTreeWidget*>("TreeView1")->isHidden());
        QVERIFY(!editorPane(f.w)->findChild<QToolBar*>("asxToolbar2")->isHidden());
        QCOMPARE(editorPane(f.w)->findChild<QTreeWidget*>("TreeView1")->topLevelItemCount(), 0);
    }

    // Both area commands give the same base name here, so the second note's folder takes the
    // suffix "-2" because the first name is already used.
    void twoNotesWithinOneSecondGetTheirOwnFolders() {
        AttachmentFixture f({{"Alpha", "one"}, {"Beta", "two"}});
        f.load();
        f.w.attachments().OpenLinksArea();
        f.pick(1);
        f.w.attachments().OpenFilesArea();
        QCOMPARE(f.folders(), (QStringList{"19200534512", "19200534512-2"}));
        QCOMPARE(f.attachFolderOf(2), QByteArray("19200534512"));
        QCOMPARE(f.attachFolderOf(3), QByteArray("19200534512-2"));
        // A link given to one is not shown with the other.
        f.pick(0);
        f.w.attachments().OpenLinksArea();
        QLineEdit box;
        box.setText("alpha.example.com");
        // Type 1 marks a web link, as in the data rows; the link goes into Alpha's folder only.
        QVERIFY(f.w.attachmentCommands().AddLink(1, box.text()));
        f.pick(1);
        QVERIFY(editorPane(f.w)->findChild<QTreeWidget*>("TreeView2")->isHidden());
        // No link list is made in Beta's folder, so the two notes keep their links apart.
        QVERIFY(!QFile::exists(f.noteFolder + "19200534512-2/Links.log"));
    }

    // With no note shown there is no record to take a folder, so both area commands must make
    // nothing.
    void noNoteShownMakesNoFolder() {
        AttachmentFixture f({{"Alpha", "one"}});
        f.load();
        f.w.document().showNoNote();
        f.w.attachments().OpenFilesArea();
        f.w.attachments().OpenLinksArea();
        QVERIFY(f.folders().isEmpty());
        QVERIFY(f.attachFolderOf(2).isEmpty());
    }

    // During adding, the new note has no row yet; opening an area must first store it, ending the
    // adding, so that the folder is recorded in its own new row and in no other.
    void noteJustAddedRecordsItsFolderInItsOwnRow() {
        AttachmentFixture f({{"Beta", "one"}, {"Gamma", "two"}});
        f.load();
        f.w.AddNote();
        QVERIFY(f.w.document().AddingNote());
        f.w.attachments().OpenLinksArea();
        QVERIFY(!f.w.document().AddingNote());
        QCOMPARE(f.w.document().CurrentRow(), TableRow(3));
        // The new note is table row 3 and record 4, after the two loaded notes, and only that
        // record gets the folder.
        QCOMPARE(f.w.document().NoteTable().row(3).AttachFolder, QByteArray("19200534512"));
        QCOMPARE(f.attachFolderOf(4), QByteArray("19200534512"));
        QVERIFY(f.attachFolderOf(2).isEmpty());
        QVERIFY(f.attachFolderOf(3).isEmpty());
        QLineEdit box;
        box.setText("new.example.com");
        QVERIFY(f.w.attachmentCommands().AddLink(1, box.text()));
        // Saved with a title, reloaded and shown again, the note lists its link.
        editorPane(f.w)->findChild<QLineEdit*>("Text1")->setText("Alpha");
        editorPane(f.w)->findChild<QLineEdit*>("Text1")->setModified(true);
        f.w.document().setNoteDirty();
        f.w.SaveNote();
        f.pick(0);
        QCOMPARE(f.w.document().CurrentRecord(), qint16(4));
        // After the reload, the link added before the save is found through the recorded folder.
        QCOMPARE(f.nodeTexts(editorPane(f.w)->findChild<QTreeWidget*>("TreeView2")),
                 QStringList{"new.example.com"});
    }
};

// The macro supplies main with the application object the widgets need, and the moc output is
// included because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestAttachmentTrees)
#include "tst_attachment_trees.moc"
