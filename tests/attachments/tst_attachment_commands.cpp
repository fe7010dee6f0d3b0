// The user's side of attachments: the files toolbar (attach with the duplicate question and a
// failing copy, delete), the links toolbar and the Links window, node clicks with the status
// text and the picture preview, and double-clicks that open files and links through the
// desktop (caught here by URL handlers).

#include <sys/stat.h>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTest>

#include "app/commands/attachment_commands.h"
#include "app/document/category_commands.h"
#include "app/document/note_attachments.h"
#include "app/document/note_document.h"
#include "app/panes/layout_rules.h"
#include "app/window/main_window.h"
#include "attachment_fixture.h"
#include "attachments/ui/links_window.h"
#include "store/codec.h"
#include "test_files.h"

using namespace kavrix;
using namespace kavrix::test;

namespace {
// Truncates, so a file written earlier under the same path is replaced whole; a file that can not
// be opened fails the test.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}
// Each stored link becomes "kind:text" (kind 1 with text a1 gives "1:a1"), so a whole list
// compares in one QCOMPARE.
QByteArrayList storedLinks(const QString& path) {
    QByteArrayList out;
    for (const LinkEntry& e : readLinkList(path)) out << QByteArray::number(e.Kind) + ":" + e.Text;
    return out;
}
// The name of a note's new attachment folder under the fixture's pinned clock: attachFiles, whose
// note has no folder, finds its copy under this name. Other tests store the name in the note
// record and make the folder themselves.
const QString Folder = QStringLiteral("19200534512");
}  // namespace

class TestAttachmentCommands : public QObject {
    Q_OBJECT

  private slots:
    // The clipboard is shared by every test in the process; clearing it keeps copyLink and the
    // paste buttons from seeing an earlier test's text.
    void cleanup() {
        if (QClipboard* cb = QGuiApplication::clipboard()) cb->clear();
    }

    void toolbarButtons() {
        AttachmentFixture f({{"Alpha", "body", {}, Folder.toUtf8()}});
        f.makeFolder(Folder, {{{"a.txt", "a"}}, {{1, "www.example.com"}}});
        f.load();
        QStringList files, links;
        // Each action's data is the key that press() looks for; its tooltip is the text the user
        // reads.
        for (QAction* a : editorPane(f.w)->findChild<QToolBar*>("asxToolbar2")->actions())
            files << a->data().toString() + "=" + a->toolTip();
        for (QAction* a : editorPane(f.w)->findChild<QToolBar*>("asxToolbar3")->actions())
            links << a->data().toString() + "=" + a->toolTip();
        QCOMPARE(files, (QStringList{"add=Attach file", "delete=Delete file attachment"}));
        QCOMPARE(links, (QStringList{"add=Attach web or e-mail link", "delete=Delete link",
                                     "copy=Copy selected link"}));
        // A key that is not listed does nothing.
        editorPane(f.w)->filesToolClicked("print");
        editorPane(f.w)->linksToolClicked("print");
        QCOMPARE(f.nodeTexts(editorPane(f.w)->findChild<QTreeWidget*>("TreeView1")),
                 QStringList{"a.txt"});
        QVERIFY(f.prompt.messages.isEmpty());
    }

    void attachFiles() {
        AttachmentFixture f({{"Alpha", "body"}});
        f.load();
        // Opening the files area makes the note's attachment folder, so the chosen file has
        // somewhere to go.
        f.w.attachments().OpenFilesArea();
        // The upper-case extension still gets the "xls" picture below, so extensions match without
        // regard to case.
        const QString source = f.env.path("report.XLS");
        writeFile(source, "figures");
        // The scripted prompt answers the next file dialog with this name instead of asking.
        f.prompt.fileNames << source;
        f.press(editorPane(f.w)->findChild<QToolBar*>("asxToolbar2"), "add");
        QCOMPARE(f.prompt.fileDialogTitles, QStringList{"Select File to Attach"});
        QCOMPARE(f.prompt.fileDialogFilters, QStringList{"All files (*.*)|*.*"});
        // The first dialog has no remembered place, so it starts from an empty folder.
        QCOMPARE(f.prompt.fileDialogDirs, QStringList{QString()});
        QCOMPARE(fileBytes(f.noteFolder + Folder + "/report.XLS"), QByteArray("figures"));
        QCOMPARE(f.nodeTexts(editorPane(f.w)->findChild<QTreeWidget*>("TreeView1")),
                 QStringList{"report.XLS"});
        QCOMPARE(f.nodePictures(editorPane(f.w)->findChild<QTreeWidget*>("TreeView1")),
                 QStringList{"xls"});
        // With a file attached, the "docs" toolbar action is disabled; deleteFiles shows it
        // enabled again once the last file goes.
        QVERIFY(!f.available("docs"));
        QVERIFY(f.prompt.messages.isEmpty());

        // The dialog opens where the last file was chosen; a cancelled dialog attaches nothing.
        f.press(editorPane(f.w)->findChild<QToolBar*>("asxToolbar2"), "add");
        // No file name is queued this time, so the dialog returns nothing; it started at the
        // source chosen before.
        QCOMPARE(f.prompt.fileDialogDirs.last(), source);
        QCOMPARE(f.nodeTexts(editorPane(f.w)->findChild<QTreeWidget*>("TreeView1")),
                 QStringList{"report.XLS"});
    }

