// The settings store: value typing, the file's own format, texts with control characters,
// damaged lines and damaged files, reading once per start, and the file's name taken by a
// link, a FIFO or a device.

#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <QTest>

#include "app/settings/registry.h"
#include "app/window/main_window.h"
#include "test_env.h"

using namespace kavrix;
using namespace kavrix::test;

namespace {

const QByteArray Head = "Windows Registry Editor Version 5.00\n";
const QByteArray OptionsLine = "[HKEY_CURRENT_USER\\Software\\Kavrix\\Options]\n";

void writeFile(const TestEnv& env, const QByteArray& content) {
    QDir().mkpath(QFileInfo(env.settingsFile()).absolutePath());
    QFile f(env.settingsFile());
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(content);
}

QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What the next start of the program finds: the file read afresh.
void restart() {
    setRegistryFilePath(QString());
}

QVariant op(const QString& name) {
    return ReadRegValue(HKEY_CURRENT_USER, OptionsKey, name);
}

}  // namespace

class TestRegistry : public QObject {
    Q_OBJECT

  private slots:
    void typing_data() {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVariant>("read");
        QTest::newRow("int") << QVariant(8720) << QVariant(8720);
        QTest::newRow("negative int") << QVariant(-5) << QVariant(-5);
        QTest::newRow("numeric text") << QVariant(" 6900 ") << QVariant(6900);
        QTest::newRow("half rounds to even") << QVariant("2.5") << QVariant(2);
        QTest::newRow("colour with top bit")
            << QVariant(int(0x80000008)) << QVariant(int(0x80000008));
        QTest::newRow("text trimmed") << QVariant("  MS Sans Serif  ") << QVariant("MS Sans Serif");
        QTest::newRow("empty text") << QVariant(QString()) << QVariant(QString());
        QTest::newRow("too big for 32 bits stays text")
            << QVariant("99999999999") << QVariant("99999999999");
        QTest::newRow("path with quotes and backslashes")
            << QVariant("C:\\Notes\\\"x\".kvx") << QVariant("C:\\Notes\\\"x\".kvx");
        QTest::newRow("unicode path")
            << QVariant("/home/zoë/Ωmega.kvx") << QVariant("/home/zoë/Ωmega.kvx");
    }
    void typing() {
        QFETCH(QVariant, value);
        QFETCH(QVariant, read);
        TestEnv env;
        QVERIFY(WriteRegValue(HKEY_CURRENT_USER, OptionsKey, "V", value));
        for (bool afresh : {false, true}) {
            if (afresh) restart();
            const QVariant got = ReadRegValue(HKEY_CURRENT_USER, OptionsKey, "V");
            QCOMPARE(got.typeId(), read.typeId());
            QCOMPARE(got, read);
        }
    }

    void fileFormat() {
        TestEnv env;
        WriteRegValue(HKEY_CURRENT_USER, OptionsKey, "Op1", 8720);
        WriteRegValue(HKEY_CURRENT_USER, OptionsKey, "Op3", "C:\\x");
        WriteRegValue(HKEY_CURRENT_USER, OptionsKey, "Op4", "a\nb");
        const QByteArray text = readFile(env.settingsFile());
        QVERIFY(text.startsWith(Head));
        QVERIFY(text.contains(OptionsLine));
        QVERIFY(text.contains("\"Op1\"=dword:00002210\n"));
        QVERIFY(text.contains("\"Op3\"=\"C:\\\\x\"\n"));
        // A text the quoted form can not carry: its UTF-16LE bytes and the closing NUL.
        QVERIFY(text.contains("\"Op4\"=hex(1):61,00,0a,00,62,00,00,00\n"));
        // Written by replacing the file whole: nothing is left beside it.
        QCOMPARE(QDir(QFileInfo(env.settingsFile()).absolutePath()).entryList(QDir::Files),
                 QStringList({"registry.reg"}));
    }

    void keysAndMissingValues() {
        TestEnv env;
        QVERIFY(!RegKeyExists(HKEY_CURRENT_USER, "Software\\Kavrix"));
        QCOMPARE(op("Op1"), QVariant(QString()));
        WriteRegValue(HKEY_CURRENT_USER, OptionsKey, "Op1", 1);
        QVERIFY(RegKeyExists(HKEY_CURRENT_USER, "Software\\Kavrix"));
        QVERIFY(RegKeyExists(HKEY_CURRENT_USER, "software\\kavrix\\options"));
        QVERIFY(!RegKeyExists(HKEY_CURRENT_USER, "Software\\Kav"));
        QCOMPARE(op("Op2"), QVariant(QString()));
        QCOMPARE(op("op1"), QVariant(1));
    }

