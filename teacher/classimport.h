// A class list judged against the class before anything is added: the names to add, each with
// the picture it will get, and the lines skipped, each with its reason (blank, already in the
// class, twice in the list, too long, past the most a class list shows). The teacher's view
// previews it and the command line prints it; both add the same way.
#pragma once

#include "platform/resultsstore.h"
#include "teacher/classlist.h"

#include <QCoreApplication>
#include <QStringList>
#include <vector>

namespace teacher {

class ClassImport {
    Q_DECLARE_TR_FUNCTIONS(teacher::ClassImport)
  public:
    enum class Skip { None, Blank, InClass, Removed, Twice, TooLong, TooMany };
    struct Row {
        int line = 0;
        QString name; // as it is added; a long one cut for showing
        Skip skip = Skip::None;
        int picture = -1; // for one added
    };

    ClassImport(const ClassList& list, const std::vector<platform::ChildEntry>& children);
    // The file read whole; one that cannot be read gives its trouble and no rows.
    static ClassImport ofFile(const QString& path,
                              const std::vector<platform::ChildEntry>& children);

    ClassList list;  // as read, to judge again against the class as it is when added
    QString trouble; // nothing is added while there is one
    std::vector<Row> rows;
    int adding() const;
    int skipping() const;

    static QString reason(Skip skip);
    // "line 4: Jack: already in the class"
    static QString skippedLine(const Row& row);
    // What will happen, for the preview: "3 children will be added. 2 lines will be skipped."
    QString preview() const;
    // Adds the children to add, in the list's order, each with its picture; stops at the first
    // the store refuses, and says how many it added.
    platform::StoreStatus addTo(platform::ResultsStore& store, int* added) const;
};

} // namespace teacher