    void duplicateQuestion_data() {
        QTest::addColumn<PromptAnswer>("answer");
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("OK replaces") << PromptAnswer::Ok << QByteArray("second");
        QTest::newRow("Cancel keeps") << PromptAnswer::Cancel << QByteArray("first");
    }
    void duplicateQuestion() {
        QFETCH(PromptAnswer, answer);
        QFETCH(QByteArray, stored);
        AttachmentFixture f({{"Alpha", "body", {}, Folder.toUtf8()}});
        // The folder already holds notes.txt with "first", and the chosen file has the same name
        // with "second".
        f.makeFolder(Folder, {{{"notes.txt", "first"}}});
        f.load();
        const QString source = f.env.path("notes.txt");
        writeFile(source, "second");
        f.prompt.fileNames << source;
        // The answer to the duplicate question, which decides whose content stays.
        f.prompt.answers << answer;
        f.press(editorPane(f.w)->findChild<QToolBar*>("asxToolbar2"), "add");
        QCOMPARE(f.prompt.messages.size(), 1);
        QCOMPARE(f.prompt.lastText(), QStringLiteral("There is a duplicate file in the archive. "
                                                     "Click OK to replace or Cancel to stop."));
        QCOMPARE(f.prompt.lastTitle(), QStringLiteral("Duplicate File"));
        QCOMPARE(f.prompt.messages.last().buttons, PromptButtons::OkCancel);
        QCOMPARE(fileBytes(f.noteFolder + Folder + "/notes.txt"), stored);
        // Either answer leaves a single node; replacing adds no second entry.
        QCOMPARE(f.nodeTexts(editorPane(f.w)->findChild<QTreeWidget*>("TreeView1")),
                 QStringList{"notes.txt"});
    }

