/*
 * Routes every dialog of the program through one replaceable Prompt. prompt() returns the Prompt
 * that setPrompt installed, or else a single QtPrompt that shows the real Qt message, file, colour
 * and print dialogs. Each QtPrompt method holds a CursorsSetAside for as long as its dialog is
 * open, so the dialog shows the ordinary pointer. File filters arrive as "Description|pattern"
 * pairs, and qtFilterFrom turns them into Qt's form before QFileDialog sees them.
 */
#include "prompt.h"

#include <QApplication>
#include <QColorDialog>
#include <QCursor>
#include <QFileDialog>
#include <QList>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace kavrix {

namespace {

// A question asked in the middle of a wait shows the ordinary pointer; the wait's cursor comes
// back after the answer.
class CursorsSetAside {
  public:
    // Pops every override cursor off Qt's stack and prepends each shape, so shapes_ ends up
    // bottom-first. Example: a stack of Wait under Busy pops Busy to give [Busy], then Wait to
    // give [Wait, Busy].
    CursorsSetAside() {
        while (const QCursor* c = QApplication::overrideCursor()) {
            shapes_.prepend(c->shape());
            QApplication::restoreOverrideCursor();
        }
    }
    // Pushes the shapes back in list order, so the one that was on top ends on top again: [Wait,
    // Busy] sets Wait, then Busy.
    ~CursorsSetAside() {
        for (Qt::CursorShape shape : std::as_const(shapes_)) QApplication::setOverrideCursor(shape);
    }
    CursorsSetAside(const CursorsSetAside&) = delete;
    CursorsSetAside& operator=(const CursorsSetAside&) = delete;

  private:
    // The override cursors' shapes, from the bottom of the stack to its top.
    QList<Qt::CursorShape> shapes_;
};

class QtPrompt final : public Prompt {
  public:
    // Each PromptIcon and PromptButtons value maps to its QMessageBox counterpart, and None leaves
    // the box without an icon. The result of exec maps back: Ok, Yes and No keep their meaning,
    // and any other result is reported as Cancel.
    PromptAnswer message(QWidget* parent, const QString& text, const QString& title,
                         PromptButtons buttons, PromptIcon icon) override {
        const CursorsSetAside asking;
        QMessageBox box(parent);
        box.setWindowTitle(title);
        box.setText(text);
        switch (icon) {
            case PromptIcon::Information:
                box.setIcon(QMessageBox::Information);
                break;
            case PromptIcon::Warning:
                box.setIcon(QMessageBox::Warning);
                break;
            case PromptIcon::Critical:
                box.setIcon(QMessageBox::Critical);
                break;
            case PromptIcon::Question:
                box.setIcon(QMessageBox::Question);
                break;
            case PromptIcon::None:
                break;
        }
        switch (buttons) {
            case PromptButtons::Ok:
                box.setStandardButtons(QMessageBox::Ok);
                break;
            case PromptButtons::OkCancel:
                box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
                break;
            case PromptButtons::YesNoCancel:
                box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
                break;
            case PromptButtons::YesNo:
                box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
                break;
        }
        switch (box.exec()) {
            case QMessageBox::Ok:
                return PromptAnswer::Ok;
            case QMessageBox::Yes:
                return PromptAnswer::Yes;
            case QMessageBox::No:
                return PromptAnswer::No;
            default:
                return PromptAnswer::Cancel;
        }
    }

    QString openFileName(QWidget* parent, const QString& title, const QString& dir,
                         const QString& filter) override {
        const CursorsSetAside asking;
        return QFileDialog::getOpenFileName(parent, title, dir, qtFilterFrom(filter));
    }

    QString saveFileName(QWidget* parent, const QString& title, const QString& dir,
                         const QString& filter) override {
        const CursorsSetAside asking;
        // The caller decides what an existing file means, so no overwrite question here.
        return QFileDialog::getSaveFileName(parent, title, dir, qtFilterFrom(filter), nullptr,
                                            QFileDialog::DontConfirmOverwrite);
    }

    // QColorDialog::getColor gives an invalid colour when cancelled, so `accepted` is false
    // exactly then; the invalid colour is still returned.
    QColor color(QWidget* parent, const QColor& initial, bool* accepted) override {
        const CursorsSetAside asking;
        QColor c = QColorDialog::getColor(initial, parent);
        if (accepted) *accepted = c.isValid();
        return c;
    }

    // The dialog works on `printer` directly; the result is true only when the dialog was
    // accepted.
    bool print(QWidget* parent, QPrinter* printer) override {
        const CursorsSetAside asking;
        QPrintDialog dlg(printer, parent);
        return dlg.exec() == QDialog::Accepted;
    }
};

// Built on first use and kept until the program ends; it is the fallback whenever nothing is
// installed.
QtPrompt& qtPrompt() {
    static QtPrompt p;
    return p;
}

// Not owned; null means the Qt dialogs are used.
Prompt* installed = nullptr;

}  // namespace

Prompt& prompt() {
    return installed ? *installed : qtPrompt();
}

// Handing back the replaced prompt lets a test restore it when it is done.
Prompt* setPrompt(Prompt* p) {
    Prompt* previous = installed;
    installed = p;
    return previous;
}

// Walks the parts two at a time and appends the pattern in brackets only when the description has
// none. Example: "A|*.a|B (*.b)|*.b" gives "A (*.a);;B (*.b)". An odd last part is dropped. A
// filter with no full pair, such as "*.txt" or an empty text, comes back unchanged.
QString qtFilterFrom(const QString& filter) {
    // "Kavrix files (*.kvx)|*.kvx" -> "Kavrix files (*.kvx)"; pairs become ";;"-separated.
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString desc = parts[i];
        if (!desc.contains(QLatin1Char('('))) desc += QStringLiteral(" (%1)").arg(parts[i + 1]);
        out << desc;
    }
    if (out.isEmpty()) return filter;
    return out.join(QStringLiteral(";;"));
}

// The result is in the "Description|pattern" form, so it goes through qtFilterFrom when used by
// openFileName or saveFileName.
QString kavrixFileFilter() {
    //: A file filter: only the descriptions before each | are translated.
    return QCoreApplication::translate("kavrix::Prompt", "Kavrix files (*.kvx)|*.kvx");
}

}  // namespace kavrix
