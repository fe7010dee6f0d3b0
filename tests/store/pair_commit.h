#pragma once
// The two-file change of the group commit tests, shared by the test and its crash child: a
// note file loses a note (records moved down, header rewritten) while its category list gets
// records rewritten and one added past its end, in one commit.

#include <QString>

#include "store/note_record.h"
#include "store/record_file.h"

namespace kavrix::test {

constexpr int PairCategoryLength = 35;  // the record length of category.log

inline bool commitPair(const QString& notes, const QString& categories, QString* error) {
    RecordFile n(notes, RecordLength), c(categories, PairCategoryLength);
    if (!n.open() || !c.open()) {
        *error = n.errorString() + c.errorString();
        return false;
    }
    RecordBatch noteBatch(n), categoryBatch(c);
    noteBatch.shiftDown(2, 5);
    noteBatch.write(1, QByteArray(RecordLength, 'H'));
    categoryBatch.write(1, QByteArray(PairCategoryLength, 'h'));
    categoryBatch.write(3, QByteArray(PairCategoryLength, 'x'));
    categoryBatch.write(9, QByteArray(PairCategoryLength, 'z'));
    RecordBatchGroup group{&noteBatch, &categoryBatch};
    if (group.commit()) return true;
    *error = group.errorString();
    return false;
}

}  // namespace kavrix::test
