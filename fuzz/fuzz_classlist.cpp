// A class list's reader and judge over arbitrary bytes: they end; either there is a trouble and
// nothing to add, or every name to add is one the store keeps as it is, never twice, on a line of
// the file, with a picture the program draws.
#include "fuzzsupport.h"
#include "teacher/childname.h"
#include "teacher/classimport.h"
#include "teacher/classlist.h"

#include <QSet>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    platform::ChildEntry mia;
    mia.name = QStringLiteral("Mia");
    const teacher::ClassImport judged(teacher::ClassList::read(bytes), {mia});
    if (!judged.trouble.isEmpty()) {
        FUZZ_CHECK(judged.adding() == 0);
        return 0;
    }
    const qsizetype lines = bytes.count('\n') + bytes.count('\r') + 1;
    QSet<QString> seen{QStringLiteral("mia")};
    int previous = 0;
    for (const teacher::ClassImport::Row& row : judged.rows) {
        FUZZ_CHECK(row.line > previous && row.line <= lines);
        previous = row.line;
        if (row.skip != teacher::ClassImport::Skip::None) continue;
        FUZZ_CHECK(!row.name.isEmpty() && teacher::boundedName(row.name) == row.name);
        FUZZ_CHECK(row.picture >= 0 && row.picture < platform::ResultsStore::kPictures);
        const QString key = row.name.simplified().toCaseFolded();
        FUZZ_CHECK(!seen.contains(key));
        seen.insert(key);
    }
    return 0;
}
