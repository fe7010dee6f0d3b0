// Links.log on its bytes: the 300-byte record, adding and deleting links, the 250-byte cut,
// and lists that are short, damaged or not files at all.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "app/window/main_window.h"
#include "attachments/link_list.h"
#include "example_library.h"
#include "store/codec.h"
#include "test_files.h"

using namespace kavrix;
using namespace kavrix::test;

namespace {

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// A raw record: count, kind and the text encoded and blank padded; unused bytes filled with
// `fill` so that tests can see which bytes a writer leaves alone.
QByteArray record(qint16 count, qint16 kind, const QByteArray& text, char fill = '\0') {
    QByteArray r(LinkRecordLength, fill);
    writeInt16(r.data(), count);
    writeInt16(r.data() + 2, kind);
    writeTextField(r.data() + 4, LinkTextWidth, text);
    return r;
}

QByteArray recordAt(const QByteArray& file, int n) {
    return file.mid(qsizetype(n - 1) * LinkRecordLength, LinkRecordLength);
}

using Entries = std::vector<LinkEntry>;

}  // namespace

class TestLinkList : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    QString path_;

  private slots:

    // A link list made on the format's home platform holds single-byte texts: read as such,
    // a link added to it stored as single bytes, or refused when it can not hold the text.
    void singleByteList_data() {
        QTest::addColumn<QByteArray>("added");
        QTest::addColumn<int>("count");
        QTest::addColumn<QByteArray>("stored");  // the new link's text as stored bytes
        QTest::newRow("accents") << QByteArray("https://example.org/caf\xc3\xa9") << 3
                                 << QByteArray("https://example.org/caf\xe9");
        QTest::newRow("not held") << QByteArray("https://example.org/\xe6\x97\xa5") << 0
                                  << QByteArray();
    }
    void singleByteList() {
        QFETCH(QByteArray, added);
        QFETCH(int, count);
        QFETCH(QByteArray, stored);
        const QString path = dir_.filePath("single-Links.log");
        const QByteArray before =
            record(2, WebLinkKind, "https://example.org/r\xe9sum\xe9") + record(0, EmailLinkKind,
                                                                                "Ren\xe9"
                                                                                "e@example.org");
        writeBytes(path, before);
        const Entries read = readLinkList(path);
        QCOMPARE(read.size(), size_t(2));
        QCOMPARE(read[0].Text, QByteArray("https://example.org/r\xc3\xa9sum\xc3\xa9"));
        QCOMPARE(read[1].Text, QByteArray("Ren\xc3\xa9"
                                          "e@example.org"));
        QCOMPARE(linksFromBytes(before)[1].Text, read[1].Text);
        LinkRecord one;
        QVERIFY(readLinkRecord(path, 2, one));
        QCOMPARE(one.LinkText, read[1].Text);
        QString error;
        QCOMPARE(appendLink(path, WebLinkKind, added, &error), count);
        if (count == 0) {
            QVERIFY2(error.contains(QString::fromUtf8("\xe6\x97\xa5")), qPrintable(error));
            QCOMPARE(QFile(path).size(), before.size());
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), before);
            return;
        }
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(recordAt(f.readAll(), 3).mid(4, LinkTextWidth),
                 record(0, WebLinkKind, stored).mid(4, LinkTextWidth));
        QCOMPARE(readLinkList(path)[2].Text, added);
    }
    void init() {
        path_ = dir_.filePath(QStringLiteral("Links.log"));
        QFile::remove(path_);
    }

    void recordOnBytes() {
        QByteArray raw(LinkRecordLength, '\x55');
        writeInt16(raw.data(), 3);
        setLinkFields(raw, EmailLinkKind, "  mail@example.com ");
        QCOMPARE(raw.size(), 300);
        QCOMPARE(raw.mid(0, 2), QByteArray("\x03\x00", 2));  // count, little-endian: kept
        QCOMPARE(raw.mid(2, 2), QByteArray("\x02\x00", 2));  // kind
        const QByteArray stored = EncodeText("mail@example.com");
        QCOMPARE(raw.mid(4, stored.size()), stored);
        QCOMPARE(raw.mid(4 + stored.size(), 250 - stored.size()),
                 QByteArray(250 - stored.size(), ' '));
        QCOMPARE(raw.mid(254), QByteArray(46, '\x55'));  // unused bytes left as they were

        const LinkRecord back = unpackLinkRecord(raw);
        QCOMPARE(back.LinkCount, qint16(3));
        QCOMPARE(back.LinkKind, qint16(2));
        QCOMPARE(back.LinkText, QByteArray("mail@example.com"));
        // A short record reads its missing bytes as zeros.
        QCOMPARE(unpackLinkRecord(QByteArray("\x01", 1)), (LinkRecord{1, 0, {}}));
    }

    void addFirstLinkCreatesList() {
        QCOMPARE(appendLink(path_, WebLinkKind, "https://www.example.com"), 1);
        const QByteArray bytes = fileBytes(path_);
        QCOMPARE(bytes.size(), 300);
        QCOMPARE(bytes, record(1, 1, "https://www.example.com"));
    }

    void addFurtherLinks() {
        // The second record holds an old count of 9 and old bytes; a writer leaves them.
        writeBytes(path_, record(1, 1, "first", 'x') + record(9, 2, "old", 'y'));
        QCOMPARE(appendLink(path_, EmailLinkKind, "a@example.com"), 2);
        QCOMPARE(appendLink(path_, WebLinkKind, "www.example.org"), 3);
        const QByteArray bytes = fileBytes(path_);
        QCOMPARE(recordAt(bytes, 1), record(3, 1, "first", 'x'));
        QCOMPARE(recordAt(bytes, 2), record(9, 2, "a@example.com", 'y'));
        QCOMPARE(recordAt(bytes, 3), record(0, 1, "www.example.org"));
        QCOMPARE(readLinkList(path_),
                 (Entries{{1, 1, "first"}, {2, 2, "a@example.com"}, {3, 1, "www.example.org"}}));
    }

    void longAddressIsCut_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("stored");
        const QByteArray a250(250, 'a');
        QTest::newRow("300 characters") << QByteArray(300, 'a') << a250;
        QTest::newRow("exactly 250") << a250 << a250;
        // A character that would straddle the cut is left out whole.
        QTest::newRow("multi-byte at the cut")
            << QByteArray(249, 'b') + "\xc3\xa9" + "c" << QByteArray(249, 'b');
    }
    void longAddressIsCut() {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, stored);
        QCOMPARE(appendLink(path_, WebLinkKind, text), 1);
        QCOMPARE(readLinkList(path_), (Entries{{1, 1, stored}}));
        QCOMPARE(fileBytes(path_).size(), 300);
    }

    void deleteLink_data() {
        QTest::addColumn<int>("k");
        QTest::addColumn<QByteArrayList>("shown");
        QTest::newRow("link 2 of 3") << 2 << QByteArrayList{"one", "three"};
        QTest::newRow("link 1 of 3") << 1 << QByteArrayList{"two", "three"};
        QTest::newRow("link 3 of 3") << 3 << QByteArrayList{"one", "two"};
    }
    void deleteLink() {
        QFETCH(int, k);
        QFETCH(QByteArrayList, shown);
        const QByteArray before =
            record(3, 1, "one", 'p') + record(7, 2, "two", 'q') + record(8, 1, "three", 'r');
        writeBytes(path_, before);
        QVERIFY(kavrix::deleteLink(path_, k));
        const QByteArray after = fileBytes(path_);
        QCOMPARE(after.size(), before.size());  // the list never shrinks
        // Each record keeps its own count field and unused bytes; text and kind move down.
        const QByteArrayList texts{"one", "two", "three"};
        const qint16 kinds[] = {1, 2, 1};
        const qint16 counts[] = {2, 7, 8};
        const char fills[] = {'p', 'q', 'r'};
        for (int i = 1; i <= 3; ++i) {
            const int from = i < k ? i : i + 1;
            const QByteArray expected =
                from <= 3 ? record(counts[i - 1], kinds[from - 1], texts[from - 1], fills[i - 1])
                          : record(counts[i - 1], 0, {}, fills[i - 1]);
            if (from > 3) {
                // The record after the last one in use is past the end: it reads as zeros.
                QByteArray zeroTail = expected;
                zeroTail.replace(2, 252, QByteArray(252, '\0'));
                QCOMPARE(recordAt(after, i), zeroTail);
            } else {
                QCOMPARE(recordAt(after, i), expected);
            }
        }
        QByteArrayList got;
        for (const LinkEntry& e : readLinkList(path_)) got << e.Text;
        QCOMPARE(got, shown);
    }

    void deleteLinkKeepsStaleRecordBeyondCount() {
        // Record 4 lies beyond the count: it moves into record 3, and record 4 keeps its
        // content, no longer shown.
        writeBytes(path_, record(3, 1, "one") + record(0, 1, "two") + record(0, 1, "three") +
                              record(0, 2, "stale"));
        QVERIFY(kavrix::deleteLink(path_, 2));
        const QByteArray after = fileBytes(path_);
        QCOMPARE(recordAt(after, 3), record(0, 2, "stale"));
        QCOMPARE(recordAt(after, 4), record(0, 2, "stale"));
        QCOMPARE(readLinkList(path_), (Entries{{1, 1, "one"}, {2, 1, "three"}}));
    }

    void deleteOnlyLink() {
        QCOMPARE(appendLink(path_, EmailLinkKind, "only@example.com"), 1);
        QVERIFY(kavrix::deleteLink(path_, 1));
        qint16 count = -1;
        bool exists = false;
        QVERIFY(readLinkList(path_, &count, &exists).empty());
        QCOMPARE(count, qint16(0));
        QVERIFY(exists);  // the list stays, with count 0
        // The next link goes to record 1 again.
        QCOMPARE(appendLink(path_, WebLinkKind, "again.example.com"), 1);
        QCOMPARE(readLinkList(path_), (Entries{{1, 1, "again.example.com"}}));
    }

    void deleteOutsideTheListDoesNothing_data() {
        QTest::addColumn<int>("k");
        QTest::newRow("no link selected") << 0;
        QTest::newRow("negative") << -1;
        QTest::newRow("past the count") << 3;
        QTest::newRow("far past") << 32767;
    }
    void deleteOutsideTheListDoesNothing() {
        QFETCH(int, k);
        const QByteArray before = record(2, 1, "one") + record(0, 2, "two") + record(0, 1, "old");
        writeBytes(path_, before);
        QVERIFY(!kavrix::deleteLink(path_, k));
        QCOMPARE(fileBytes(path_), before);
    }

    void deleteFromMissingListDoesNothing() {
        QVERIFY(!kavrix::deleteLink(path_, 1));
        QVERIFY(!QFile::exists(path_));
    }

    void damagedLists_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("count");
        QTest::addColumn<QByteArrayList>("shown");
        QTest::newRow("empty file") << QByteArray() << 0 << QByteArrayList{};
        QTest::newRow("count beyond the records present")
            << record(32767, 1, "one") + record(0, 2, "two") << 32767
            << QByteArrayList{"one", "two"};
        QTest::newRow("negative count") << record(-5, 1, "one") << -5 << QByteArrayList{};
        QTest::newRow("kinds other than 1 and 2 are not shown")
            << record(4, 0, "zero") + record(0, 3, "three") + record(0, -1, "minus") +
                   record(0, 2, "mail")
            << 4 << QByteArrayList{"mail"};
        QTest::newRow("partial last record") << record(2, 1, "one") + record(0, 1, "two").left(30)
                                             << 2 << QByteArrayList{"one", "two"};
        // A text that is not UTF-8 makes a single-byte list: 0xF8 is "ø".
        QTest::newRow("stray bytes") << QByteArray("\x02\x00\x01\x00\xff\x08", 6) << 2
                                     << QByteArrayList{QByteArray("\xc3\xb8\x01", 3)};
    }
    void damagedLists() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, count);
        QFETCH(QByteArrayList, shown);
        writeBytes(path_, bytes);
        qint16 c = 0;
        QByteArrayList got;
        for (const LinkEntry& e : readLinkList(path_, &c)) got << e.Text;
        QCOMPARE(int(c), count);
        QCOMPARE(got, shown);
        // The loader of bytes in memory agrees with the file reader.
        got.clear();
        for (const LinkEntry& e : linksFromBytes(bytes)) got << e.Text;
        QCOMPARE(got, shown);
    }

    void addToDamagedLists_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("newCount");
        QTest::newRow("negative count starts afresh") << record(-3, 1, "old") << 1;
        QTest::newRow("full list refuses") << record(32767, 1, "old") << 0;
    }
    void addToDamagedLists() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, newCount);
        writeBytes(path_, bytes);
        QString error;
        QCOMPARE(appendLink(path_, WebLinkKind, "new.example.com", &error), newCount);
        if (newCount == 0) {
            QVERIFY(!error.isEmpty());
            QCOMPARE(fileBytes(path_), bytes);
        } else {
            QCOMPARE(readLinkList(path_), (Entries{{1, 1, "new.example.com"}}));
        }
    }

    // Another machine changed the list (written into it, or a new file renamed over it): a
    // write bound to the list as it was read before writes nothing and says why; bound to the
    // list as it now is, it is made, and the guard follows it.
    void anOutdatedPictureWritesNothing_data() {
        QTest::addColumn<bool>("replaced");
        QTest::addColumn<bool>("deleting");
        QTest::newRow("written into, add") << false << false;
        QTest::newRow("written into, delete") << false << true;
        QTest::newRow("replaced, add") << true << false;
        QTest::newRow("replaced, delete") << true << true;
    }
    void anOutdatedPictureWritesNothing() {
        QFETCH(bool, replaced);
        QFETCH(bool, deleting);
        writeBytes(path_, record(2, 1, "one") + record(0, 1, "two"));
        FileIdentity seen;
        QCOMPARE(readLinkList(path_, nullptr, nullptr, &seen).size(), size_t(2));
        QVERIFY(seen.exists());
        const QByteArray theirs = record(3, 1, "one") + record(0, 1, "two") + record(0, 2, "x@y");
        if (replaced) {
            writeBytes(path_ + ".tmp", theirs);
            QVERIFY(QFile::remove(path_));
            QVERIFY(QFile::rename(path_ + ".tmp", path_));
        } else {
            QCOMPARE(appendLink(path_, EmailLinkKind, "x@y"), 3);
        }
        QCOMPARE(fileBytes(path_), theirs);

        auto run = [&](FileIdentity& guard, bool& changed) {
            QString error;
            return deleting ? kavrix::deleteLink(path_, 1, &error, &guard, &changed)
                            : appendLink(path_, WebLinkKind, "mine", &error, &guard, &changed) > 0;
        };
        FileIdentity guard = seen;
        bool changed = false;
        QVERIFY(!run(guard, changed));
        QVERIFY(changed);
        QCOMPARE(guard, seen);
        QCOMPARE(fileBytes(path_), theirs);

        readLinkList(path_, nullptr, nullptr, &guard);
        QVERIFY(run(guard, changed));
        QVERIFY(!changed);
        QCOMPARE(guard, identityOf(path_));
        Entries expected =
            deleting ? Entries{{1, 1, "two"}, {2, 2, "x@y"}}
                     : Entries{{1, 1, "one"}, {2, 1, "two"}, {3, 2, "x@y"}, {4, 1, "mine"}};
        QCOMPARE(readLinkList(path_), expected);
    }

    // A caller that saw no list may start one while there is none, not write over one that
    // appeared since.
    void aGuardThatSawNoList() {
        FileIdentity seen;
        bool exists = true;
        readLinkList(path_, nullptr, &exists, &seen);
        QVERIFY(!exists);
        QVERIFY(!seen.exists());
        writeBytes(path_, record(1, 1, "theirs"));
        FileIdentity guard = seen;
        bool changed = false;
        QCOMPARE(appendLink(path_, WebLinkKind, "mine", nullptr, &guard, &changed), 0);
        QVERIFY(changed);
        QCOMPARE(fileBytes(path_), record(1, 1, "theirs"));

        QVERIFY(QFile::remove(path_));
        guard = seen;
        QCOMPARE(appendLink(path_, WebLinkKind, "mine", nullptr, &guard, &changed), 1);
        QVERIFY(!changed);
        QCOMPARE(guard, identityOf(path_));
        // A list the caller saw that is gone since: nothing to delete from, and it says why.
        QVERIFY(QFile::remove(path_));
        QVERIFY(!kavrix::deleteLink(path_, 1, nullptr, &guard, &changed));
        QVERIFY(changed);
    }

    void notAFile() {
        // A folder or a link named Links.log is not a link list: nothing read, nothing written
        // through it.
        QVERIFY(QDir().mkpath(path_));
        bool exists = true;
        QVERIFY(readLinkList(path_, nullptr, &exists).empty());
        QVERIFY(!exists);
        QCOMPARE(appendLink(path_, WebLinkKind, "x.example.com"), 0);
        QVERIFY(QDir().rmdir(path_));

        const QString target = dir_.filePath(QStringLiteral("elsewhere.log"));
        writeBytes(target, record(1, 1, "elsewhere"));
        QVERIFY(QFile::link(target, path_));
        QVERIFY(readLinkList(path_, nullptr, &exists).empty());
        QVERIFY(!exists);
        QCOMPARE(appendLink(path_, WebLinkKind, "x.example.com"), 0);
        QVERIFY(!kavrix::deleteLink(path_, 1));
        QCOMPARE(fileBytes(target), record(1, 1, "elsewhere"));
        QFile::remove(path_);
        QFile::remove(target);
    }

    void readsTheExampleLibrarysLists() {
        // The lists the example library writer makes read back as written.
        const std::vector<example::ExampleLink> links = {
            {example::WebLink, "https://www.example.com/a"},
            {example::EmailLink, "alex@example.com"},
            {example::WebLink, "https://www.example.com/b"}};
        writeBytes(path_, example::packLinkList(links));
        QCOMPARE(readLinkList(path_), (Entries{{1, 1, "https://www.example.com/a"},
                                               {2, 2, "alex@example.com"},
                                               {3, 1, "https://www.example.com/b"}}));
        LinkRecord rec;
        QVERIFY(readLinkRecord(path_, 2, rec));
        QCOMPARE(rec.LinkText, QByteArray("alex@example.com"));
        QVERIFY(!readLinkRecord(path_, 4, rec));
        QVERIFY(!readLinkRecord(path_, 0, rec));
    }
};

QTEST_GUILESS_MAIN(TestLinkList)
#include "tst_link_list.moc"
