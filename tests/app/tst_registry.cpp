// The settings store: value typing, the INI file's form and its whole replacement, texts with
// control characters, refused names, damaged entries and damaged files, reading once per
// start, the file's name taken by a link, a FIFO or a device, and taking over the settings of
// the older registry.reg (its own format, its damaged lines, and never losing it).

#include <sys/stat.h>
#include <unistd.h>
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
// The INI form of the Options key: group Software, keys Kavrix\Options\<name>.
const QByteArray Section = "[Software]\n";

void writeTo(const QString& path, const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(content);
}

QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

ino_t inode(const QString& path) {
    struct stat st;
    return lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

// What the next start of the program finds: the file read afresh. Qt keeps the content of a
// settings file it has read for the next QSettings of the same process while the file seems
// unchanged; a new start has no such copy and parses the file, so its time is moved on here.
void restart() {
    setRegistryFilePath(QString());
    const QString path = registryFilePath();
    QFile f(path);
    if (QFileInfo(path).isFile() && f.open(QIODevice::ReadWrite))
        f.setFileTime(QFileInfo(path).lastModified().addSecs(1), QFileDevice::FileModificationTime);
}

QVariant op(const QString& name) {
    return ReadRegValue(HKEY_CURRENT_USER, OptionsKey, name);
}

QStringList settingsFolder(const TestEnv& env) {
    return QDir(QFileInfo(env.settingsFile()).absolutePath())
        .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot | QDir::Hidden,
                   QDir::Name);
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
        QTest::newRow("leading zero reads as a number") << QVariant("007") << QVariant(7);
        QTest::newRow("path with quotes and backslashes")
            << QVariant("C:\\Notes\\\"x\".kvx") << QVariant("C:\\Notes\\\"x\".kvx");
        QTest::newRow("unicode path")
            << QVariant("/home/zoë/Ωmega.kvx") << QVariant("/home/zoë/Ωmega.kvx");
        QTest::newRow("INI's own characters")
            << QVariant("a;b,c=d [e] #f") << QVariant("a;b,c=d [e] #f");
        QTest::newRow("starts with @") << QVariant("@ByteArray(x)") << QVariant("@ByteArray(x)");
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
        QVERIFY(WriteRegValue(HKEY_CURRENT_USER, OptionsKey, "Op1", 8720));
        QVERIFY(WriteRegValue(HKEY_CURRENT_USER, OptionsKey, "Op3", "C:\\x"));
        QVERIFY(WriteRegValue(HKEY_CURRENT_USER, OptionsKey, "Op4", "a\nb"));
        QVERIFY(WriteRegValue(HKEY_CURRENT_USER, "Software\\Kavrix\\Maker", "Site", "x"));
        const QByteArray text = readFile(env.settingsFile());
        QVERIFY2(text.startsWith(Section), text.constData());
        QVERIFY(text.contains("\nKavrix\\Maker\\Site=x\n"));
        QVERIFY(text.contains("\nKavrix\\Options\\Op1=8720\n"));
        QVERIFY(text.contains("\nKavrix\\Options\\Op3=C:\\\\x\n"));
        QVERIFY(text.contains("\nKavrix\\Options\\Op4=a\\nb\n"));
        // Nothing is left beside the file: no lock, no temporary file.
        QCOMPARE(settingsFolder(env), QStringList({"kavrix.conf"}));
    }

    // Each write puts a new file in place whole; the file that was there is never written in
    // place (a second link to it keeps what it held).
    void writtenWholeNeverInPlace() {
        TestEnv env;
        QVERIFY(WriteRegValue(HKEY_CURRENT_USER, OptionsKey, "Op1", 1));
        const QByteArray first = readFile(env.settingsFile());
        const QString second = env.path("second-link.conf");
        QVERIFY(::link(QFile::encodeName(env.settingsFile()).constData(),
                       QFile::encodeName(second).constData()) == 0);
        const ino_t before = inode(env.settingsFile());
        QVERIFY(WriteRegValue(HKEY_CURRENT_USER, OptionsKey, "Op2", 2));
        QVERIFY(inode(env.settingsFile()) != before);
        QCOMPARE(readFile(second), first);
        QVERIFY(readFile(env.settingsFile()).contains("Op2=2"));
        QCOMPARE(settingsFolder(env), QStringList({"kavrix.conf"}));
    }

    void keysAndMissingValues() {
        TestEnv env;
        QVERIFY(!RegKeyExists(HKEY_CURRENT_USER, "Software\\Kavrix"));
        QCOMPARE(op("Op1"), QVariant(QString()));
        WriteRegValue(HKEY_CURRENT_USER, OptionsKey, "Op1", 1);
        for (bool afresh : {false, true}) {
            if (afresh) restart();
            QVERIFY(RegKeyExists(HKEY_CURRENT_USER, "Software\\Kavrix"));
            QVERIFY(RegKeyExists(HKEY_CURRENT_USER, "software\\kavrix\\options"));
            QVERIFY(!RegKeyExists(HKEY_CURRENT_USER, "Software\\Kav"));
            QCOMPARE(op("Op2"), QVariant(QString()));
            QCOMPARE(op("op1"), QVariant(1));
        }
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
        // No file name or font name holds one; UTF-8 can not, and the next start reads the
        // replacement character.
        QTest::newRow("lone surrogate")
            << QString(QChar(0xD800)) + "x" << QStringLiteral("\uFFFDx");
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
        QCOMPARE(file.count("\nKavrix\\Options\\Op"), 3);
        // Written again, a value read from the file keeps what it holds.
        QVERIFY(WriteRegValue(HKEY_CURRENT_USER, OptionsKey, "Op2", 1));
        restart();
        QCOMPARE(op("Op3"), QVariant(read));
    }

    // Names stand in the file as keys: control characters and slashes (which would part a name
    // into groups) are refused, and so is a value without a name.
    void namesRefused_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("name");
        QTest::newRow("line break in the value name") << OptionsKey << "Op\n1";
        QTest::newRow("line break in the key") << "Software\\Kav\nrix"
                                               << "Op1";
        QTest::newRow("slash in the value name") << OptionsKey << "Op/1";
        QTest::newRow("slash in the key") << "Software\\Kav/rix"
                                          << "Op1";
        QTest::newRow("no value name") << OptionsKey << "";
    }
    void namesRefused() {
        QFETCH(QString, key);
        QFETCH(QString, name);
        TestEnv env;
        QVERIFY(!WriteRegValue(HKEY_CURRENT_USER, key, name, 1));
        QVERIFY(!RegKeyExists(HKEY_CURRENT_USER, "Software"));
        QVERIFY(!QFile::exists(env.settingsFile()));
    }

    // An entry of the INI file that can not be read, or holds what the store never writes,
    // costs its own value only.
    void damagedEntryCostsOnlyItsValue_data() {
        QTest::addColumn<QByteArray>("damaged");
        QTest::newRow("no equals sign") << QByteArray("Kavrix\\Options\\Op2 8720\n");
        QTest::newRow("a list") << QByteArray("Kavrix\\Options\\Op2=a, b\n");
        QTest::newRow("a stored picture") << QByteArray("Kavrix\\Options\\Op2=@Rect(1 2 3 4)\n");
        QTest::newRow("an invalid value") << QByteArray("Kavrix\\Options\\Op2=@Invalid()\n");
        QTest::newRow("binary junk") << QByteArray("\x00\xff\xfe garbage \x01\n", 14);
    }
    void damagedEntryCostsOnlyItsValue() {
        QFETCH(QByteArray, damaged);
        TestEnv env;
        writeTo(env.settingsFile(),
                Section + "Kavrix\\Options\\Op1=1\n" + damaged + "Kavrix\\Options\\Op4=four\n");
        QCOMPARE(op("Op1"), QVariant(1));
        QCOMPARE(op("Op2"), QVariant(QString()));
        QCOMPARE(op("Op4"), QVariant("four"));
        // The next write keeps every value that was read.
        QVERIFY(WriteRegValue(HKEY_CURRENT_USER, OptionsKey, "Op5", "Arial"));
        restart();
        QCOMPARE(op("Op1"), QVariant(1));
        QCOMPARE(op("Op4"), QVariant("four"));
        QCOMPARE(op("Op5"), QVariant("Arial"));
    }

    // Files the store does not take for settings at all: the program starts as on a first
    // run, without hanging or reading without end, and its first write puts a settings file in
    // the place (a folder stays, and the write fails).
    void damagedFileReadsAsNoSettings_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("content");
        const QByteArray valid = Section + "Kavrix\\Options\\Op1=8000\n";
        QTest::newRow("the older format under the new name")
            << "file" << Head + OptionsLine + "\"Op1\"=dword:00002210\n";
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
        if (kind == "file") writeTo(path, content);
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
        const QByteArray valid = Section + "Kavrix\\Options\\Op1=8720\n";
        writeTo(env.settingsFile(), valid + QByteArray(1024 * 1024 - valid.size(), '\n'));
        QCOMPARE(QFileInfo(env.settingsFile()).size(), 1024 * 1024);
        QCOMPARE(op("Op1"), QVariant(8720));
    }

    // The file is read at the first question of a run; a change made to it from outside is
    // seen at the next start, and the store's own writes are seen at once.
    void readOncePerStart() {
        TestEnv env;
        writeTo(env.settingsFile(), Section + "Kavrix\\Options\\Op1=1\n");
        QCOMPARE(op("Op1"), QVariant(1));
        writeTo(env.settingsFile(), Section + "Kavrix\\Options\\Op1=2\nKavrix\\Options\\Op2=2\n");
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
        if (targetExists) writeTo(target, "precious");
        QDir().mkpath(QFileInfo(env.settingsFile()).absolutePath());
        QVERIFY(QFile::link(target, env.settingsFile()));
        QVERIFY(WriteRegValue(HKEY_CURRENT_USER, OptionsKey, "Op1", 8720));
        QCOMPARE(QFileInfo::exists(target), targetExists);
        if (targetExists) QCOMPARE(readFile(target), QByteArray("precious"));
        QVERIFY(!QFileInfo(env.settingsFile()).isSymLink());
        restart();
        QCOMPARE(op("Op1"), QVariant(8720));
    }

    void unwritableFolderReportsFailure() {
        TestEnv env;
        setRegistryFilePath(env.path("nofolder/blocked/kavrix.conf"));
        writeTo(env.path("nofolder"), QByteArray());  // a file where the folder should be
        QVERIFY(!WriteRegValue(HKEY_CURRENT_USER, OptionsKey, "Op1", 1));
        setRegistryFilePath(QString());
    }

    // The older file is taken over at the first question: every value with its type (a text
    // that looks like a number stays a text), written to the settings file, and the older file
    // kept, renamed, byte for byte.
    void olderFileTakenOver() {
        TestEnv env;
        const QByteArray old = Head + "\n" + OptionsLine +
                               "\"Op1\"=dword:00002210\n"
                               "\"Op2\"=dword:80000008\n"
                               "\"Op3\"=\"C:\\\\Notes\\\\\\\"x\\\".kvx\"\n"
                               "\"Op4\"=hex(1):61,00,0a,00,62,00,00,00\n"
                               "\"Op5\"=\"123\"\n"
                               "\"Op6\"=\"\"\n"
                               "\n[HKEY_CURRENT_USER\\Software\\Kavrix\\Maker]\n"
                               "\"Site\"=\"https://notes.example.org/\"\n";
        writeTo(env.oldSettingsFile(), old);
        const QList<std::pair<QString, QVariant>> expected = {
            {"Op1", QVariant(8720)},
            {"Op2", QVariant(int(0x80000008))},
            {"Op3", QVariant("C:\\Notes\\\"x\".kvx")},
            {"Op4", QVariant("a\nb")},
            {"Op5", QVariant("123")},
            {"Op6", QVariant(QString())}};
        for (bool afresh : {false, true}) {
            if (afresh) restart();
            for (const auto& [name, value] : expected) {
                QCOMPARE(op(name).typeId(), value.typeId());
                QCOMPARE(op(name), value);
            }
            QCOMPARE(ReadRegValue(HKEY_CURRENT_USER, "Software\\Kavrix\\Maker", "Site"),
                     QVariant("https://notes.example.org/"));
        }
        QCOMPARE(settingsFolder(env), QStringList({"kavrix.conf", "registry.reg.converted"}));
        QCOMPARE(readFile(env.oldSettingsFile() + ".converted"), old);
        // Once only: an older file put back later is not read again.
        writeTo(env.oldSettingsFile(), Head + OptionsLine + "\"Op1\"=dword:00000001\n");
        restart();
        QCOMPARE(op("Op1"), QVariant(8720));
        QCOMPARE(readFile(env.oldSettingsFile()), Head + OptionsLine + "\"Op1\"=dword:00000001\n");
    }

    // When the settings file can not be written, the older file stays where it is, as it was;
    // its values are this run's settings, and the next start takes it over.
    void olderFileKeptWhenNotWritten() {
        TestEnv env;
        // A name too long for the lock file written beside it: the write fails, even for
        // a test run as root.
        const QString folder = env.path("config/kavrix");
        const QString settings = folder + "/" + QString(254, 'k');
        const QString old = folder + "/registry.reg";
        const QByteArray content = Head + OptionsLine + "\"Op1\"=dword:00002210\n";
        writeTo(old, content);
        setRegistryFilePath(settings);
        QCOMPARE(op("Op1"), QVariant(8720));
        QVERIFY(!QFile::exists(settings));
        QCOMPARE(readFile(old), content);
        QVERIFY(!QFile::exists(old + ".converted"));
        setRegistryFilePath(folder + "/kavrix.conf");
        QCOMPARE(op("Op1"), QVariant(8720));
        QVERIFY(QFile::exists(folder + "/kavrix.conf"));
        QCOMPARE(readFile(old + ".converted"), content);
        setRegistryFilePath(QString());
    }

    // One line of the older file that can not be read costs its own value only: Op1 before
    // it, Op4 after it and the value of the next key are still taken over.
    void olderFileDamagedLineCostsOnlyItsValue_data() {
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
    void olderFileDamagedLineCostsOnlyItsValue() {
        QFETCH(QByteArray, damaged);
        QFETCH(QStringList, lost);
        TestEnv env;
        writeTo(env.oldSettingsFile(),
                Head + "\n" + OptionsLine + "\"Op1\"=dword:00000001\n" + damaged +
                    "\"Op4\"=\"four\"\n\n[HKEY_CURRENT_USER\\Software\\Kavrix\\More]\n"
                    "\"X\"=\"x\"\n");
        for (bool afresh : {false, true}) {
            if (afresh) restart();
            QVERIFY(RegKeyExists(HKEY_CURRENT_USER, "Software\\Kavrix"));
            QCOMPARE(op("Op1"), QVariant(1));
            QCOMPARE(op("Op4"), lost.contains("Op4") ? QVariant(QString()) : QVariant("four"));
            for (const char* name : {"Op2", "Op3"}) QCOMPARE(op(name), QVariant(QString()));
            QCOMPARE(ReadRegValue(HKEY_CURRENT_USER, "Software\\Kavrix\\More", "X"), QVariant("x"));
        }
    }

    // Older files that hold no settings: nothing is taken over, nothing is written, and the
    // older file stays as it was.
    void olderFileWithoutSettingsIsLeft_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("content");
        const QByteArray valid = Head + OptionsLine + "\"Op1\"=dword:00002210\n";
        QTest::newRow("no header") << "file" << OptionsLine + "\"Op1\"=dword:00002210\n";
        QTest::newRow("header only") << "file" << Head;
        QTest::newRow("over 1 MB")
            << "file" << valid + QByteArray(1024 * 1024 + 1 - valid.size(), '\n');
        QTest::newRow("a FIFO") << "fifo" << QByteArray();
    }
    void olderFileWithoutSettingsIsLeft() {
        QFETCH(QString, kind);
        QFETCH(QByteArray, content);
        TestEnv env;
        const QString old = env.oldSettingsFile();
        if (kind == "file") writeTo(old, content);
        if (kind == "fifo") {
            QDir().mkpath(QFileInfo(old).absolutePath());
            QCOMPARE(mkfifo(QFile::encodeName(old).constData(), 0600), 0);
        }
        QVERIFY(!RegKeyExists(HKEY_CURRENT_USER, "Software\\Kavrix"));
        QCOMPARE(settingsFolder(env), QStringList({"registry.reg"}));
        if (kind == "file") QCOMPARE(readFile(old), content);
    }

    // A file as regedit exports it: UTF-16LE with its byte order mark, CRLF, and a long hex
    // text wrapped over lines.
    void olderFileAsRegeditExportsIt() {
        TestEnv env;
        const QString text = QStringLiteral(
            "Windows Registry Editor Version 5.00\r\n\r\n"
            "[HKEY_CURRENT_USER\\Software\\Kavrix\\Options]\r\n"
            "\"Op1\"=dword:00002210\r\n"
            "\"Op3\"=hex(1):61,00,0a,00,\\\r\n"
            "  62,00,00,00\r\n"
            "\"Op5\"=\"Ωmega\"\r\n");
        writeTo(env.oldSettingsFile(),
                QByteArray("\xFF\xFE") +
                    QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2));
        QCOMPARE(op("Op1"), QVariant(8720));
        QCOMPARE(op("Op3"), QVariant("a\nb"));
        QCOMPARE(op("Op5"), QVariant(QStringLiteral("Ωmega")));
    }

    void olderFileWithWindowsLineEndings() {
        TestEnv env;
        writeTo(env.oldSettingsFile(),
                "Windows Registry Editor Version 5.00\r\n\r\n"
                "[HKEY_CURRENT_USER\\Software\\Kavrix\\Options]\r\n\"Op1\"=dword:00002210\r\n");
        QCOMPARE(op("Op1"), QVariant(8720));
    }
};

QTEST_MAIN(TestRegistry)
#include "tst_registry.moc"
