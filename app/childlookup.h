// The children a command line run names: as the name is written, else in other capitals, in the
// class as the school's server holds it when one is set.
#pragma once

#include "platform/resultsstore.h"

#include <QString>
#include <vector>

// Those on the class list of the name (every one for "all" when `all` is allowed); empty with
// what is wrong in `trouble`: no children at all, or none of the name (the others named).
std::vector<platform::ChildEntry> childrenNamed(const std::vector<platform::ChildEntry>& children,
                                                const QString& name, bool all, QString& trouble);

// With a school's server set, the class fetched from it first, so that a run judges the class
// every computer shares, not what this one happened to hold. Empty when fetched, or when there is
// no server or the record cannot be read (its own status says so); else why not, naming the
// server.
QString fetchClass(platform::ResultsStore& record);
