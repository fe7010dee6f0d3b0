// The recovery copy of unsaved edits: written and read back whole, one per note file, never
// offered for another file, and gone once removed.

#include <QFile>
#include <QTest>

#include "app/document/recovery_copy.h"
#include "test_env.h"

using namespace kavrix;

class TstRecoveryCopy : public QObject {
    Q_OBJECT
  private slots:
    // Each test gets a fresh environment here and drops it in cleanup, so no recovery copy written
    // by one test is seen by the next.
    void init() { env_ = std::make_unique<test::TestEnv>(); }
    void cleanup() { env_.reset(); }

    void aCopyComesBackWhole() {
        UnsavedEdits e;
        e.filePath = env_->library() + QStringLiteral("Notes.kvx");
        e.record = 7;
        e.storedTitle = QStringLiteral("Shopping");
        e.storedBody = QStringLiteral("eggs");
        // The title and body hold a dash, CRLF, a tab, an accent and a character outside the BMP,
        // so the write and read must keep every one of them as it was.
        e.title = QStringLiteral("Shopping – weekend");
        e.body = QStringLiteral("eggs\r\nmilk\tbread ü 😀");
        e.bodyEdited = true;
        e.when = QDateTime::currentDateTime();
        QString why;
        QVERIFY2(RecoveryCopy::write(e, &why), qPrintable(why));
        QVERIFY(RecoveryCopy::pathFor(e.filePath).startsWith(env_->home()));
        const auto back = RecoveryCopy::read(e.filePath);
        QVERIFY(back);
        QCOMPARE(back->record, qint16(7));
        QCOMPARE(back->storedTitle, e.storedTitle);
        QCOMPARE(back->storedBody, e.storedBody);
        QCOMPARE(back->title, e.title);
        QCOMPARE(back->body, e.body);
        QVERIFY(back->bodyEdited);
        QVERIFY(!back->titleEdited);
        // The time is compared as milliseconds since the epoch, so a copy passes as long as it
        // keeps the time to the millisecond.
        QCOMPARE(back->when.toMSecsSinceEpoch(), e.when.toMSecsSinceEpoch());
        // Only its owner may read what was typed.
        const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                            QFileDevice::ReadOther | QFileDevice::WriteOther;
        // Masking with the group and other bits must leave nothing: only the owner may read or
        // write the copy.
        QCOMPARE(QFile::permissions(RecoveryCopy::pathFor(e.filePath)) & others,
                 QFileDevice::Permissions());
        RecoveryCopy::remove(e.filePath);
        QVERIFY(!RecoveryCopy::read(e.filePath));
    }

    void aCopyBelongsToOneFile() {
        UnsavedEdits e;
        e.filePath = env_->library() + QStringLiteral("A.kvx");
        e.title = QStringLiteral("t");
        e.titleEdited = true;
        QVERIFY(RecoveryCopy::write(e));
        // A copy written for A.kvx is not returned for B.kvx in the same folder, while A.kvx still
        // gets its own.
        QVERIFY(!RecoveryCopy::read(env_->library() + QStringLiteral("B.kvx")));
        QVERIFY(RecoveryCopy::read(env_->library() + QStringLiteral("A.kvx")));
    }

    void unreadableCopiesAreNotOffered_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not json") << QByteArray("\x01\x02garbage");
        QTest::newRow("array") << QByteArray("[1,2]");
        // This row names the right file but marks no edit, so it must be refused like the broken
        // ones.
        QTest::newRow("nothing edited")
            << QByteArray("{\"file\":\"@\",\"title\":\"x\",\"titleEdited\":false}");
    }
    void unreadableCopiesAreNotOffered() {
        QFETCH(QByteArray, content);
        const QString file = env_->library() + QStringLiteral("C.kvx");
        // A fresh environment has no copy folder yet, so it is made before the file is written by
        // hand.
        QDir().mkpath(RecoveryCopy::folder());
        QFile f(RecoveryCopy::pathFor(file));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Each '@' becomes this file's path, so only the last row names the file; the other rows
        // hold no '@'.
        f.write(content.replace('@', file.toUtf8()));
        f.close();
        QVERIFY(!RecoveryCopy::read(file));
    }

  private:
    std::unique_ptr<test::TestEnv> env_;
};

QTEST_GUILESS_MAIN(TstRecoveryCopy)
#include "tst_recovery_copy.moc"
