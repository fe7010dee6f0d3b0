/*
 * Sets up the attachment test fixture. The constructor pins the default locale and the attachment
 * clock, writes the note file and makes its note folder; the destructor puts both pins back so
 * later tests see the defaults. Tests call makeFolder to lay files and link lists on disk before
 * load() opens the note file. The tree helpers read top-level items only and click through the
 * viewport as a user would. The record helpers reread the note file as stored, not the window's
 * state.
 */
#include "attachment_fixture.h"
#include "app/window/main_window.h"

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTest>
#include <QToolBar>

#include "app/desktop/icons.h"
#include "app/document/note_attachments.h"
#include "attachments/attachment_folder.h"
#include "attachments/ui/attachment_trees.h"
#include "store/note_record.h"
#include "test_files.h"

namespace kavrix::test {

namespace {
// UrlCatcher registers for each of these schemes, so a URL of any of them reaches open() instead
// of the desktop.
const char* const Schemes[] = {"http", "https", "ftp", "mailto", "file"};
const char* const Pictures[] = {"xls",     "doc",   "rtf", "txt",  "pdf",
                                "picture", "other", "web", "email"};
}  // namespace

UrlCatcher::UrlCatcher() {
    for (const char* s : Schemes) QDesktopServices::setUrlHandler(QLatin1String(s), this, "open");
}

UrlCatcher::~UrlCatcher() {
    for (const char* s : Schemes) QDesktopServices::unsetUrlHandler(QLatin1String(s));
}

AttachmentFixture::AttachmentFixture(std::initializer_list<FixtureNote> notes) {
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    // Everything that reads the attachment clock sees this one moment, so results do not depend on
    // when the test runs; the destructor resets it with an empty function.
    setAttachmentClock([] { return QDateTime(QDate(2005, 1, 9), QTime(15, 45, 12)); });
    path = writeFile(QList<FixtureNote>(notes));  // "Work.kvx" in the library
    // The note folder is made now, so the relative names given to makeFolder always have a parent.
    noteFolder = env.library() + QStringLiteral("Work Library/");
    QDir().mkpath(noteFolder);
}

AttachmentFixture::~AttachmentFixture() {
    setAttachmentClock({});
    QLocale::setDefault(QLocale::system());
}

QString AttachmentFixture::makeFolder(const QString& name, const FolderContent& content) {
    // A relative name lands in the note folder; an absolute one is used as it is.
    const QString dir = QDir::isAbsolutePath(name) ? name : noteFolder + name;
    QDir().mkpath(dir);
    for (auto it = content.files.begin(); it != content.files.end(); ++it) {
        QFile f(dir + QLatin1Char('/') + it.key());
        if (f.open(QIODevice::WriteOnly)) f.write(it.value());
    }
    for (const auto& [kind, text] : content.links)
        appendLink(dir + QStringLiteral("/Links.log"), kind, text);
    return dir;
}

void AttachmentFixture::load() {
    open(path);
}

void AttachmentFixture::pick(int index) {
    listPane(w)->findChild<SimpleCombo*>("Combo1")->setListIndex(index);
}

QStringList AttachmentFixture::nodeTexts(QTreeWidget* tree) const {
    QStringList out;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) out << tree->topLevelItem(i)->text(0);
    return out;
}

QStringList AttachmentFixture::nodeKeys(QTreeWidget* tree) const {
    QStringList out;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) out << nodeKey(tree->topLevelItem(i));
    return out;
}

QStringList AttachmentFixture::nodePictures(QTreeWidget* tree) const {
    QStringList out;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        // Icons are compared by cache key, so a node matches a name only if its icon is the very
        // QIcon kavrixIcon returns; when two names match, the later one in Pictures wins.
        const qint64 key = tree->topLevelItem(i)->icon(0).cacheKey();
        QString name;
        for (const char* p : Pictures)
            if (kavrixIcon(QLatin1String(p)).cacheKey() == key) name = QLatin1String(p);
        out << name;
    }
    return out;
}

void AttachmentFixture::clickNode(QTreeWidget* tree, int index) {
    QTreeWidgetItem* item = tree->topLevelItem(index);
    QVERIFY(item);
    tree->scrollToItem(item);
    // The item is scrolled into view first, because a click at a centre outside the viewport would
    // reach no node.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
}

void AttachmentFixture::doubleClickNode(QTreeWidget* tree, int index) {
    QTreeWidgetItem* item = tree->topLevelItem(index);
    QVERIFY(item);
    tree->scrollToItem(item);
    const QPoint at = tree->visualItemRect(item).center();
    // The single click selects the node first, as a user's double-click does; mouseDClick alone
    // sends only the double-click event.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
}

void AttachmentFixture::press(QToolBar* bar, const QString& key) {
    for (QAction* a : bar->actions())
        if (a->data().toString() == key) {
            // A hidden button or toolbar fails the test, so a press never passes on a button the
            // user could not reach.
            QVERIFY(a->isVisible() && bar->isVisible());
            a->trigger();
            return;
        }
    QFAIL(qPrintable(QStringLiteral("no button ") + key));
}

bool AttachmentFixture::available(const char* key) const {
    QAction* a = w.toolbarAction(QLatin1String(key));
    return a && a->isEnabled();
}

QByteArray AttachmentFixture::attachFolderOf(int record) const {
    return noteRecordAt(path, record).AttachFolder;
}

qint16 AttachmentFixture::hasAttachFolderOf(int record) const {
    return noteRecordAt(path, record).HasAttachFolder;
}

QStringList AttachmentFixture::folders() const {
    return QDir(noteFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

QByteArray pictureBytes(const char* format, QSize size) {
    QImage img(size, QImage::Format_RGB32);
    img.fill(QColor(40, 110, 160));
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, format);
    return bytes;
}

}  // namespace kavrix::test
