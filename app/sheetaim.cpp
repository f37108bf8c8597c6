/*
 * Sets a worksheet up from one child's stored answers: childSheetFor supplies the kind, level and
 * wrong answers, and SheetAim decides whether that kind and level replace the sheet's own.
 */
#include "app/sheetaim.h"

#include "teacher/childname.h"
#include "teacher/childsheet.h"

#include <optional>

platform::StoreStatus aimSheet(platform::ResultsStore& store, const platform::ChildEntry& child,
                               SheetAim aim, worksheet::Settings& sheet) {
    // A sheet of one task is that task's kind; a mixed one takes the child's.
    std::optional<int> kind;
    if (aim.keepKind && sheet.tasks.size() == 1) kind = int(sheet.tasks.front());
    teacher::ChildSheet found;
    if (platform::StoreStatus s = teacher::childSheetFor(store, child.id, found, kind); !s.ok())
        return s;
    if (!aim.keepKind) {
        // sheetKindOf takes a task list, so the single kind is wrapped in one to find its entry.
        const worksheet::Tasks own{teaching::TaskKind(found.kind)};
        sheet.tasks = worksheet::sheetKinds()[size_t(worksheet::sheetKindOf(own))];
    }
    if (!aim.keepLevel) sheet.level = teaching::Level(found.level);
    sheet.child = teacher::boundedName(child.name);
    sheet.wrong = found.wrong;
    return {};
}
