// Writes children's reports for parents given on the command line to one PDF file, one page a
// child, without a display and without the terms window: read from the class record the program
// keeps (the results file in the user's data folder, the school's server's rows included as this
// computer last fetched them).
#pragma once

#include "app/commandline.h"

// The exit status: 0 written; 2 for a name that is no child's in the class (saying so, naming
// the name) or a file that could not be written (saying which and why), leaving no file; 1 when
// the class record or the program's own data files cannot be read, or the line saying what was
// written could not be written. With -o - the PDF goes to standard output and the line to
// standard error.
int writeReports(int& argc, char** argv, const QStringList& args,
                 const commandline::ReportJob& job);
