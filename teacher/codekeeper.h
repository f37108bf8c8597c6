// Where the teacher code is kept, and which one opens the teacher's view. The class record's
// own code, when it holds one, belongs to the children in it and is the one asked for; else
// horavio.conf's (installs from before the record kept one), which the record takes at the next
// right entry. A record that holds children and no code anywhere never lets a new code be
// chosen: whoever emptied horavio.conf would see the class. With a school's server, the code
// travels with the class: until the record has fetched from the server once, a record with no
// code neither offers a new one nor takes horavio.conf's, which would pass over the class's own.
// A class a class list made before it had any code is marked so in the record (and on the
// server), and asks for a new code like an empty class; the mark is given only to a class that
// would ask for one anyway, and means nothing once a code is kept.
#pragma once

#include "platform/resultsstore.h"
#include "teacher/teachercode.h"

namespace platform {
class Settings;
} // namespace platform

namespace teacher {

class CodeKeeper {
  public:
    enum class Ask {
        Choose,  // a new class: the teacher chooses a code
        Enter,   // the code kept
        Missing, // children, but no code anywhere
        Unread,  // no code in horavio.conf, and the record cannot be read: it may hold children
        Waiting, // no code yet: the class has not been fetched from the school's server
    };

    CodeKeeper(platform::Settings& settings, platform::ResultsStore& record);

    // `trouble`: why the record cannot be read, for Unread; why the server was not reached, if
    // it was tried, for Waiting.
    Ask ask(QString* trouble = nullptr);
    // Whether the code opens the view. When it does, the record and horavio.conf both keep it
    // afterwards, in the form this version writes; `trouble` says why the record could not.
    bool open(const QString& code, QString* trouble);
    // A new code, kept by the record and by horavio.conf. Refused, saying why, when the record
    // cannot take it and keeps a code of its own, which would go on being asked for.
    bool choose(const QString& code, QString* trouble);

    // Before a class list's children go into a class that asks for a new code (no code anywhere,
    // no children, fetched): the mark that keeps it asking once they are in. Any other class is
    // left as it is.
    platform::StoreStatus markIfNew();

    // The names the record keeps the code under, among the class's settings.
    static const QString& saltName();
    static const QString& hashName();

  private:
    KeptCode inRecord();
    bool markedNew();
    QString keepInRecord(const KeptCode& kept);
    // Whether the class's settings are as the school's server has them, or there is no server.
    bool fetched();

    platform::Settings& settings;
    platform::ResultsStore& record;
};

} // namespace teacher
