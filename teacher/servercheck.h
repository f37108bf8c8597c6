// What IT's `horavio --check-server` says, line by line: whether the school's server answers,
// lets the role in, has this program's layout, and gives the classroom role each right it needs
// and none that would let it change or delete an answer.
#pragma once

#include "teacher/serveraddress.h"

#include <QString>
#include <vector>

namespace teacher {

struct CheckLine {
    enum class Verdict { Ok, Missing, TooMuch };
    Verdict verdict;
    QString text;
};

struct ServerCheck {
    std::vector<CheckLine> lines;
    bool ok() const;
    // Each line with its verdict in front: "ok", "missing" or "too much".
    QString report() const;
};

ServerCheck checkServer(const ServerAddress& address);

} // namespace teacher
