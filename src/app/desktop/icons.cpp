#include "icons.h"

#include <QFile>
#include <QHash>

// The pictures are compiled into a static library; register them before first use.
static void initIconResources() {
    Q_INIT_RESOURCE(icons);
}

namespace kavrix {

QIcon kavrixIcon(const QString& name) {
    static const bool registered = (initIconResources(), true);
    Q_UNUSED(registered);
    static QHash<QString, QIcon> cache;
    auto it = cache.find(name);
    if (it != cache.end()) return *it;
    // Our own drawings keep the toolbar consistent; they ship inside the program.
    const QString path = QStringLiteral(":/icons/%1.svg").arg(name);
    QIcon icon = QFile::exists(path) ? QIcon(path) : QIcon();
    cache.insert(name, icon);
    return icon;
}

}  // namespace kavrix
