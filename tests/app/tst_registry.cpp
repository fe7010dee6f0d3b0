// The settings store: value typing, the file's own format, and damaged files.

#include <QDir>
#include <QFile>
#include <QTest>

#include "app/main_window.h"
#include "app/registry.h"
#include "test_env.h"

using namespace kavrix;
using namespace kavrix::test;

class TestRegistry : public QObject {
    Q_OBJECT

    static void writeFile(const TestEnv& env, const QByteArray& content) {
        QDir().mkpath(QFileInfo(env.settingsFile()).absolutePath());
        QFile f(env.settingsFile());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }

private slots:
    void typing_data() {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVariant>("read");
        QTest::newRow("int") << QVariant(8720) << QVariant(8720);
        QTest::newRow("negative int") << QVariant(-5) << QVariant(-5);
        QTest::newRow("numeric text") << QVariant(" 6900 ") << QVariant(6900);
        QTest::newRow("half rounds to even") << QVariant("2.5") << QVariant(2);
        QTest::newRow("colour with top bit") << QVariant(int(0x80000008)) << QVariant(int(0x80000008));
        QTest::newRow("text trimmed") << QVariant("  MS Sans Serif  ") << QVariant("MS Sans Serif");
        QTest::newRow("empty text") << QVariant(QString()) << QVariant(QString());
        QTest::newRow("too big for 32 bits stays text") << QVariant("99999999999") << QVariant("99999999999");
        QTest::newRow("path with quotes and backslashes")
            << QVariant("C:\\Notes\\\"x\".kvx") << QVariant("C:\\Notes\\\"x\".kvx");
        QTest::newRow("unicode path") << QVariant("/home/zoë/Ωmega.kvx") << QVariant("/home/zoë/Ωmega.kvx");
    }
    void typing() {
        QFETCH(QVariant, value);
        QFETCH(QVariant, read);
        TestEnv env;
        QVERIFY(WriteRegValue(HKEY_CURRENT_USER, OptionsKey, "V", value));
        const QVariant got = ReadRegValue(HKEY_CURRENT_USER, OptionsKey, "V");
        QCOMPARE(got.typeId(), read.typeId());
        QCOMPARE(got, read);
    }

    void fileFormat() {
        TestEnv env;
        WriteRegValue(HKEY_CURRENT_USER, OptionsKey, "Op1", 8720);
        WriteRegValue(HKEY_CURRENT_USER, OptionsKey, "Op3", "C:\\x");
        QFile f(env.settingsFile());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray text = f.readAll();
        QVERIFY(text.startsWith("Windows Registry Editor Version 5.00\n"));
        QVERIFY(text.contains("[HKEY_CURRENT_USER\\Software\\Kavrix\\Options]\n"));
        QVERIFY(text.contains("\"Op1\"=dword:00002210\n"));
        QVERIFY(text.contains("\"Op3\"=\"C:\\\\x\"\n"));
        // Written by replacing the file whole: nothing is left beside it.
        QCOMPARE(QDir(QFileInfo(env.settingsFile()).absolutePath()).entryList(QDir::Files),
                 QStringList({"registry.reg"}));
    }

    void keysAndMissingValues() {
        TestEnv env;
        QVERIFY(!RegKeyExists(HKEY_CURRENT_USER, "Software\\Kavrix"));
        QCOMPARE(ReadRegValue(HKEY_CURRENT_USER, OptionsKey, "Op1"), QVariant(QString()));
        WriteRegValue(HKEY_CURRENT_USER, OptionsKey, "Op1", 1);
        QVERIFY(RegKeyExists(HKEY_CURRENT_USER, "Software\\Kavrix"));
        QVERIFY(RegKeyExists(HKEY_CURRENT_USER, "software\\kavrix\\options"));
        QVERIFY(!RegKeyExists(HKEY_CURRENT_USER, "Software\\Kav"));
        QCOMPARE(ReadRegValue(HKEY_CURRENT_USER, OptionsKey, "Op2"), QVariant(QString()));
        QCOMPARE(ReadRegValue(HKEY_CURRENT_USER, OptionsKey, "op1"), QVariant(1));
    }

    void damagedFileReadsAsNoSettings_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("bad hex") << QByteArray(
            "Windows Registry Editor Version 5.00\n[HKEY_CURRENT_USER\\Software\\Kavrix\\Options]\n"
            "\"Op1\"=dword:0000221g\n");
        QTest::newRow("short dword") << QByteArray(
            "Windows Registry Editor Version 5.00\n[HKEY_CURRENT_USER\\Software\\Kavrix\\Options]\n"
            "\"Op1\"=dword:2210\n");
        QTest::newRow("no header") << QByteArray(
            "[HKEY_CURRENT_USER\\Software\\Kavrix\\Options]\n\"Op1\"=dword:00002210\n");
        QTest::newRow("unterminated text") << QByteArray(
            "Windows Registry Editor Version 5.00\n[HKEY_CURRENT_USER\\Software\\Kavrix\\Options]\n"
            "\"Op1\"=dword:00002210\n\"Op3\"=\"C:\\\\x\n");
        QTest::newRow("value before key") << QByteArray(
            "Windows Registry Editor Version 5.00\n\"Op1\"=dword:00002210\n");
        QTest::newRow("binary junk") << QByteArray("\x00\xff\xfe garbage \x01", 14);
    }
    void damagedFileReadsAsNoSettings() {
        QFETCH(QByteArray, content);
        TestEnv env;
        writeFile(env, content);
        QVERIFY(!RegKeyExists(HKEY_CURRENT_USER, "Software\\Kavrix"));
        QCOMPARE(ReadRegValue(HKEY_CURRENT_USER, OptionsKey, "Op1"), QVariant(QString()));
    }

    void windowsLineEndingsAccepted() {
        TestEnv env;
        writeFile(env, "Windows Registry Editor Version 5.00\r\n\r\n"
                       "[HKEY_CURRENT_USER\\Software\\Kavrix\\Options]\r\n\"Op1\"=dword:00002210\r\n");
        QCOMPARE(ReadRegValue(HKEY_CURRENT_USER, OptionsKey, "Op1"), QVariant(8720));
    }

    void unwritableFolderReportsFailure() {
        TestEnv env;
        setRegistryFilePath(env.path("nofolder/blocked/registry.reg"));
        QFile blocker(env.path("nofolder"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));  // a file where the folder should be
        blocker.close();
        QVERIFY(!WriteRegValue(HKEY_CURRENT_USER, OptionsKey, "Op1", 1));
        setRegistryFilePath(QString());
    }
};

QTEST_MAIN(TestRegistry)
#include "tst_registry.moc"
