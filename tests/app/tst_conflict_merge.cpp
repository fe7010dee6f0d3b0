// A sync conflict copy beside the open file, as the user meets it in the window: told once when
// the file is opened, merged through File > "Merge Conflict Copy…" (the list and the category
// tree follow, the counts are told), then moved to the trash or kept, as the user says.

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "app/commands/conflict_merge.h"
#include "app/dialogs/password_gate.h"
#include "app/document/note_document.h"
#include "app/document/outside_changes.h"
#include "attachments/attachment_folder.h"
#include "attachments/link_list.h"
#include "categories/category_file.h"
#include "categories/ui/category_pane.h"
#include "exchange_fixture.h"
#include "held_work.h"
#include "test_files.h"
#include "window_fixture.h"
#include "window_lists.h"

using namespace kavrix;
using namespace kavrix::test;

namespace {
using Notes = QList<FixtureNote>;
const QString CopyName = "Work.sync-conflict-20241010-101010-ABCDEFG.kvx";

QAction* mergeItem(MainWindow& w) {
    return w.menuAction("MnuFileMergeCopy");
}

QStringList categoryNodes(MainWindow& w) {
    QStringList out;
    auto* tree = categoryPane(w)->findChild<QTreeWidget*>("TreeView3");
    for (QTreeWidgetItemIterator it(tree); *it; ++it) out << (*it)->text(0);
    return out;
}

QString notice(const QString& names) {
    return "A conflict copy of this file was made by a file-sync program: " + names +
           ". Use File > Merge Conflict Copy… to add its notes to this file.";
}

// The file opened again, as the user does after the sync program made the copy; the window
// tells about copies once it has settled.
void reopen(ExchangeFixture& f) {
    f.w.files().OpenNoteFile(f.path, "Work.kvx");
    QCoreApplication::processEvents();
}

// Work.kvx holds "a" (Home) and "b"; the copy holds "a" as well, "b" edited on the other
// machine and "c" (Travel) whose attachment folder F the sync program brought along.
struct Story {
    ExchangeFixture f{Notes{{"a", "one", "Home"}, {"b", "two"}}, {"Home"}};
    QString copy;
    Story() {
        // The window has looked beside the file before the sync program makes the copy.
        QCoreApplication::processEvents();
        copy = writeNoteFile(
            f.env.library() + CopyName,
            {{"a", "one", "Home"}, {"b", "two, edited"}, {"c", "three", "Travel", "F"}});
        QDir().mkpath(f.env.library() + "Work Library/F");
        writeFileBytes(f.env.library() + "Work Library/F/ticket.txt", "seat 12");
    }
};
}  // namespace

