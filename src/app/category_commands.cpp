#include "category_commands.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QStyle>

#include "app/attachment_commands.h"
#include "app/icons.h"
#include "app/main_window.h"
#include "app/notes.h"
#include "app/panes.h"
#include "app/prompt.h"
#include "app/topmost.h"
#include "categories/category_file.h"
#include "categories/category_filter.h"
#include "categories/category_manager.h"
#include "categories/category_pane.h"
#include "categories/note_categories.h"
#include "store/app_state.h"
#include "store/note_list_model.h"

namespace kavrix {

namespace {

AppState& S() {
    return state();
}

QPointer<CategoryMgr> theManager;

const QString AllRecords = QLatin1String(AllRecordsName);

// The names the trees show: the list as stored, or "All Records" alone when the list is
// missing or damaged. CategoryCount follows what is shown.
QStringList categoryNames() {
    AppState& s = S();
    const CategoryList list = readCategoryList(s.CategoryFilePath);
    QStringList names;
    for (const QByteArray& n : list.Names) names << QString::fromUtf8(n);
    if (names.isEmpty()) names << AllRecords;
    s.CategoryCount = qint16(names.size());
    return names;
}

void setStatus(const QString& text) {
    if (MDIForm1* w = mainForm()) w->setPanelText(QStringLiteral("Notes"), text);
}

void setButton(const char* key, bool available) {
    if (MDIForm1* w = mainForm())
        if (QAction* a = w->toolbarAction(QLatin1String(key))) a->setEnabled(available);
}

void reportError(QWidget* parent, const QString& text) {
    prompt().message(parent, text, QStringLiteral("Error"), PromptButtons::Ok,
                     PromptIcon::Critical);
}

// The mouse pointer of a window as an hourglass while a rewrite runs.
struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

// No note is current: the editor is emptied, both attachment areas and the picture are
// hidden, and the attach commands are unavailable, so nothing can act on a note not shown.
void showNoNote() {
    AppState& s = S();
    MDIForm1* w = mainForm();
    if (w) {
        Orvanes* o = w->orvanes;
        o->clearNote();
        o->TreeView1->hide();
        o->TreeView2->hide();
        o->Image1->hide();
        o->layoutEditor();
    }
    setButton("docs", false);
    setButton("links", false);
    s.NoteDirty = 0;
    s.CurrentRecord = 0;
    s.CurrentRow = 0;
}

// Sets the category cells of the rewritten notes in NoteTable.
void setCategoryCells(const QList<qint16>& records, const QByteArray& category) {
    for (NoteRow& r : S().NoteTable.rows)
        if (records.contains(r.Record)) r.Category = category;
}

// After notes were rewritten: pending edits in the editor are saved, then the note table and
// the full list are loaded again. When the edits can not be saved they stay in the editor and
// the list is not reloaded (which would replace them).
void reloadNotesKeepingEdits() {
    AppState& s = S();
    if (s.NoteDirty) SaveNote();
    if (s.NoteDirty) return;
    LoadNotes();
}

// The manager only acts on the list it shows: true when record `index` still holds `name`.
bool listStillHolds(int index, const QString& name) {
    const CategoryList list = readCategoryList(S().CategoryFilePath);
    return list.Valid && index >= 1 && index <= list.Names.size() &&
           list.Names.at(index - 1) == name.toUtf8();
}

// ---- The manager's commands -----------------------------------------------------------------

void createCategory(const QString& name) {
    CategoryMgr* m = theManager;
    if (!m) return;
    S().NewCategoryName = name.trimmed();
    AddCategory();
    LoadManagerTree();
    m->endCreation();
}

void deleteCategory(int index, const QString& name) {
    CategoryMgr* m = theManager;
    AppState& s = S();
    if (!m) return;
    if (!listStillHolds(index, name)) {
        LoadManagerTree();
        return;
    }
    {
        WaitCursor wait;
        s.SelectedCategoryIndex = qint16(index);
        RemoveCategory();
        LoadManagerTree();
        LoadCategoryTree();
        m->clearQueue();
        QList<qint16> changed;
        if (s.LastRecord >= 2) {
            if (auto r = replaceNoteCategory(s.CurrentFilePath, s.LastRecord, name.toUtf8(), {},
                                             &changed);
                !r)
                reportError(m, QStringLiteral("The notes of the category could not be changed "
                                              "in %1.\n\n%2")
                                   .arg(s.CurrentFilePath, r.error));
            setCategoryCells(changed, {});
        }
        m->setNotes(s.NoteTable);
    }
    m->endDeletion();
}

void saveAssignments() {
    CategoryMgr* m = theManager;
    AppState& s = S();
    if (!m) return;
    QList<CategoryAssignment> queue = m->pendingAssignments();
    for (CategoryAssignment& a : queue) a.Category = a.Category.trimmed();
    QList<qint16> written;
    if (auto r = assignNoteCategories(s.CurrentFilePath, s.LastRecord, queue, &written); !r) {
        // Nothing was written; the queue stays so the user can try again.
        reportError(m, QStringLiteral("The categories could not be saved to %1.\n\n%2")
                           .arg(s.CurrentFilePath, r.error));
        return;
    }
    for (const CategoryAssignment& a : queue)
        if (written.contains(a.Record)) setCategoryCells({a.Record}, a.Category);
    m->endAssignment();
    m->clearQueue();
    reloadNotesKeepingEdits();
    FillManagerList();
    if (MDIForm1* w = mainForm(); w && w->f1->filteredListShowing()) ApplyCategoryFilter();
}

void renameCategory(int index, const QString& oldName, const QString& newName) {
    CategoryMgr* m = theManager;
    AppState& s = S();
    if (!m) return;
    QPointer<Rename> window = m->renameWindow();
    {
        WaitCursor wait;
        s.NewCategoryName = newName.trimmed();
        qint16 count = 0;
        if (moveCategoryToEnd(s.CategoryFilePath, index, oldName.toUtf8(),
                              s.NewCategoryName.toUtf8(), &count)) {
            s.CategoryCount = count;
            LoadCategoryTree();
            LoadManagerTree();
            m->clearQueue();
            if (s.LastRecord >= 2) {
                QList<qint16> changed;
                const QByteArray to = s.NewCategoryName.toUtf8();
                if (auto r = replaceNoteCategory(s.CurrentFilePath, s.LastRecord, oldName.toUtf8(),
                                                 to, &changed);
                    !r)
                    reportError(m, QStringLiteral("The notes of the category could not be "
                                                  "renamed in %1.\n\n%2")
                                       .arg(s.CurrentFilePath, r.error));
                setCategoryCells(changed, to);
                reloadNotesKeepingEdits();
                FillManagerList();
            }
        } else {
            // The list changed since the window was opened: show it as it is now.
            LoadManagerTree();
        }
    }
    if (window) window->close();
}

}  // namespace

// ---- The category list and the pane ---------------------------------------------------------

bool AddCategory() {
    AppState& s = S();
    const bool ok = appendCategory(s.CategoryFilePath, s.NewCategoryName.toUtf8(), s.CategoryCount);
    LoadCategoryTree();
    return ok;
}

void LoadCategoryTree() {
    AppState& s = S();
    const QStringList names = categoryNames();
    if (MDIForm1* w = mainForm())
        w->f2->setCategories(names, kavrixIcon(QStringLiteral("category")));
    s.SelectedCategoryIndex = 0;
    s.AssignCategory.clear();
    if (CategoryMgr* m = theManager) {
        // The manager follows the open file: another file brings its own notes and drops the
        // queue that was meant for the old one.
        if (m->FilePath != s.CurrentFilePath) FillManagerList();
        m->setCategories(names);
    }
}

void LoadManagerTree() {
    if (CategoryMgr* m = theManager) m->setCategories(categoryNames());
}

void RemoveCategory() {
    AppState& s = S();
    qint16 count = s.CategoryCount;
    if (removeCategoryRecord(s.CategoryFilePath, s.SelectedCategoryIndex, &count))
        s.CategoryCount = count;
}

void ApplyCategoryFilter() {
    AppState& s = S();
    MDIForm1* w = mainForm();
    s.FilterTable.rows.clear();
    if (w) w->filterModel->reset(0);
    if (s.LastRecord < 2 || s.NoteTable.count() == 0) return;
    s.FilterTable = filterByCategory(s.NoteTable, s.FilterCategory);
    const int n = s.FilterTable.count();
    if (w) {
        w->filterModel->reset(n);
        w->f1->showFilteredList();
        if (n > 0) {
            // Choosing the first entry shows its note, as a click on it does.
            w->f1->setList1Index(-1);
            w->f1->setList1Index(0);
        }
    }
    if (n == 0) showNoNote();
    setStatus(
        QStringLiteral("There are %1 records in the %2 category").arg(n).arg(s.FilterCategory));
}

void CategoryNodeClick(int, const QString& text) {
    AppState& s = S();
    MDIForm1* w = mainForm();
    if (s.NoteDirty) {
        SaveNote();
        // Edits that could not be saved stay in the editor; the click goes no further.
        if (s.NoteDirty) return;
    }
    if (w) w->Text4->clear();
    const QString t = text.trimmed();
    s.LastNodeText = t;
    s.FilterCategory = t;
    s.CurrentCategory = t;
    if (t != AllRecords) {
        ApplyCategoryFilter();
        if (s.FilterTable.count() > 0) {
            RebuildAttachmentTrees();
            SelectFirstAttachedFile();
        }
        return;
    }
    if (w) w->f1->showFullList();
    if (s.NoteTable.hasRow(1)) {
        if (w) {
            // Choosing the first entry shows row 1, as a click on it does.
            w->f1->Combo1->setListIndex(-1);
            w->f1->Combo1->setListIndex(0);
        }
        s.NoteDirty = 0;
        setStatus(QStringLiteral("All records are displayed."));
        s.AssignCategory = t;
        RebuildAttachmentTrees();
    } else {
        // A file without notes: nothing to show.
        showNoNote();
        setStatus(QStringLiteral("All records are displayed."));
        s.AssignCategory = t;
    }
}

// ---- The category manager -------------------------------------------------------------------

CategoryMgr* categoryManager() {
    return theManager;
}

void FillManagerList() {
    AppState& s = S();
    if (CategoryMgr* m = theManager) {
        m->FilePath = s.CurrentFilePath;
        m->setNotes(s.NoteTable);
    }
}

void OpenCategoryManager() {
    if (CategoryMgr* m = theManager) {
        m->raise();
        m->activateWindow();
        return;
    }
    MDIForm1* w = mainForm();
    auto* m = new CategoryMgr(w);
    m->setAttribute(Qt::WA_DeleteOnClose);
    QStyle* style = m->style();
    m->setPictures({kavrixIcon(QStringLiteral("cat")), kavrixIcon(QStringLiteral("category")),
                    kavrixIcon(QStringLiteral("add")), kavrixIcon(QStringLiteral("delete")),
                    style->standardIcon(QStyle::SP_DialogApplyButton),
                    style->standardIcon(QStyle::SP_ArrowRight)});
    theManager = m;
    // Nothing is selected in a window that just opened.
    S().SelectedCategoryIndex = 0;
    QObject::connect(m, &CategoryMgr::refused, m,
                     [m](const QString& text) { reportError(m, text); });
    QObject::connect(m, &CategoryMgr::createRequested, m, createCategory);
    QObject::connect(m, &CategoryMgr::deleteRequested, m, deleteCategory);
    QObject::connect(m, &CategoryMgr::saveRequested, m, saveAssignments);
    QObject::connect(m, &CategoryMgr::renameRequested, m, renameCategory);
    QObject::connect(m, &CategoryMgr::renameWindowShown, m, [](QWidget* r) { MakeTopmost(r); });
    if (w) {
        // Notes loaded again elsewhere (saved, added, deleted): the list follows.
        QObject::connect(w->noteModel, &QAbstractItemModel::modelReset, m, [m] {
            if (m->FilePath == S().CurrentFilePath) m->refreshNotes(S().NoteTable);
        });
    }
    LoadManagerTree();
    FillManagerList();
    m->show();
    MakeTopmost(m);
}

}  // namespace kavrix
