// The stored form of a file password and the check of an entry against it.

#include <QTest>

#include "security/password_hash.h"
#include "store/note_record.h"

using namespace kavrix;

class TestPasswordHash : public QObject {
    Q_OBJECT
  private slots:
    // Rows run from one byte to 200 bytes, far longer than the title field, plus a UTF-8 password,
    // so the stored form must fit whatever length it hashes.
    void storedFormFitsTheTitleField_data() {
        QTest::addColumn<QByteArray>("password");
        QTest::newRow("short") << QByteArray("a");
        QTest::newRow("word") << QByteArray("Secret Word");
        QTest::newRow("sixty") << QByteArray(60, 'x');
        QTest::newRow("longer than the field") << QByteArray(200, 'y');
        QTest::newRow("non-ascii") << QByteArray("gr\xc3\xbc\xc3\x9f Gott");
    }
    // The stored form must be non-empty, at most TitleWidth bytes and free of blanks (the
    // damaged-form rows show that a blank inside makes it read as plain), and it must be
    // recognised as hashed and must match its own password.
    void storedFormFitsTheTitleField() {
        QFETCH(QByteArray, password);
        const QByteArray stored = hashPassword(password);
        QVERIFY(!stored.isEmpty());
        QVERIFY(stored.size() <= TitleWidth);
        QVERIFY(!stored.contains(' '));
        // This runs only for passwords of 8 bytes or more: for "Secret Word" it checks that
        // "Secret W" does not appear in the stored form.
        if (password.size() >= 8) QVERIFY(!stored.contains(password.left(8)));
        QVERIFY(isHashedPassword(stored));
        QVERIFY(passwordMatches(stored, password));
    }

    // Two hashes of the same password differ, yet each one still matches it, so the comparison has
    // to take the salt out of the stored form itself.
    void eachHashHasItsOwnSalt() {
        const QByteArray a = hashPassword("same");
        const QByteArray b = hashPassword("same");
        QVERIFY(a != b);
        QVERIFY(passwordMatches(a, "same"));
        QVERIFY(passwordMatches(b, "same"));
    }

    // The five cases run once against a hashed stored form and once against the password stored as
    // is. In both, only an exact, case-sensitive entry matches: a prefix, a longer entry or an
    // empty entry never does.
    void entries_data() {
        QTest::addColumn<bool>("hashed");
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<bool>("matches");
        for (bool hashed : {true, false}) {
            const char* kind = hashed ? "hashed" : "plain";
            QTest::addRow("%s: same", kind)
                << hashed << QByteArray("Secret") << QByteArray("Secret") << true;
            QTest::addRow("%s: letter case", kind)
                << hashed << QByteArray("Secret") << QByteArray("secret") << false;
            QTest::addRow("%s: prefix", kind)
                << hashed << QByteArray("Secret") << QByteArray("Secre") << false;
            QTest::addRow("%s: longer", kind)
                << hashed << QByteArray("Secret") << QByteArray("Secret1") << false;
            QTest::addRow("%s: empty entry", kind)
                << hashed << QByteArray("Secret") << QByteArray() << false;
        }
    }
    void entries() {
        QFETCH(bool, hashed);
        QFETCH(QByteArray, password);
        QFETCH(QByteArray, entry);
        QFETCH(bool, matches);
        // In the plain rows the stored form is the password itself, and "Secret" must not look
        // hashed.
        const QByteArray stored = hashed ? hashPassword(password) : password;
        QCOMPARE(isHashedPassword(stored), hashed);
        QCOMPARE(passwordMatches(stored, entry), matches);
    }

    void theStoredFormIsNotAPasswordItself() {
        const QByteArray stored = hashPassword("Secret");
        // Typing the stored text itself must not open the file.
        QVERIFY(!passwordMatches(stored, stored));
    }

    // Each row is damaged from one good hash: its last byte dropped, its first four bytes replaced
    // by "$B2$", or byte 10 replaced by a blank.
    void damagedStoredFormsAreTakenAsPlain_data() {
        QTest::addColumn<QByteArray>("stored");
        const QByteArray good = hashPassword("Secret");
        QTest::newRow("cut") << good.left(good.size() - 1);
        QTest::newRow("other tag") << QByteArray("$B2$") + good.mid(4);
        QTest::newRow("blank inside") << good.left(10) + ' ' + good.mid(11);
    }
    // A damaged form falls back to being a plain password: it matches only its own text, not the
    // password it was made from.
    void damagedStoredFormsAreTakenAsPlain() {
        QFETCH(QByteArray, stored);
        QVERIFY(!isHashedPassword(stored));
        QVERIFY(!passwordMatches(stored, "Secret"));
        QVERIFY(passwordMatches(stored, stored));
    }

    // Which header titles make the file ask for a password.
    void passwordTitles_data() {
        QTest::addColumn<QByteArray>("title");
        QTest::addColumn<bool>("guards");
        QTest::newRow("plain password") << QByteArray("secret") << true;
        QTest::newRow("stored hash") << hashPassword("secret") << true;
        QTest::newRow("blanks around") << QByteArray("  pw  ") << true;
        QTest::newRow("beyond ASCII") << QByteArray("gr\xc3\xbc\xc3\x9f") << true;
        // A title guards when it holds any printable byte, blanks around it or non-ASCII included.
        // Empty or all-blank titles, and any title with a control byte (CR/LF, tab, NUL, DEL), do
        // not guard.
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("only blanks") << QByteArray("   ") << false;
        QTest::newRow("line break") << QByteArray("Dear Sir,\r\nthank") << false;
        QTest::newRow("tab") << QByteArray("a\tb") << false;
        // The length is given so that the NUL stays inside the array. A bare literal would end at
        // it.
        QTest::newRow("NUL inside") << QByteArray("a\0b", 3) << false;
        QTest::newRow("DEL") << QByteArray("pass\x7f") << false;
    }
    void passwordTitles() {
        QFETCH(QByteArray, title);
        QFETCH(bool, guards);
        QCOMPARE(isPasswordTitle(title), guards);
    }
};

// This runs the slots without a GUI application object.
QTEST_GUILESS_MAIN(TestPasswordHash)
#include "tst_password_hash.moc"
