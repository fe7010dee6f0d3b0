#include "attachment_folder.h"

namespace kavrix {

bool isSafeAttachFolderName(const QByteArray& name) {
    if (name.isEmpty() || name == "." || name == "..") return false;
    for (char c : name) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || u < 0x20 || u == 0x7F) return false;
    }
    return true;
}

QString attachmentFolderPath(const QString& noteFolder, const QByteArray& attachFolder) {
    if (!isSafeAttachFolderName(attachFolder)) return {};
    return noteFolder + QString::fromUtf8(attachFolder);
}

}  // namespace kavrix
