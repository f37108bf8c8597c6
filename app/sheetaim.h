// A worksheet aimed at one child of the class record: their name on the name line, their kind and
// level, and most of its times from the time types they get wrong. The Worksheets window opened
// from the child's page and --worksheet KIND --for NAME both come here.
#pragma once

#include "platform/resultsstore.h"
#include "worksheet/sheet.h"

// What of the sheet the caller chose already stays: its kind (the command line's KIND), its
// level (--level).
struct SheetAim {
    bool keepKind = false;
    bool keepLevel = false;
};

// `sheet` aimed at the child from their answers in `store`; the store's trouble when it cannot
// read them, the sheet then left as it was.
platform::StoreStatus aimSheet(platform::ResultsStore& store, const platform::ChildEntry& child,
                               SheetAim aim, worksheet::Settings& sheet);
