// kavrix-mkexample: writes the example library that ships with the program.
//
//   kavrix-mkexample SOURCE_DIR OUTPUT_DIR
//
// Reads SOURCE_DIR/notes.txt (its format is described at the top of that file) and the files it
// attaches, and writes OUTPUT_DIR/Example.kvx with its note folder OUTPUT_DIR/Example Library.
// The build runs it whenever the source changes.

#include "example_library.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>

using namespace kavrix::example;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: kavrix-mkexample SOURCE_DIR OUTPUT_DIR\n");
        return 2;
    }
    const QString sourceDir = args[1], outDir = args[2];
    const QString sourcePath = sourceDir + QStringLiteral("/notes.txt");

    QFile sourceFile(sourcePath);
    if (!sourceFile.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "kavrix-mkexample: %s: %s\n", qPrintable(sourcePath),
                     qPrintable(sourceFile.errorString()));
        return 1;
    }
    ExampleSource source;
    QString error;
    if (!parseExampleSource(sourceFile.readAll(), source, &error) ||
        !writeExampleLibrary(source, sourceDir, outDir, &error)) {
        std::fprintf(stderr, "kavrix-mkexample: %s: %s\n", qPrintable(sourcePath),
                     qPrintable(error));
        return 1;
    }
    return 0;
}
