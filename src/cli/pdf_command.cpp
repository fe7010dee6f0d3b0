#include "pdf_command.h"

#include <QBuffer>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPdfWriter>

#include "cli_texts.h"
#include "commands.h"
#include "exchange/output_file.h"
#include "note_file_check.h"
#include "print/note_page.h"
#include "print/note_painter.h"
#include "store/note_record.h"

namespace kavrix::cli {

bool needsGui(const QStringList& args) {
    // The command is the first argument that is not an option or an option's value.
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--password-file")) {
            ++i;
            continue;
        }
        if (a.startsWith(QLatin1String("--password-file=")) || a == QLatin1String("--")) continue;
        return a == QLatin1String("pdf");
    }
    return false;
}

namespace {
// The font the program prints in until the user chooses another: the desktop's general font
// at 10 points.
QFont defaultNoteFont() {
    QFont f = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    f.setPointSize(10);
    return f;
}

}  // namespace

int printNoteToPdf(const Session& session, const QString& path, const QString& record,
                   const QString& outPath, QByteArray&, QByteArray& err) {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        err += message(Texts::tr("printing needs the Qt GUI library to be started."));
        return ExitUnreadable;
    }
    NoteRecord note;
    if (const int status = readNoteAt(session, path, record, note, err)) return status;
    // The PDF never takes the place of the note file it was printed from, nor of any other.
    if (const OutputRefusal refused = outputRefusal(outPath, path);
        refused != OutputRefusal::None) {
        err += message(Texts::tr("%1; choose another name for the PDF file.")
                           .arg(outputRefusalText(refused, outPath)));
        return ExitUsage;
    }

    // Painted into memory first, then written by the output rule: a FIFO, a device or "-"
    // written through, a regular file replaced whole.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    const QString title = QString::fromUtf8(note.Title);
    {
        QPdfWriter writer(&pdf);
        writer.setTitle(noteHeading(title));
        writer.setCreator(QStringLiteral("Kavrix"));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        const PrintOutcome printed = paintTextPages(
            writer, textPathText(title, QString::fromUtf8(note.Body)), defaultNoteFont());
        if (!printed.ok) {
            err += message(Texts::tr("%1 could not be written.").arg(outPath));
            return ExitNotWritten;
        }
    }
    QString error;
    if (!writeOutputFile(outPath, pdf.data(), &error, path)) {
        err += message(Texts::tr("%1 could not be written: %2").arg(outPath, error));
        return ExitNotWritten;
    }
    return ExitOk;
}

}  // namespace kavrix::cli