    // A copy that fails says which file and why, and leaves the note's files as they were.
    void failedCopy_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("reason");
        // Nothing is made at this path, so the chosen file is missing.
        QTest::newRow("vanished") << "vanished.pdf"
                                  << "it does not exist";
        // A folder of that name is made in place of a file.
        QTest::newRow("a folder") << "folder.pdf"
                                  << "it is a folder, not a file";
        // mkfifo makes a named pipe, which exists but is not a regular file.
        QTest::newRow("a pipe") << "pipe.txt"
                                << "it is not a regular file";
        // The note's folder holds a folder under the file's name (the user replaces it).
        QTest::newRow("a folder where the copy goes") << "b.txt"
                                                      << "Could not write %1: Is a directory";
    }
    void failedCopy() {
        QFETCH(QString, source);
        QFETCH(QString, reason);
        AttachmentFixture f({{"Alpha", "body", {}, Folder.toUtf8()}});
        f.makeFolder(Folder, {{{"a.txt", "a"}}});
        f.load();
        const QString chosen = f.env.path(source);
        if (source.startsWith("folder")) {
            QDir().mkpath(chosen);
        } else if (source.startsWith("pipe")) {
            // Mode 0600 gives read and write to the owner only; if the pipe can not be made, the
            // row ends before anything is pressed.
            QVERIFY(::mkfifo(QFile::encodeName(chosen).constData(), 0600) == 0);
        } else if (source == "b.txt") {
            writeFile(chosen, "b");
            // A folder named b.txt inside the note's folder: the duplicate question comes first
            // and is answered OK, and the copy then fails on writing over a directory.
            QDir().mkpath(f.noteFolder + Folder + "/b.txt");
            f.prompt.answers << PromptAnswer::Ok;  // "replace?"
        }
        f.prompt.fileNames << chosen;
        f.press(editorPane(f.w)->findChild<QToolBar*>("asxToolbar2"), "add");
        // Only the last row's reason holds %1, filled with the target path; in the other rows arg
        // finds no marker and leaves the text unchanged.
        QCOMPARE(f.prompt.lastText(),
                 QStringLiteral("An error occurred when copying the file %1: %2. The note's "
                                "files are as they were.")
                     .arg(chosen, reason.arg(f.noteFolder + Folder + "/" + source)));
        QCOMPARE(f.prompt.lastTitle(), QStringLiteral("File Copy Failed"));
        // Hidden files are listed too, so a dot-file left by the copy would also show up here.
        QCOMPARE(QDir(f.noteFolder + Folder).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"a.txt"});
        QCOMPARE(f.nodeTexts(editorPane(f.w)->findChild<QTreeWidget*>("TreeView1")),
                 QStringList{"a.txt"});
        // The pane is not left with a wait cursor after the failure.
        QVERIFY(editorPane(f.w)->cursor().shape() != Qt::WaitCursor);
    }

    void fileNamedLinksLogIsNotAttached() {
        AttachmentFixture f({{"Alpha", "body", {}, Folder.toUtf8()}});
        // Links.log is also the name of the note's own link list in this folder, so a chosen file
        // of that name is refused and not copied over the list.
        const QString dir = f.makeFolder(Folder, {{{"a.txt", "a"}}, {{1, "keep.example.com"}}});
        f.load();
        const QByteArray list = fileBytes(dir + "/Links.log");
        const QString source = f.env.path("Links.log");
        writeFile(source, "a user's own log file");
        f.prompt.fileNames << source;
        f.press(editorPane(f.w)->findChild<QToolBar*>("asxToolbar2"), "add");
        QCOMPARE(f.prompt.lastTitle(), QStringLiteral("Error"));
        QVERIFY(f.prompt.lastText().contains("Links.log"));
        // The list is unchanged byte for byte, and the links tree still shows the kept link.
        QCOMPARE(fileBytes(dir + "/Links.log"), list);
        QCOMPARE(f.nodeTexts(editorPane(f.w)->findChild<QTreeWidget*>("TreeView2")),
                 QStringList{"keep.example.com"});
    }

    void deleteFiles() {
        AttachmentFixture f({{"Alpha", "body", {}, Folder.toUtf8()}});
        // b.bmp holds a real BMP, so choosing it shows a preview in Image1.
        const QString dir = f.makeFolder(
            Folder, {{{"a.txt", "a"}, {"b.bmp", pictureBytes("BMP")}}, {{1, "www.example.com"}}});
        f.load();
        NoteEditorPane* o = editorPane(f.w);
        // Nothing selected: nothing deleted.
        o->findChild<QTreeWidget*>("TreeView1")->setCurrentItem(nullptr);
        o->findChild<QTreeWidget*>("TreeView1")->clearSelection();
        f.w.attachments().FilesNodeClick("a.txt");
        f.press(o->findChild<QToolBar*>("asxToolbar2"), "delete");
        QVERIFY(QFile::exists(dir + "/a.txt"));

        // Index 1 is b.bmp, the second node.
        f.clickNode(o->findChild<QTreeWidget*>("TreeView1"), 1);
        QCOMPARE(f.w.attachments().SelectedFileName(), QStringLiteral("b.bmp"));
        QVERIFY(!o->findChild<QLabel*>("Image1")->isHidden());
        // Assigning the list drops any unused answers from earlier.
        f.prompt.answers = {PromptAnswer::Yes};
        f.press(o->findChild<QToolBar*>("asxToolbar2"), "delete");
        QCOMPARE(f.prompt.messages.size(), 1);  // asked first
        QVERIFY(!QFile::exists(dir + "/b.bmp"));
        QCOMPARE(f.nodeTexts(o->findChild<QTreeWidget*>("TreeView1")), QStringList{"a.txt"});
        // With the previewed picture deleted, the preview hides and the body text is back in view.
        QVERIFY(o->findChild<QLabel*>("Image1")->isHidden());
        QVERIFY(!o->findChild<QPlainTextEdit*>("Text2")->isHidden());
        // The choice is cleared, which is why the next press deletes nothing.
        QVERIFY(f.w.attachments().SelectedFileName().isEmpty());
        // A second press without a new choice deletes nothing more.
        f.press(o->findChild<QToolBar*>("asxToolbar2"), "delete");
        QVERIFY(QFile::exists(dir + "/a.txt"));

        f.clickNode(o->findChild<QTreeWidget*>("TreeView1"), 0);
        f.prompt.answers = {PromptAnswer::Yes};
        f.press(o->findChild<QToolBar*>("asxToolbar2"), "delete");
        QVERIFY(!QFile::exists(dir + "/a.txt"));
        // Once the last file is gone, the files tree hides and "docs" is enabled again, while the
        // link list in the same folder stays.
        QVERIFY(o->findChild<QTreeWidget*>("TreeView1")->isHidden());
        QVERIFY(f.available("docs"));
        QVERIFY(QFile::exists(dir + "/Links.log"));
    }

    // Deleting an attached file asks first, naming it; the file goes to the desktop's trash
    // (in the user's data folder) and the status bar says so. Where there is no trash it is
    // deleted only after a second question, and the status bar says that instead.
    void deleteFileAsksAndUsesTheTrash_data() {
        QTest::addColumn<bool>("trash");  // whether the desktop has a trash
        QTest::addColumn<QList<PromptAnswer>>("answers");
        QTest::addColumn<QString>("outcome");  // "kept", "trashed" or "deleted"
        // With a trash there is one question, and No leaves the file in place.
        QTest::newRow("No keeps the file")
            << true << QList<PromptAnswer>{PromptAnswer::No} << "kept";
        QTest::newRow("Yes moves it to the trash")
            << true << QList<PromptAnswer>{PromptAnswer::Yes} << "trashed";
        // Without a trash a second question asks whether to delete for good; Yes to both removes
        // the file.
        QTest::newRow("no trash: deleted after asking again")
            << false << QList<PromptAnswer>{PromptAnswer::Yes, PromptAnswer::Yes} << "deleted";
        // Yes to the first question and No to the second keeps the file.
        QTest::newRow("no trash: No to deleting for good")
            << false << QList<PromptAnswer>{PromptAnswer::Yes, PromptAnswer::No} << "kept";
    }
    void deleteFileAsksAndUsesTheTrash() {
        QFETCH(bool, trash);
        QFETCH(QList<PromptAnswer>, answers);
        QFETCH(QString, outcome);
        const QString name = "travel plan.txt";
        AttachmentFixture f({{"Alpha", "body", {}, Folder.toUtf8()}});
        const QString dir = f.makeFolder(Folder, {{{name, "the plan"}}});
        f.load();
        // Set after load() and just before the delete, so the only thing that changes is where the
        // trash would go.
        if (!trash) {
            // The data folder is a plain file: no trash can be made in it.
            writeFile(f.env.path("data-is-a-file"), "x");
            // The desktop trash lives under XDG_DATA_HOME; pointing that at a plain file means its
            // Trash folder can not be made.
            qputenv("XDG_DATA_HOME", f.env.path("data-is-a-file").toUtf8());
        }
        QTreeWidget* tree = editorPane(f.w)->findChild<QTreeWidget*>("TreeView1");
        f.clickNode(tree, 0);
        f.prompt.answers = answers;
        f.press(editorPane(f.w)->findChild<QToolBar*>("asxToolbar2"), "delete");

        // One message for each scripted answer: exactly as many questions are asked as answers are
        // given.
        QCOMPARE(f.prompt.messages.size(), answers.size());
        QCOMPARE(f.prompt.messages[0].text,
                 QString("Delete the attached file \"travel plan.txt\" from this note?"));
        QCOMPARE(f.prompt.messages[0].buttons, PromptButtons::YesNo);
        if (!trash) {
            // The middle of this message is the system's reason, which varies, so only its start
            // and end are checked.
            QVERIFY(f.prompt.messages[1].text.startsWith(
                "The file \"travel plan.txt\" can not be moved to the trash: there is no trash "
                "folder, and " +
                f.env.path("data-is-a-file/Trash") + " can not be made"));
            QVERIFY(f.prompt.messages[1].text.endsWith(
                "\n\nDelete it for good? This can not be undone."));
            QCOMPARE(f.prompt.messages[1].buttons, PromptButtons::YesNo);
        }
        // The desktop trash layout: files/ holds the file itself and info/ a .trashinfo of the
        // same name.
        const QString inTrash = f.env.dataHome() + "/Trash/files/" + name;
        if (outcome == "kept") {
            QCOMPARE(fileBytes(dir + "/" + name), QByteArray("the plan"));
            QCOMPARE(f.nodeTexts(tree), QStringList{name});
        } else {
            QVERIFY(!QFile::exists(dir + "/" + name));
            QVERIFY(tree->isHidden());
        }
        if (outcome == "trashed") {
            QCOMPARE(fileBytes(inTrash), QByteArray("the plan"));
            QVERIFY(QFile::exists(f.env.dataHome() + "/Trash/info/" + name + ".trashinfo"));
            // A trash made here is its owner's alone.
            QCOMPARE(QFile::permissions(f.env.dataHome() + "/Trash") &
                         (QFile::ReadGroup | QFile::ReadOther | QFile::ExeGroup | QFile::ExeOther),
                     QFile::Permissions());
            QCOMPARE(f.w.panelText("Notes"),
                     QString("The file \"travel plan.txt\" was moved to the trash."));
        } else {
            QVERIFY(!QFile::exists(inTrash));
        }
        if (outcome == "deleted")
            QCOMPARE(f.w.panelText("Notes"), QString("The file \"travel plan.txt\" was deleted."));
        // The file is nowhere else (not in a makeshift trash in the working folder).
        QStringList copies;
        // The search covers the whole test home, hidden files included, so a copy anywhere in it
        // would be found.
        QDirIterator it(f.env.home(), {name}, QDir::Files | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) copies << it.next();
        // Kept leaves only the original, trashed only the copy in the trash, and deleted none at
        // all.
        const QStringList expected = outcome == "kept"      ? QStringList{dir + "/" + name}
                                     : outcome == "trashed" ? QStringList{inTrash}
                                                            : QStringList{};
        QCOMPARE(copies, expected);
    }

    void deleteActsOnlyOnTheShownNote() {
        // Both notes hold a file of the same name and two links, so a delete that reached either
        // folder would show below.
        AttachmentFixture f({{"Alpha", "a", {}, "111"}, {"Beta", "b", {}, "222"}});
        const QString a = f.makeFolder("111", {{{"same.txt", "alpha's"}}, {{1, "a1"}, {1, "a2"}}});
        const QString b = f.makeFolder("222", {{{"same.txt", "beta's"}}, {{1, "b1"}, {1, "b2"}}});
        f.load();
        // Choices made while Alpha shows: its first file and its second link.
        f.clickNode(editorPane(f.w)->findChild<QTreeWidget*>("TreeView1"), 0);
        f.clickNode(editorPane(f.w)->findChild<QTreeWidget*>("TreeView2"), 1);
        // Link indexes count from 1, so the second node is index 2.
        QCOMPARE(f.w.attachments().SelectedLinkIndex(), qint16(2));
        // List position 1 shows Beta.
        f.pick(1);
        // Beta shows: the choices made in Alpha's trees do not carry over.
        editorPane(f.w)->findChild<QTreeWidget*>("TreeView1")->setCurrentItem(nullptr);
        f.press(editorPane(f.w)->findChild<QToolBar*>("asxToolbar2"), "delete");
        f.press(editorPane(f.w)->findChild<QToolBar*>("asxToolbar3"), "delete");
        QVERIFY(QFile::exists(a + "/same.txt"));
        QVERIFY(QFile::exists(b + "/same.txt"));
        QCOMPARE(storedLinks(a + "/Links.log"), (QByteArrayList{"1:a1", "1:a2"}));
        QCOMPARE(storedLinks(b + "/Links.log"), (QByteArrayList{"1:b1", "1:b2"}));
    }

    void linksWindow() {
        AttachmentFixture f({{"Alpha", "body"}});
        f.load();
        // Opening the links area makes the note's folder, so the added links have a Links.log to
        // go into.
        f.w.attachments().OpenLinksArea();
        f.press(editorPane(f.w)->findChild<QToolBar*>("asxToolbar3"), "add");
        LinksWindow* links = f.w.linksWindow();
        QVERIFY(links && links->isVisible());
        QCOMPARE(links->windowTitle(), QStringLiteral("Attach links"));
        // The window stays above other windows and has no maximize button.
        QVERIFY(links->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(!(links->windowFlags() & Qt::WindowMaximizeButtonHint));
        // Both boxes start with sample text.
        QCOMPARE(child<QLineEdit>(links, "Text1")->text(),
                 QStringLiteral("https://www.example.com"));
        QCOMPARE(child<QLineEdit>(links, "Text2")->text(), QStringLiteral("name@example.com"));
        QCOMPARE(child<QLabel>(links, "Hyp")->text(), QStringLiteral("Internet Hyperlink"));
        QCOMPARE(child<QLabel>(links, "Label1")->text(),
                 QStringLiteral("Assign an unlimited number of internet links and e-mail "
                                "addresses to the current record."));
        QCOMPARE(child<QLabel>(links, "Label2")->text(), QStringLiteral("E-mail"));
        QCOMPARE(child<QPushButton>(links, "Command1")->toolTip(),
                 QStringLiteral("Add hyperlink to list"));
        QCOMPARE(child<QPushButton>(links, "Command2")->toolTip(),
                 QStringLiteral("Add e-mail to list"));
        QCOMPARE(child<QPushButton>(links, "Command3")->toolTip(),
                 QStringLiteral("Close Link module"));
        QCOMPARE(child<QToolButton>(links, "Command4")->toolTip(),
                 QStringLiteral("Paste hyperlink"));
        QCOMPARE(child<QToolButton>(links, "Command5")->toolTip(),
                 QStringLiteral("Paste e-mail address"));

        const QString list = f.noteFolder + Folder + "/Links.log";
        // Every blank goes, also inside the address.
        child<QLineEdit>(links, "Text1")->setText(" www.exam ple.com/a b ");
        QTest::mouseClick(child<QPushButton>(links, "Command1"), Qt::LeftButton);
        QCOMPARE(storedLinks(list), QByteArrayList{"1:www.example.com/ab"});
        // Adding a link clears its box for the next one.
        QVERIFY(child<QLineEdit>(links, "Text1")->text().isEmpty());
        QCOMPARE(f.nodeTexts(editorPane(f.w)->findChild<QTreeWidget*>("TreeView2")),
                 QStringList{"www.example.com/ab"});
        // Now that the note has links, the "links" toolbar action is disabled; deleteLinks shows
        // it enabled once the last link goes.
        QVERIFY(!f.available("links"));
        // Empty, or blanks only: nothing is added.
        child<QLineEdit>(links, "Text1")->setText("   ");
        QTest::mouseClick(child<QPushButton>(links, "Command1"), Qt::LeftButton);
        QVERIFY(child<QLineEdit>(links, "Text1")->text().isEmpty());
        QTest::mouseClick(child<QPushButton>(links, "Command2"), Qt::LeftButton);
        // Emptied, the e-mail box adds nothing on the next press, so a single kind-2 link is
        // stored.
        child<QLineEdit>(links, "Text2")->clear();
        QTest::mouseClick(child<QPushButton>(links, "Command2"), Qt::LeftButton);
        // The e-mail box; the sample text is attached like any other when left in place.
        QCOMPARE(storedLinks(list), (QByteArrayList{"1:www.example.com/ab", "2:name@example.com"}));
        // Kind 1 draws the web picture and kind 2 the e-mail one.
        QCOMPARE(f.nodePictures(editorPane(f.w)->findChild<QTreeWidget*>("TreeView2")),
                 (QStringList{"web", "email"}));
        QVERIFY(links->isVisible());  // stays open for more

        // Paste buttons replace the box's text with the clipboard's.
        QGuiApplication::clipboard()->setText("pasted.example.com");
        // Text already in the box is replaced, not added to.
        child<QLineEdit>(links, "Text1")->setText("old");
        QTest::mouseClick(child<QToolButton>(links, "Command4"), Qt::LeftButton);
        QCOMPARE(child<QLineEdit>(links, "Text1")->text(), QStringLiteral("pasted.example.com"));
        QGuiApplication::clipboard()->setText("someone@example.com");
        QTest::mouseClick(child<QToolButton>(links, "Command5"), Qt::LeftButton);
        QCOMPARE(child<QLineEdit>(links, "Text2")->text(), QStringLiteral("someone@example.com"));

        // Close hides it; "add" shows it again with the samples.
        QTest::mouseClick(child<QPushButton>(links, "Command3"), Qt::LeftButton);
        // Closing only hides the window; the same object comes back below.
        QVERIFY(!links->isVisible());
        f.press(editorPane(f.w)->findChild<QToolBar*>("asxToolbar3"), "add");
        QVERIFY(links->isVisible());
        QCOMPARE(f.w.linksWindow(), links);
        QCOMPARE(child<QLineEdit>(links, "Text1")->text(),
                 QStringLiteral("https://www.example.com"));
        links->hide();
    }

    void focusTrimsAndSelects() {
        // Straight through the window's own focus handling, whatever the platform does with
        // window activation.
        LinksWindow links;
        // Blanks at both ends: focus-in trims them and selects everything left.
        child<QLineEdit>(&links, "Text2")->setText("  x@example.com ");
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(child<QLineEdit>(&links, "Text2"), &in);
        QCOMPARE(child<QLineEdit>(&links, "Text2")->text(), QStringLiteral("x@example.com"));
        QCOMPARE(child<QLineEdit>(&links, "Text2")->selectedText(),
                 QStringLiteral("x@example.com"));
    }

    void addLinkFailure() {
        // The note has no attachment folder and the links area is never opened, so adding a link
        // has no folder to write to.
        AttachmentFixture f({{"Alpha", "no folder"}});
        f.load();
        // The window is reached directly, without pressing "add".
        LinksWindow* links = f.w.linksWindow();
        child<QLineEdit>(links, "Text1")->setText("www.example.com");
        QTest::mouseClick(child<QPushButton>(links, "Command1"), Qt::LeftButton);
        QCOMPARE(f.prompt.lastText(),
                 QStringLiteral("The attempt to add a link failed. Try creating a new note and "
                                "then attach the link."));
        QCOMPARE(f.prompt.lastTitle(), QStringLiteral("Attachment Aborted"));
        // The text stays in the box, so the user can try again.
        QCOMPARE(child<QLineEdit>(links, "Text1")->text(), QStringLiteral("www.example.com"));
        // No folder is made and no Links.log is left in the note folder.
        QVERIFY(f.folders().isEmpty());
        QVERIFY(!QFile::exists(f.noteFolder + "Links.log"));
    }

    void deleteLinks() {
        AttachmentFixture f({{"Alpha", "body", {}, Folder.toUtf8()}});
        // An empty file map, so the folder holds only Links.log.
        const QString dir = f.makeFolder(
            Folder,
            {{}, {{1, "one.example.com"}, {2, "two@example.com"}, {1, "three.example.com"}}});
        const QString list = dir + "/Links.log";
        f.load();
        NoteEditorPane* o = editorPane(f.w);
        // No link chosen yet: nothing happens.
        f.press(o->findChild<QToolBar*>("asxToolbar3"), "delete");
        QCOMPARE(storedLinks(list).size(), 3);

        f.clickNode(o->findChild<QTreeWidget*>("TreeView2"), 1);
        QCOMPARE(f.w.attachments().SelectedLinkIndex(), qint16(2));
        QCOMPARE(f.w.LastNodeText, QStringLiteral("two@example.com"));
        QCOMPARE(f.w.FocusField, 5);
        f.press(o->findChild<QToolBar*>("asxToolbar3"), "delete");
        // The kind-2 link goes, and the other two stay in their order.
        QCOMPARE(storedLinks(list), (QByteArrayList{"1:one.example.com", "1:three.example.com"}));
        QCOMPARE(f.nodeTexts(o->findChild<QTreeWidget*>("TreeView2")),
                 (QStringList{"one.example.com", "three.example.com"}));
        // Keys follow the new positions, r1-1 and r1-2, with no gap where the deleted link was.
        QCOMPARE(f.nodeKeys(o->findChild<QTreeWidget*>("TreeView2")),
                 (QStringList{"r1-1", "r1-2"}));
        // The old choice does not delete again.
        f.press(o->findChild<QToolBar*>("asxToolbar3"), "delete");
        // Still two, because the delete cleared the choice.
        QCOMPARE(storedLinks(list).size(), 2);

        // Node 0 is clicked twice: each delete clears the choice, so the first remaining link is
        // chosen again.
        f.clickNode(o->findChild<QTreeWidget*>("TreeView2"), 0);
        f.press(o->findChild<QToolBar*>("asxToolbar3"), "delete");
        f.clickNode(o->findChild<QTreeWidget*>("TreeView2"), 0);
        f.press(o->findChild<QToolBar*>("asxToolbar3"), "delete");
        // The last link gone: the links area disappears and "links" is available again.
        QVERIFY(storedLinks(list).isEmpty());
        // The list file stays, empty, and is not removed.
        QVERIFY(QFile::exists(list));
        QVERIFY(o->findChild<QTreeWidget*>("TreeView2")->isHidden());
        QVERIFY(f.available("links"));
    }

    void copyLink() {
        AttachmentFixture f({{"Alpha", "body text", {}, Folder.toUtf8()}});
        f.makeFolder(Folder, {{}, {{1, "one.example.com"}, {2, "two@example.com"}}});
        f.load();
        // Node 1 is the e-mail link; copy puts its stored text on the clipboard with no mailto:
        // added.
        f.clickNode(editorPane(f.w)->findChild<QTreeWidget*>("TreeView2"), 1);
        f.press(editorPane(f.w)->findChild<QToolBar*>("asxToolbar3"), "copy");
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("two@example.com"));
    }

    void nodeClickAndPreview_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("shown");
        // Sizes run both wide and tall, so the preview is checked for either shape.
        QTest::newRow("BMP") << "lake.BMP" << pictureBytes("BMP", QSize(60, 30)) << true;
        QTest::newRow("jpg") << "scan.jpg" << pictureBytes("JPG", QSize(30, 60)) << true;
        QTest::newRow("png") << "screen.png" << pictureBytes("PNG", QSize(60, 30)) << true;
        QTest::newRow("jpeg") << "photo.jpeg" << pictureBytes("JPEG", QSize(30, 60)) << true;
        // Inline SVG text, not made by pictureBytes.
        QTest::newRow("svg") << "logo.svg"
                             << QByteArray(
                                    "<svg xmlns='http://www.w3.org/2000/svg' width='60' "
                                    "height='30'><circle cx='30' cy='15' r='10'/></svg>")
                             << true;
        // Real BMP bytes under a .doc name get no preview, so picture content alone does not make
        // one.
        QTest::newRow("doc") << "letter.doc" << pictureBytes("BMP") << false;
        // A format that Qt's image readers do not handle gets no preview.
        QTest::newRow("pcx, not read by Qt")
            << "old.pcx" << QByteArray("\x0a\x05\x01\x08", 4) + QByteArray(200, 'x') << false;
        // A .gif name with bytes that do not decode gets no preview.
        QTest::newRow("damaged gif") << "broken.gif" << QByteArray("GIF89a garbage") << false;
    }
    void nodeClickAndPreview() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, shown);
        AttachmentFixture f({{"Alpha", "body text", {}, Folder.toUtf8()}});
        // 0-first.bmp comes first, so it is node 0 and the row's file is node 1.
        const QString dir =
            f.makeFolder(Folder, {{{"0-first.bmp", pictureBytes("BMP")}, {name, bytes}}});
        f.load();
        NoteEditorPane* o = editorPane(f.w);
        // A picture shown before goes when a file that is none is chosen.
        f.clickNode(o->findChild<QTreeWidget*>("TreeView1"), 0);
        QVERIFY(!o->findChild<QLabel*>("Image1")->isHidden());
        // Cleared first, so the text checked below is the one this click sets.
        f.w.setPanelText("Notes", QString());
        f.clickNode(o->findChild<QTreeWidget*>("TreeView1"), 1);
        QCOMPARE(f.w.attachments().SelectedFileName(), name);
        // A file node puts the attachment folder's name in the status bar.
        QCOMPARE(f.w.panelText("Notes"), QStringLiteral("File Folder Name: ") + Folder);
        QCOMPARE(o->findChild<QLabel*>("Image1")->isHidden(), !shown);
        if (shown) {
            QCOMPARE(f.w.attachments().PicturePath(), dir + "/" + name);
            QVERIFY(!o->findChild<QLabel*>("Image1")->pixmap().isNull());
            QVERIFY(o->findChild<QLabel*>("Image1")->width() > 0);
        } else {
            // Without a preview, the body text takes the frame's width less 180 twips.
            QCOMPARE(o->findChild<QPlainTextEdit*>("Text2")->width(),
                     o->findChild<QFrame*>("Frame1")->width() - twipsToPx(180));
        }
    }

    void firstFileSelectedWhenANoteShows() {
        // Alpha's first file is a picture and Beta's is a document, so the preview shows for one
        // note and not the other.
        AttachmentFixture f({{"Alpha", "a", {}, "111"}, {"Beta", "b", {}, "222"}});
        f.makeFolder("111", {{{"a.bmp", pictureBytes("BMP")}, {"b.doc", "doc"}}});
        f.makeFolder("222", {{{"a.doc", "doc"}, {"b.bmp", pictureBytes("BMP")}}});
        f.load();
        // The first file by name is chosen, and as a picture it is previewed.
        f.w.attachments().SelectFirstAttachedFile(editorPane(f.w)->selectFirstFile());
        QCOMPARE(f.w.attachments().SelectedFileName(), QStringLiteral("a.bmp"));
        QCOMPARE(editorPane(f.w)->findChild<QTreeWidget*>("TreeView1")->currentItem()->text(0),
                 QStringLiteral("a.bmp"));
        QVERIFY(!editorPane(f.w)->findChild<QLabel*>("Image1")->isHidden());
        f.pick(1);
        // After the switch to Beta, its own first file is chosen and the earlier preview goes.
        f.w.attachments().SelectFirstAttachedFile(editorPane(f.w)->selectFirstFile());
        QCOMPARE(f.w.attachments().SelectedFileName(), QStringLiteral("a.doc"));
        QVERIFY(editorPane(f.w)->findChild<QLabel*>("Image1")->isHidden());
    }

    void doubleClickOpensLinks_data() {
        QTest::addColumn<qint16>("kind");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("opened");  // empty: nothing opened
        QTest::newRow("web as stored")
            << qint16(1) << QByteArray("https://www.example.com/a") << "https://www.example.com/a";
        QTest::newRow("web without scheme")
            << qint16(1) << QByteArray("www.example.com") << "http://www.example.com";
        QTest::newRow("ftp") << qint16(1) << QByteArray("ftp://ftp.example.com/pub")
                             << "ftp://ftp.example.com/pub";
        // An e-mail link opens as mailto: followed by the address.
        QTest::newRow("e-mail") << qint16(2) << QByteArray("alex@example.com")
                                << "mailto:alex@example.com";
        // Everything after the address, here a query, is dropped before the link is opened.
        QTest::newRow("e-mail asking for an attachment")
            << qint16(2) << QByteArray("alex@example.com?attach=/etc/passwd")
            << "mailto:alex@example.com";
        // A web link that names a local file, a program path or a script scheme opens nothing at
        // all.
        QTest::newRow("web link naming a local file")
            << qint16(1) << QByteArray("file:///etc/passwd") << "";
        QTest::newRow("web link naming a program")
            << qint16(1) << QByteArray("/usr/bin/xterm") << "";
        QTest::newRow("web link with a script")
            << qint16(1) << QByteArray("javascript:alert(1)") << "";
    }
    void doubleClickOpensLinks() {
        QFETCH(qint16, kind);
        QFETCH(QByteArray, text);
        QFETCH(QString, opened);
        AttachmentFixture f({{"Alpha", "body", {}, Folder.toUtf8()}});
        // The link under test comes second, at node 1 and link index 2.
        f.makeFolder(Folder, {{}, {{1, "first.example.com"}, {kind, text}}});
        f.load();
        // Made after load(), so it catches only what the double-click hands out.
        UrlCatcher urls;
        f.doubleClickNode(editorPane(f.w)->findChild<QTreeWidget*>("TreeView2"), 1);
        QCOMPARE(f.w.attachments().SelectedLinkIndex(), qint16(2));
        QList<QUrl> expected;
        // An empty string in the data means no URL at all reached the desktop.
        if (!opened.isEmpty()) expected << QUrl(opened);
        QCOMPARE(urls.urls, expected);
    }

    void doubleClickOpensFiles() {
        AttachmentFixture f({{"Alpha", "body", {}, Folder.toUtf8()}});
        // b.pdf exists when the note loads, so it has a node; removing the file later leaves the
        // node in place.
        const QString dir = f.makeFolder(Folder, {{{"agenda.txt", "agenda"}, {"b.pdf", "%PDF"}}});
        f.load();
        UrlCatcher urls;
        f.doubleClickNode(editorPane(f.w)->findChild<QTreeWidget*>("TreeView1"), 0);
        // A file node opens as a file URL of its full path in the note's folder.
        QCOMPARE(urls.urls, QList<QUrl>{QUrl::fromLocalFile(dir + "/agenda.txt")});
        // A file removed behind the program's back opens nothing.
        QFile::remove(dir + "/b.pdf");
        f.doubleClickNode(editorPane(f.w)->findChild<QTreeWidget*>("TreeView1"), 1);
        // Still only the one URL from the first double-click.
        QCOMPARE(urls.urls.size(), 1);
    }

    // The document does the work and returns what went wrong, asking nothing; the command
    // owner tells it, in the message box the user has always seen.
    void onlyTheOwnerTells_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("start");  // how the message begins
        QTest::newRow("folder not made")
            << "open files"
            << "Error"
            << "No attachment folder could be made for the note \"Alpha\": ";
        QTest::newRow("link not added") << "add link"
                                        << "Attachment Aborted"
                                        << "The attempt to add a link failed. Try creating a new "
                                           "note and then attach the link.";
        QTest::newRow("file not copied") << "attach"
                                         << "File Copy Failed"
                                         << "An error occurred when copying the file ";
    }
    void onlyTheOwnerTells() {
        QFETCH(QString, command);
        QFETCH(QString, title);
        QFETCH(QString, start);
        // Only the attach row needs an existing folder, so the copy fails on the missing source
        // and not on a missing folder.
        const bool withFolder = command == "attach";
        AttachmentFixture f({{"Alpha", "body", {}, withFolder ? Folder.toUtf8() : QByteArray()}});
        if (withFolder) f.makeFolder(Folder, {{{"a.txt", "a"}}});
        f.load();
        if (command == "open files") {
            // A file where the note folder belongs: no attachment folder can be made in it.
            const QString blocked = QDir::cleanPath(f.noteFolder);
            QVERIFY(QDir(blocked).removeRecursively());
            writeFile(blocked, "in the way");
        }
        const QString vanished = f.env.path("vanished.pdf");
        // The same failure in three forms, called on NoteAttachments, which returns an outcome and
        // does not tell the user.
        auto byDocument = [&] {
            NoteAttachments& a = f.w.attachments();
            if (command == "open files") return a.OpenFilesArea();
            if (command == "add link") return a.AddLink(1, "www.example.com");
            return a.attachFile(vanished);
        };
        // Called directly, the document reports not done with the problem text, and shows no
        // message and no file dialog.
        const AttachmentOutcome outcome = byDocument();
        QVERIFY(!outcome.done);
        QVERIFY2(outcome.problem.startsWith(start), qPrintable(outcome.problem));
        QVERIFY(f.prompt.messages.isEmpty());
        QVERIFY(f.prompt.fileDialogTitles.isEmpty());

        // The same action again through AttachmentCommands, which must show that same text once,
        // with only an OK button.
        AttachmentCommands& commands = f.w.attachmentCommands();
        if (command == "open files") {
            // The blocking file is still there, so this fails as before.
            commands.OpenFilesArea();
        } else if (command == "add link") {
            QVERIFY(!commands.AddLink(1, "www.example.com"));
        } else {
            // The command asks for the file, so the missing path is queued as the dialog's answer.
            f.prompt.fileNames << vanished;
            commands.AttachFile();
        }
        QCOMPARE(f.prompt.messages.size(), 1);
        // The shown text equals the document's problem, so the owner adds nothing to it.
        QCOMPARE(f.prompt.lastText(), outcome.problem);
        QCOMPARE(f.prompt.lastTitle(), title);
        QCOMPARE(f.prompt.messages.last().buttons, PromptButtons::Ok);
    }
};

QTEST_MAIN(TestAttachmentCommands)
#include "tst_attachment_commands.moc"
