#pragma once
// Batches of several record files committed as one unit: after a crash at any moment, either
// every file holds all the writes of its batch or none holds any. Renaming a category, which
// writes both category.log and the note file, is made of such a pair.
//
//     RecordFile notes(notePath, RecordLength), categories(categoryPath, CategoryRecordLength);
//     if (!notes.open() || !categories.open()) ...
//     RecordBatch noteBatch(notes), categoryBatch(categories);
//     ... writes to both batches ...
//     RecordBatchGroup group{&noteBatch, &categoryBatch};
//     if (!group.commit()) report(group.errorString());
//
// Each file keeps its own rollback journal, and a group journal beside them in the journal
// folder is their one commit marker. Opening any of the files for writing after a crash rolls
// back all of them while that marker is there.

#include <QString>
#include <initializer_list>
#include <vector>

#include "record_batch.h"

namespace kavrix {

class RecordBatchGroup {
  public:
    RecordBatchGroup() = default;
    // The batches (of different files, each open for writing) stay owned by the caller and
    // must outlive the group.
    RecordBatchGroup(std::initializer_list<RecordBatch*> batches) : batches_(batches) {}
    void add(RecordBatch& batch) { batches_.push_back(&batch); }
    // Applies every batch's writes as one atomic unit; false (every file unchanged, or rolled
    // back at its next open) on failure. Each committed batch is left empty.
    bool commit();
    QString errorString() const { return error_; }

  private:
    std::vector<RecordBatch*> batches_;
    QString error_;
};

}  // namespace kavrix