    // Any text comes back as it was written, in this run and the next; the file stays one value
    // a line, and the values around it are not touched.
    void controlCharactersInTexts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("read");
        QTest::newRow("line break in a file name")
            << QString("/home/ann/new\nline.kvx") << QString("/home/ann/new\nline.kvx");
        QTest::newRow("Windows line break") << QString("a\r\nb") << QString("a\r\nb");
        QTest::newRow("only a line break") << QString("\n") << QString("\n");
        QTest::newRow("blanks around a line break are trimmed")
            << QString("  \n  ") << QString("\n");
        QTest::newRow("tab") << QString("a\tb") << QString("a\tb");
        QTest::newRow("escape sequence") << QString("\x1b[31mred") << QString("\x1b[31mred");
        QTest::newRow("bell, backspace, DEL") << QString("\a\b\x7f") << QString("\a\b\x7f");
        QTest::newRow("C1 next line") << QStringLiteral("a\u0085b") << QStringLiteral("a\u0085b");
        QTest::newRow("with quotes, backslashes and accents")
            << QStringLiteral("\"C:\\é\"\n") << QStringLiteral("\"C:\\é\"\n");
        QTest::newRow("lone surrogate")
            << QString(QChar(0xD800)) + "x" << QString(QChar(0xD800)) + "x";
        // As from the registry: a text reads up to its first NUL.
        QTest::newRow("NUL inside") << QString("abc") + QChar(0) + "def" << QString("abc");
    }
    void controlCharactersInTexts() {
        QFETCH(QString, text);
        QFETCH(QString, read);
        TestEnv env;
        QVERIFY(WriteRegValue(HKEY_CURRENT_USER, OptionsKey, "Op1", 8720));
        QVERIFY(WriteRegValue(HKEY_CURRENT_USER, OptionsKey, "Op3", text));
        QVERIFY(WriteRegValue(HKEY_CURRENT_USER, OptionsKey, "Op4", "Work.kvx"));
        for (bool afresh : {false, true}) {
            if (afresh) restart();
            QCOMPARE(op("Op3"), QVariant(read));
            QCOMPARE(op("Op1"), QVariant(8720));
            QCOMPARE(op("Op4"), QVariant("Work.kvx"));
        }
        // One line per value, and no control character but the line ends.
        const QByteArray file = readFile(env.settingsFile());
        for (char c : file) QVERIFY(uchar(c) >= 0x20 || c == '\n');
        QCOMPARE(file.count("\n\""), 3);
        // Written again, a value read from the file keeps what it holds.
        QVERIFY(WriteRegValue(HKEY_CURRENT_USER, OptionsKey, "Op2", 1));
        restart();
        QCOMPARE(op("Op3"), QVariant(read));
    }

    void controlCharactersInNamesAreRefused() {
        TestEnv env;
        QVERIFY(!WriteRegValue(HKEY_CURRENT_USER, OptionsKey, "Op\n1", 1));
        QVERIFY(!WriteRegValue(HKEY_CURRENT_USER, "Software\\Kav\nrix", "Op1", 1));
        QVERIFY(!RegKeyExists(HKEY_CURRENT_USER, "Software"));
    }

    // One line that can not be read costs its own value only: Op1 before it, Op4 after it and
    // the value of the next key still read.
    void damagedLineCostsOnlyItsValue_data() {
        QTest::addColumn<QByteArray>("damaged");
        QTest::addColumn<QStringList>("lost");  // values of the Options key that read empty
        QTest::newRow("bad hex") << QByteArray("\"Op2\"=dword:0000221g\n") << QStringList{"Op2"};
        QTest::newRow("short dword") << QByteArray("\"Op2\"=dword:2210\n") << QStringList{"Op2"};
        QTest::newRow("unterminated text")
            << QByteArray("\"Op3\"=\"C:\\\\x\n") << QStringList{"Op3"};
        QTest::newRow("raw line break in a text")
            << QByteArray("\"Op3\"=\"/home/new\nline.kvx\"\n") << QStringList{"Op3"};
        QTest::newRow("text after the closing quote")
            << QByteArray("\"Op3\"=\"a\"b\n") << QStringList{"Op3"};
        QTest::newRow("hex text, odd byte count")
            << QByteArray("\"Op3\"=hex(1):61,00,62\n") << QStringList{"Op3"};
        QTest::newRow("hex text, not hex")
            << QByteArray("\"Op3\"=hex(1):6x,00,00,00\n") << QStringList{"Op3"};
        QTest::newRow("a type the settings never use")
            << QByteArray("\"Op3\"=hex(2):61,00,00,00\n") << QStringList{"Op3"};
        QTest::newRow("no name") << QByteArray("=dword:00000001\n") << QStringList{};
        QTest::newRow("binary junk")
            << QByteArray("\x00\xff\xfe garbage \x01\n", 14) << QStringList{};
        QTest::newRow("key line without its bracket: the values below it")
            << QByteArray("[HKEY_CURRENT_USER\\Software\\Kavrix\\Options\n") << QStringList{"Op4"};
        QTest::newRow("key under another root: the values below it")
            << QByteArray("[HKEY_LOCAL_MACHINE\\Software\\Kavrix\\Options]\n")
            << QStringList{"Op4"};
    }
    void damagedLineCostsOnlyItsValue() {
        QFETCH(QByteArray, damaged);
        QFETCH(QStringList, lost);
        TestEnv env;
        writeFile(env, Head + "\n" + OptionsLine + "\"Op1\"=dword:00000001\n" + damaged +
                           "\"Op4\"=\"four\"\n\n[HKEY_CURRENT_USER\\Software\\Kavrix\\More]\n"
                           "\"X\"=\"x\"\n");
        QVERIFY(RegKeyExists(HKEY_CURRENT_USER, "Software\\Kavrix"));
        QCOMPARE(op("Op1"), QVariant(1));
        QCOMPARE(op("Op4"), lost.contains("Op4") ? QVariant(QString()) : QVariant("four"));
        for (const char* name : {"Op2", "Op3"}) QCOMPARE(op(name), QVariant(QString()));
        QCOMPARE(ReadRegValue(HKEY_CURRENT_USER, "Software\\Kavrix\\More", "X"), QVariant("x"));
        // The next write keeps every value that was read.
        QVERIFY(WriteRegValue(HKEY_CURRENT_USER, OptionsKey, "Op5", "Arial"));
        restart();
        QCOMPARE(op("Op1"), QVariant(1));
        QCOMPARE(op("Op5"), QVariant("Arial"));
        QCOMPARE(ReadRegValue(HKEY_CURRENT_USER, "Software\\Kavrix\\More", "X"), QVariant("x"));
    }

    // Files the store does not take for settings at all: the program starts as on a first
    // run, without hanging or reading without end, and its first write puts a settings file in
    // the place (a folder stays, and the write fails).
    void damagedFileReadsAsNoSettings_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("content");
        const QByteArray valid = Head + OptionsLine + "\"Op1\"=dword:00002210\n";
        QTest::newRow("no header") << "file" << OptionsLine + "\"Op1\"=dword:00002210\n";
        QTest::newRow("binary junk") << "file" << QByteArray("\x00\xff\xfe garbage \x01", 14);
        QTest::newRow("over 1 MB")
            << "file" << valid + QByteArray(1024 * 1024 + 1 - valid.size(), '\n');
        QTest::newRow("a FIFO") << "fifo" << QByteArray();
        QTest::newRow("a link to /dev/zero") << "zero" << QByteArray();
        QTest::newRow("a folder") << "folder" << QByteArray();
    }
    void damagedFileReadsAsNoSettings() {
        QFETCH(QString, kind);
        QFETCH(QByteArray, content);
        TestEnv env;
        const QString path = env.settingsFile();
        QDir().mkpath(QFileInfo(path).absolutePath());
        const QByteArray native = QFile::encodeName(path);
        if (kind == "file") writeFile(env, content);
        if (kind == "fifo") QCOMPARE(mkfifo(native.constData(), 0600), 0);
        if (kind == "zero") QVERIFY(QFile::link("/dev/zero", path));
        if (kind == "folder") QVERIFY(QDir().mkpath(path));
        QVERIFY(!RegKeyExists(HKEY_CURRENT_USER, "Software\\Kavrix"));
        QCOMPARE(op("Op1"), QVariant(QString()));
        // Not through a link to a device: should the link ever be followed, a test run as root
        // would replace the device itself. Links are written over in linkAtTheFileNameIsReplaced.
        if (kind == "zero") return;
        const bool written = WriteRegValue(HKEY_CURRENT_USER, OptionsKey, "Op1", 8720);
        QCOMPARE(written, kind != "folder");
        if (!written) return;
        restart();
        QCOMPARE(op("Op1"), QVariant(8720));
        QVERIFY(QFileInfo(path).isFile() && !QFileInfo(path).isSymLink());
    }

    void oneMegabyteIsStillRead() {
        TestEnv env;
        const QByteArray valid = Head + OptionsLine + "\"Op1\"=dword:00002210\n";
        writeFile(env, valid + QByteArray(1024 * 1024 - valid.size(), '\n'));
        QCOMPARE(QFileInfo(env.settingsFile()).size(), 1024 * 1024);
        QCOMPARE(op("Op1"), QVariant(8720));
    }

    // The file is read at the first question of a run; a change made to it from outside is
    // seen at the next start, and the store's own writes are seen at once.
    void readOncePerStart() {
        TestEnv env;
        writeFile(env, Head + OptionsLine + "\"Op1\"=dword:00000001\n");
        QCOMPARE(op("Op1"), QVariant(1));
        writeFile(env, Head + OptionsLine + "\"Op1\"=dword:00000002\n\"Op2\"=dword:00000002\n");
        QCOMPARE(op("Op1"), QVariant(1));
        QCOMPARE(op("Op2"), QVariant(QString()));
        QVERIFY(WriteRegValue(HKEY_CURRENT_USER, OptionsKey, "Op3", "three"));
        QCOMPARE(op("Op3"), QVariant("three"));
        restart();
        QCOMPARE(op("Op1"), QVariant(1));  // this run's settings were written whole
        QCOMPARE(op("Op3"), QVariant("three"));
    }

    // A link at the file's name is replaced by the settings file; the file it names is never
    // written, nor created.
    void linkAtTheFileNameIsReplaced_data() {
        QTest::addColumn<bool>("targetExists");
        QTest::newRow("link to a file") << true;
        QTest::newRow("dangling link") << false;
    }
    void linkAtTheFileNameIsReplaced() {
        QFETCH(bool, targetExists);
        TestEnv env;
        const QString target = env.path("precious.txt");
        if (targetExists) {
            QFile t(target);
            QVERIFY(t.open(QIODevice::WriteOnly));
            t.write("precious");
        }
        QDir().mkpath(QFileInfo(env.settingsFile()).absolutePath());
        QVERIFY(QFile::link(target, env.settingsFile()));
        QVERIFY(WriteRegValue(HKEY_CURRENT_USER, OptionsKey, "Op1", 8720));
        QCOMPARE(QFileInfo::exists(target), targetExists);
        if (targetExists) QCOMPARE(readFile(target), QByteArray("precious"));
        QVERIFY(!QFileInfo(env.settingsFile()).isSymLink());
        restart();
        QCOMPARE(op("Op1"), QVariant(8720));
    }

    void windowsLineEndingsAccepted() {
        TestEnv env;
        writeFile(env,
                  "Windows Registry Editor Version 5.00\r\n\r\n"
                  "[HKEY_CURRENT_USER\\Software\\Kavrix\\Options]\r\n\"Op1\"=dword:00002210\r\n");
        QCOMPARE(op("Op1"), QVariant(8720));
    }

    // A file as regedit exports it: UTF-16LE with its byte order mark, CRLF, and a long hex
    // text wrapped over lines.
    void regeditExportAccepted() {
        TestEnv env;
        const QString text = QStringLiteral(
            "Windows Registry Editor Version 5.00\r\n\r\n"
            "[HKEY_CURRENT_USER\\Software\\Kavrix\\Options]\r\n"
            "\"Op1\"=dword:00002210\r\n"
            "\"Op3\"=hex(1):61,00,0a,00,\\\r\n"
            "  62,00,00,00\r\n"
            "\"Op5\"=\"Ωmega\"\r\n");
        writeFile(env,
                  QByteArray("\xFF\xFE") +
                      QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2));
        QCOMPARE(op("Op1"), QVariant(8720));
        QCOMPARE(op("Op3"), QVariant("a\nb"));
        QCOMPARE(op("Op5"), QVariant(QStringLiteral("Ωmega")));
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