class TestConflictMerge : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        setAttachmentClock([] { return QDateTime(QDate(2024, 3, 9), QTime(10, 20, 30)); });
    }
    void cleanup() {
        QVERIFY(!passwordPrompt());
        setAttachmentClock({});
    }

    void theMenuItemFollowsTheAddNotesItem() {
        ExchangeFixture f(Notes{{"x", "y"}});
        auto* file = f.w.menuBar()->findChild<QMenu*>("MnuFile");
        QVERIFY(file);
        const QList<QAction*> items = file->actions();
        const qsizetype at = items.indexOf(f.w.menuAction("MnuFileInsert"));
        QVERIFY(at >= 0);
        QCOMPARE(items.value(at + 1), mergeItem(f.w));
        QCOMPARE(mergeItem(f.w)->text(), QString("Merge &Conflict Copy…"));
        QCoreApplication::processEvents();
        QVERIFY(!mergeItem(f.w)->isEnabled());  // no copy beside the file
        QVERIFY(f.prompt.messages.isEmpty());
    }

    // The sync program replaces the open file and leaves the copy while the window is open:
    // the window reads the file again and tells about the copy without being reopened.
    void aCopyMadeWhileTheFileIsOpenIsTold() {
        Story s;
        ExchangeFixture& f = s.f;
        QVERIFY(!mergeItem(f.w)->isEnabled());
        writeNoteFile(f.path + ".tmp", {{"a", "one", "Home"}, {"b", "two"}, {"d", "theirs"}});
        QVERIFY(QFile::remove(f.path));
        QVERIFY(QFile::rename(f.path + ".tmp", f.path));
        QTRY_VERIFY(mergeItem(f.w)->isEnabled());
        QTRY_COMPARE(notices(f.w).size(), 2);
        QCOMPARE(notices(f.w).last(), notice(CopyName));
        QCOMPARE(f.prompt.messages.size(), 0);
        QCOMPARE(listed(f.w), (QStringList{"a", "b", "d"}));
    }

    void toldOnceThenMergedAndTrashed() {
        Story s;
        ExchangeFixture& f = s.f;
        reopen(f);
        QTRY_VERIFY(mergeItem(f.w)->isEnabled());
        QCOMPARE(f.prompt.messages.size(), 0);
        QCOMPARE(notices(f.w), QStringList{notice(CopyName)});
        QCOMPARE(f.w.panelText("Notes"), notice(CopyName));
        // Looking again (the folder changed) tells nothing new.
        f.w.findChild<ConflictMerge*>()->checkForCopies();
        QCOMPARE(notices(f.w), QStringList{notice(CopyName)});
        QCOMPARE(f.prompt.messages.size(), 0);

        const QByteArray copyBytes = fileBytes(s.copy);
        f.prompt.answers = {PromptAnswer::Ok, PromptAnswer::Yes};
        mergeItem(f.w)->trigger();
        QCOMPARE(listed(f.w), (QStringList{"a", "b", "b", "c"}));
        QVERIFY(categoryNodes(f.w).contains("Travel"));
        QCOMPARE(f.prompt.messages.size(), 2);
        QCOMPARE(f.prompt.messages[0].text,
                 QString("The notes of the conflict copy %1 were merged into Work.kvx.\n\n"
                         "Notes added: 2\nNotes already present: 1\nCategories added: 1\n"
                         "Attachment folders copied: 0\n"
                         "Attachment folders found in this file's folder: 1")
                     .arg(CopyName));
        QCOMPARE(f.prompt.messages[1].text,
                 QString("Move the conflict copy %1 to the trash?").arg(CopyName));
        QCOMPARE(f.prompt.messages[1].buttons, PromptButtons::YesNo);
        QCOMPARE(f.w.panelText("Notes"),
                 QString("Conflict copy merged. Notes added: 2; already present: 1."));
        // The note from the other machine has its folder again.
        const NoteRecord c = noteRecordAt(f.path, 5);
        QCOMPARE(c.Title, QByteArray("c"));
        QCOMPARE(c.AttachFolder, QByteArray("F"));
        // The copy is in the trash, whole; nothing is left to merge.
        QVERIFY(!QFileInfo::exists(s.copy));
        QCOMPARE(fileBytes(f.env.dataHome() + "/Trash/files/" + CopyName), copyBytes);
        QVERIFY(!mergeItem(f.w)->isEnabled());
        QCOMPARE(notices(f.w), QStringList());
    }

    // The copy is found while the user types in the body: the notice shows in the bar and the
    // keys go on landing in the editor (a box would have taken them); the bar's button merges.
    void typingGoesOnWhileACopyIsTold() {
        Story s;
        ExchangeFixture& f = s.f;
        QVERIFY(f.showActive());
        auto* body = child<QPlainTextEdit>(&f.w, "Text2");
        body->setFocus();
        body->moveCursor(QTextCursor::End);
        QTest::keyClicks(QApplication::focusWidget(), " typed");
        // The sync program replaces the file and leaves the copy beside it.
        writeNoteFile(f.path + ".tmp", {{"a", "one", "Home"}, {"b", "two"}});
        QVERIFY(QFile::remove(f.path));
        QVERIFY(QFile::rename(f.path + ".tmp", f.path));
        QTRY_VERIFY(notices(f.w).contains(notice(CopyName)));
        QCOMPARE(f.prompt.messages.size(), 0);
        QCOMPARE(QApplication::focusWidget(), body);
        QTest::keyClicks(QApplication::focusWidget(), " on");
        QCOMPARE(body->toPlainText(), QString("one typed on"));

        // The button is a command the user gives: the merge may ask (saving the edits first).
        QPushButton* button = noticeButton(f.w, notice(CopyName));
        QVERIFY(button);
        QCOMPARE(button->text(), QString("Merge Conflict Copy…"));
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
        f.prompt.answers = {PromptAnswer::Ok, PromptAnswer::No};
        QTest::mouseClick(button, Qt::LeftButton);
        // The edits were saved before; the other machine's "a" is kept beside them.
        QCOMPARE(listed(f.w), (QStringList{"a", "a", "b", "b", "c"}));
        QCOMPARE(noteRecordAt(f.path, 2).Body, QByteArray("one typed on"));
        QVERIFY(!notices(f.w).contains(notice(CopyName)));
    }

    // A copy of the category list or of a link list is merged as soon as the window sees it:
    // what either side holds is kept, the copy goes to the trash, the window says so and asks
    // nothing. One row per sync program's name for each list.
    void listCopiesAreMergedAtOnce_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("copyName");
        const QStringList lists = {"category.log", "F/Links.log"};
        for (const QString& list : lists) {
            const QString base = QFileInfo(list).baseName();
            const QList<std::pair<const char*, QString>> names = {
                {"syncthing", base + ".sync-conflict-20241010-101010-ABCDEFG.log"},
                {"dropbox, nextcloud", base + " (Ann's conflicted copy 2024-10-10).log"},
                {"owncloud", base + "_conflict-20241010-101010.log"},
                {"seafile", base + " (SFConflict ann@example.org 2024-10-10).log"}};
            for (const auto& [engine, name] : names)
                QTest::addRow("%s, %s", qPrintable(list), engine) << list << name;
        }
    }
    void listCopiesAreMergedAtOnce() {
        QFETCH(QString, list);
        QFETCH(QString, copyName);
        ExchangeFixture f(Notes{{"a", "one", "Home", "F"}}, {"Home", "Mine"});
        const QString folder = f.env.library() + "Work Library/";
        QDir().mkpath(folder + "F");
        QVERIFY(appendLink(folder + "F/Links.log", WebLinkKind, "https://both.example") > 0);
        QVERIFY(appendLink(folder + "F/Links.log", WebLinkKind, "https://mine.example") > 0);
        // The other machine's version: without what was added here, with one thing of its own.
        const QString copy = folder + QFileInfo(list).path() + "/" + copyName;
        if (list == "category.log") {
            qint16 n = 0;
            for (const char* c : {"All Records", "Home", "Travel"}) appendCategory(copy, c, n);
        } else {
            QVERIFY(appendLink(copy, WebLinkKind, "https://both.example") > 0);
            QVERIFY(appendLink(copy, EmailLinkKind, "theirs@example.org") > 0);
        }
        const QByteArray copyBytes = fileBytes(copy);
        reopen(f);
        QTRY_COMPARE(notices(f.w).size(), 1);
        QVERIFY2(notices(f.w).first().startsWith("A file-sync program had left conflict copies"),
                 qPrintable(notices(f.w).first()));
        QCOMPARE(f.prompt.messages.size(), 0);
        const bool categories = list == "category.log";
        const QStringList names = categories ? QStringList{"All Records", "Home", "Mine", "Travel"}
                                             : QStringList{"All Records", "Home", "Mine"};
        QCOMPARE(readCategoryNames(folder + "category.log", nullptr), names);
        QStringList links;
        for (const LinkEntry& l : readLinkList(folder + "F/Links.log"))
            links << QString::fromUtf8(l.Text);
        QStringList expectedLinks{"https://both.example", "https://mine.example"};
        if (!categories) expectedLinks << "theirs@example.org";
        QCOMPARE(links, expectedLinks);
        // The window shows the lists as they are now.
        QCOMPARE(categoryNodes(f.w).contains("Travel"), list == "category.log");
        QStringList shownLinks;
        auto* linksTree = child<QTreeWidget>(&f.w, "TreeView2");
        for (QTreeWidgetItemIterator it(linksTree); *it; ++it) shownLinks << (*it)->text(0);
        QCOMPARE(shownLinks.contains("theirs@example.org"), list != "category.log");
        // The copy is in the trash, whole, and the next look finds nothing to tell.
        QVERIFY(!QFileInfo::exists(copy));
        QCOMPARE(fileBytes(f.env.dataHome() + "/Trash/files/" + copyName), copyBytes);
        emit f.w.outsideChanges().activated();
        QCOMPARE(notices(f.w).size(), 1);
    }

    // A copy made while the file is open is merged when the user comes back to the window;
    // a window that has the file read-only leaves it alone.
    void aListCopyMadeWhileOpenIsMergedOnReturn() {
        ExchangeFixture f(Notes{{"a", "one", "Home"}}, {"Home"});
        QCoreApplication::processEvents();
        const QString copy =
            f.env.library() + "Work Library/category.sync-conflict-20241010-101010-ABCDEFG.log";
        qint16 n = 0;
        for (const char* c : {"All Records", "Travel"}) appendCategory(copy, c, n);
        QCOMPARE(notices(f.w), QStringList());
        emit f.w.outsideChanges().activated();
        QCOMPARE(notices(f.w).size(), 1);
        QVERIFY(categoryNodes(f.w).contains("Travel"));
        QVERIFY(!QFileInfo::exists(copy));

        // A window that has the file read-only leaves the copy for the one that writes it.
        n = 0;
        for (const char* c : {"All Records", "Sea"}) appendCategory(copy, c, n);
        MainWindow second;
        second.document().OpenNoteFile(f.path, "Work.kvx", true, "open in another window");
        QCoreApplication::processEvents();
        QVERIFY(second.document().readOnly());
        emit second.outsideChanges().activated();
        QVERIFY(QFileInfo::exists(copy));
        QCOMPARE(notices(second), QStringList());
    }

    // The merge runs away from the window's thread with a dialog that may stop it; stopped,
    // the file stays byte for byte as it was and the copy where it is.
    void aStoppedMergeChangesNothing() {
        Story s;
        ExchangeFixture& f = s.f;
        reopen(f);
        QTRY_VERIFY(mergeItem(f.w)->isEnabled());
        const QByteArray before = fileBytes(f.path);
        const int told = f.prompt.messages.size();
        HeldWork held;
        held.whenShown = &HeldWork::pressCancel;
        mergeItem(f.w)->trigger();
        QCOMPARE(held.dialogsShown, 1);
        QVERIFY(held.windowModal);
        QCOMPARE(held.label, QString("Merging the conflict copy %1 into Work.kvx…").arg(CopyName));
        QCOMPARE(fileBytes(f.path), before);
        QCOMPARE(listed(f.w), (QStringList{"a", "b"}));
        QVERIFY(QFileInfo::exists(s.copy));
        QCOMPARE(f.prompt.messages.size(), told);
        QCOMPARE(f.w.panelText("Notes"),
                 QString("The merge of the conflict copy %1 was stopped; nothing was changed.")
                     .arg(CopyName));
        QVERIFY(mergeItem(f.w)->isEnabled());
    }

    // Let go, the merge does what it always did, and the wait cursor stays until the notes
    // and the trees are shown again.
    void aHeldMergeKeepsTheWaitUntilTheNotesAreShown() {
        Story s;
        ExchangeFixture& f = s.f;
        reopen(f);
        QTRY_VERIFY(mergeItem(f.w)->isEnabled());
        QList<int> shapes;
        const auto c = connect(&f.w.document(), &NoteDocument::notesReset, [&shapes] {
            const QCursor* cursor = QApplication::overrideCursor();
            shapes << (cursor ? int(cursor->shape()) : 0);
        });
        HeldWork held;
        f.prompt.answers = {PromptAnswer::Ok, PromptAnswer::No};
        mergeItem(f.w)->trigger();
        disconnect(c);
        QCOMPARE(held.dialogsShown, 1);
        QVERIFY(held.hadCancel);
        QCOMPARE(listed(f.w), (QStringList{"a", "b", "b", "c"}));
        QVERIFY(categoryNodes(f.w).contains("Travel"));
        QVERIFY(!shapes.isEmpty());
        for (int shape : std::as_const(shapes)) QCOMPARE(shape, int(Qt::WaitCursor));
        QVERIFY(!QApplication::overrideCursor());
    }

    void severalCopiesTheUserPicksOne() {
        Story s;
        ExchangeFixture& f = s.f;
        const QString second =
            writeNoteFile(f.env.library() + "Work (conflicted copy).kvx", {{"d", "four"}});
        reopen(f);
        QTRY_VERIFY(mergeItem(f.w)->isEnabled());
        QCOMPARE(notices(f.w), QStringList{notice("Work (conflicted copy).kvx, " + CopyName)});

        // A file that is no copy of this one is not merged.
        const QString other = writeNoteFile(f.env.library() + "Home.kvx", {{"e", "five"}});
        f.prompt.fileNames = {other};
        mergeItem(f.w)->trigger();
        QCOMPARE(f.prompt.fileDialogTitles.last(), QString("Merge Conflict Copy"));
        QCOMPARE(f.prompt.fileDialogDirs.last(), QFileInfo(f.path).absolutePath());
        QVERIFY2(f.prompt.lastText().startsWith("Home.kvx is not a conflict copy of Work.kvx"),
                 qPrintable(f.prompt.lastText()));
        QCOMPARE(listed(f.w), (QStringList{"a", "b"}));

        // The second copy, kept where it is when the user says No.
        f.prompt.fileNames = {second};
        f.prompt.answers = {PromptAnswer::Ok, PromptAnswer::No};
        mergeItem(f.w)->trigger();
        QCOMPARE(listed(f.w), (QStringList{"a", "b", "d"}));
        QVERIFY(QFileInfo::exists(second));
        QVERIFY(mergeItem(f.w)->isEnabled());
        // Cancelling the choice merges nothing.
        mergeItem(f.w)->trigger();
        QCOMPARE(listed(f.w), (QStringList{"a", "b", "d"}));
    }

    // The file changed outside since the window read it: nothing is merged from that picture;
    // the file is read again, and the next try merges into what it holds now.
    void aFileChangedOutsideIsReadAgainFirst() {
        Story s;
        ExchangeFixture& f = s.f;
        reopen(f);
        QTRY_VERIFY(mergeItem(f.w)->isEnabled());
        writeNoteFile(f.path, {{"a", "one", "Home"}, {"b", "two"}, {"z", "from a restore"}});
        mergeItem(f.w)->trigger();
        QVERIFY2(f.prompt.lastText().startsWith("The file Work.kvx was changed outside Kavrix, so "
                                                "nothing was changed."),
                 qPrintable(f.prompt.lastText()));
        QCOMPARE(listed(f.w), (QStringList{"a", "b", "z"}));
        mergeItem(f.w)->trigger();
        QCOMPARE(listed(f.w), (QStringList{"a", "b", "b", "c", "z"}));
        QCOMPARE(noteRecordAt(f.path, 1).RecordNumber, qint16(6));
    }

    // A copy whose password is not the open file's asks for it first; Cancel merges nothing.
    void guardedCopyAsksForItsPassword() {
        ExchangeFixture f(Notes{{"a", "one"}});
        writeNoteFile(f.env.library() + CopyName, 2, {{"locked", "l"}}, "pw");
        reopen(f);
        QTRY_VERIFY(mergeItem(f.w)->isEnabled());
        mergeItem(f.w)->trigger();
        QVERIFY(passwordPrompt());
        QCOMPARE(passwordPrompt()->findChild<QLabel*>("Label46")->text(), CopyName);
        passwordPrompt()->findChild<QPushButton*>("Command2")->click();
        QVERIFY(!passwordPrompt());
        QCOMPARE(listed(f.w), QStringList{"a"});
        mergeItem(f.w)->trigger();
        passwordPrompt()->findChild<QLineEdit*>("Text10")->setText("pw");
        passwordPrompt()->findChild<QPushButton*>("Command1")->click();
        QVERIFY(!passwordPrompt());
        QCOMPARE(listed(f.w), (QStringList{"a", "locked"}));
    }

    // Where no trash can be used, the copy stays and the user is told so.
    void withoutATrashTheCopyStays() {
        Story s;
        ExchangeFixture& f = s.f;
        QDir().mkpath(f.env.dataHome());
        QVERIFY(writeFileBytes(f.env.dataHome() + "/Trash", "not a folder"));
        reopen(f);
        QTRY_VERIFY(mergeItem(f.w)->isEnabled());
        f.prompt.answers = {PromptAnswer::Ok, PromptAnswer::Yes};
        mergeItem(f.w)->trigger();
        QCOMPARE(listed(f.w), (QStringList{"a", "b", "b", "c"}));
        QVERIFY(QFileInfo::exists(s.copy));
        QVERIFY2(f.prompt.lastText().startsWith("The conflict copy " + s.copy +
                                                " could not be moved to the trash (there is no "
                                                "trash: the folder " +
                                                f.env.dataHome() + "/Trash could not be made)"),
                 qPrintable(f.prompt.lastText()));
        QVERIFY(
            f.prompt.lastText().endsWith("so it was left where it is. Its notes are in "
                                         "Work.kvx now: you may delete it yourself."));
    }
};

QTEST_MAIN(TestConflictMerge)
#include "tst_conflict_merge.moc"
