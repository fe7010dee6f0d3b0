#include "category_commands.h"

#include "app/icons.h"
#include "app/main_window.h"
#include "app/panes.h"
#include "categories/category_file.h"
#include "categories/category_pane.h"
#include "store/app_state.h"
#include "store/note_list_model.h"

namespace kavrix {

void AddCategory() {
    AppState& s = state();
    appendCategory(s.CategoryFilePath, s.NewCategoryName.toUtf8(), s.CategoryCount);
    LoadCategoryTree();
}

void LoadCategoryTree() {
    AppState& s = state();
    QStringList names = readCategoryNames(s.CategoryFilePath, &s.CategoryCount);
    if (names.isEmpty()) names << QStringLiteral("All Records");
    if (MDIForm1* w = mainForm()) w->f2->setCategories(names, kavrixIcon(QStringLiteral("category")));
}

void ApplyCategoryFilter() {
    AppState& s = state();
    MDIForm1* w = mainForm();
    s.FilterTable.rows.clear();
    const QString key = s.FilterCategory;
    for (int r = 1; r <= s.NoteTable.count(); ++r) {
        const QString cat = QString::fromUtf8(s.NoteTable.row(r).Category);
        if (cat.contains(key, Qt::CaseInsensitive))
            s.FilterTable.rows.push_back({r, s.NoteTable.row(r).Title});
    }
    if (w) {
        w->filterModel->reset(s.FilterTable.count());
        w->f1->showFilteredList();
    }
}

void CategoryNodeClick(int, const QString&) {}

void OpenCategoryManager() {}

}  // namespace kavrix
