#pragma once
// Where each field of a note record lies: known to the store alone (and to the tests that check
// stored bytes). Everything else reads and writes records through note_record.h and
// note_fields.h.

#include "note_record.h"

namespace kavrix::noteoff {

constexpr int RecordNumber = 0;
constexpr int Title = 2;
constexpr int Body = 62;
constexpr int Category = 12062;
constexpr int AttachFolder = 12122;
constexpr int HasAttachFolder = 12322;
constexpr int Unused = 12324;  // the trailer

static_assert(Body == Title + TitleWidth && Category == Body + BodyWidth &&
              AttachFolder == Category + CategoryWidth &&
              HasAttachFolder == AttachFolder + AttachFolderWidth &&
              Unused == HasAttachFolder + 2 && RecordLength == Unused + TrailerWidth);

}  // namespace kavrix::noteoff
