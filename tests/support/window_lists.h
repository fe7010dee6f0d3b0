#pragma once
// The texts a list in the main window shows, row by row.

#include <QStringList>

class QAbstractItemModel;

namespace kavrix {
class MainWindow;
}

namespace kavrix::test {

// The first column of every row of `model` (none when there is no model).
QStringList rowsOf(const QAbstractItemModel* model);
// The titles the full list (Combo1's list) shows.
QStringList listed(const MainWindow& w);
// The titles the filtered list (List1) shows.
QStringList listedFiltered(const MainWindow& w);

}  // namespace kavrix::test
