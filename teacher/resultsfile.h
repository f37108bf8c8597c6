// Tells a results file from any other file before anything is written to it, reading only, on a
// connection that cannot write. A results file carries Horavio's mark in its header (SQLite's
// application_id); one made before the mark must have exactly the tables and columns of the
// layout it says it has. A new one is made only where nothing is: no file, or an empty one in its
// own place, never at the end of a link. A file that opening would write to, or that was left by a
// program that ended without closing it, is first read page by page (SQLite's quick_check).
#pragma once

#include <QSqlError>
#include <QString>
#include <QStringList>

class QSqlDatabase;

namespace teacher {

class ResultsFile {
  public:
    // "Hora", in the header of every results file from layout 5 on.
    static constexpr qint32 kApplicationId = 0x486f7261;
    // The first layout whose files carry the mark: a file without it is older.
    static constexpr int kMarkedFrom = 5;

    enum class Kind {
        Fresh,    // nothing there yet: the file may be made
        Ours,     // marked as Horavio's
        Earlier,  // Horavio's layout `version` from before the mark
        Newer,    // marked, with a layout after this program's
        Foreign,  // another program's, or something pretending to be Horavio's
        Damaged,  // the database's own check found a fault
        Link,     // a link to an empty file or to none
        Unusable, // SQLite could not read it: see `error`
    };
    struct Verdict {
        Verdict(Kind kind = Kind::Fresh, int version = 0, QSqlError error = {})
            : kind(kind), version(version), error(std::move(error)) {}
        Kind kind;
        int version; // the layout it says it has
        QSqlError error;
    };

    static Verdict examine(const QString& path, int busyMilliseconds);

    // Every table's columns ("table column type notnull default pk"), sorted.
    static QStringList layoutOf(QSqlDatabase& db);
    // The same for a file made by the layout steps up to `version`.
    static QStringList expectedLayout(int version);

  private:
    static bool leftAsItIs(QSqlDatabase& db, const QString& path);
    static Verdict examineOpen(QSqlDatabase& db, bool throughLink);
};

} // namespace teacher
