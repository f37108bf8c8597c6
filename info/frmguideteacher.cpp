// The guide's parts on the teacher's work. The windows they name live in layers above this one,
// so every name is looked up in that window's translation, never written out here.
#include "info/frmguide.h"
#include "info/guidehtml.h"

using namespace guidehtml;

namespace {

QString teacher(const char* text) {
    return shown("frmTeacher", text);
}

} // namespace

// Adding children one at a time, a pasted column, a class list from a file.
QString frmGuide::childrenPart() {
    QString html;
    //: %1 is the main menu's Teacher, %2 the teacher's view's Children tab.
    html += paragraph(tr("%1 on the main menu opens the teacher's view. The class list is on its "
                         "%2 tab. To add one child:")
                          .toHtmlEscaped()
                          .arg(shown("MDIForm1", "Teacher"), teacher("Children")));
    html += steps({
        tr("Type the child's name in the name box.").toHtmlEscaped(),
        tr("Choose a picture. Each new child is offered one that no other child in the class "
           "has, as long as there are pictures left: a child who cannot read their name yet finds "
           "their picture.")
            .toHtmlEscaped(),
        //: %1 is the Children tab's Add button.
        tr("Press %1.").toHtmlEscaped().arg(teacher("Add")),
    });
    //: %1 is the Children tab's Cancel button.
    html += paragraph(tr("To add the whole class at once, paste a column of names into the name "
                         "box, one child a line. A list then shows who will be added before "
                         "anything is; the button under it adds them, %1 adds nobody.")
                          .toHtmlEscaped()
                          .arg(teacher("Cancel")));
    //: %1 is the Children tab's Import... button.
    html += paragraph(tr("%1 reads a class list from a file: a CSV file saved from a spreadsheet "
                         "or the school's office, with a column of names (or of first names and "
                         "last names), or a text file with one name a line. The same list shows "
                         "first what will be added. Blank lines, names already in the class and "
                         "names that are too long are not added; the list says why.")
                          .toHtmlEscaped()
                          .arg(teacher("Import...")));
    //: %1 is the Children tab's Rename button, %2 its Remove, %3 its Bring Back.
    html += paragraph(tr("Pick a child in the list to change them: %1 gives the child the name "
                         "typed in the name box. %2 takes the child off the class list, but their "
                         "results stay, and %3 puts them back with everything they did.")
                          .toHtmlEscaped()
                          .arg(teacher("Rename"), teacher("Remove"), teacher("Bring Back")));
    //: %1 is the teacher's view's Child tab, %2 its Report... button, %3 the Class tab's Reports
    //: for the class... button, %4 the Class tab.
    html += paragraph(tr("For parents: on the %1 tab, %2 makes one page about the child, to save "
                         "as a PDF file or to print. It says what the child is secure at, what "
                         "to practise next at home, with two clocks as examples, and how the "
                         "child answered over the last weeks. %3 on the %4 tab makes a page for "
                         "each child at once.")
                          .toHtmlEscaped()
                          .arg(teacher("Child"), teacher("Report..."),
                               teacher("Reports for the class..."), teacher("Class")));
    //: %1 and %2 are commands typed in a terminal.
    html += paragraph(tr("The same pages can be made from a terminal: %1 for one child, %2 for the "
                         "whole class.")
                          .toHtmlEscaped()
                          .arg(command("horavio --report NAME -o report.pdf"),
                               command("horavio --report all -o class.pdf")));
    //: %1 is the Child tab's "Worksheet for NAME..." button, %2 a command typed in a terminal.
    html +=
        paragraph(tr("%1 on the same tab opens the worksheets set to what the child practises, "
                     "at their level, with their name on the sheet and at least half of the "
                     "clocks at the times they often get wrong, for instance quarter to. From a "
                     "terminal: %2.")
                      .toHtmlEscaped()
                      .arg(teacher("Worksheet for %1...").arg(tr("NAME")),
                           command("horavio --worksheet read --for NAME -o sheet.pdf")));
    return html;
}

// The code in front of the teacher's view, the wait after wrong codes, the lock on Practice.
QString frmGuide::teacherCodePart() {
    QString html;
    //: %1 is the main menu's Teacher, %2 the code page's Open button.
    html += paragraph(tr("The first time %1 is opened, it asks for a four-digit teacher code, "
                         "typed twice. Choose one the class does not know. After that, type the "
                         "code and press %2.")
                          .toHtmlEscaped()
                          .arg(shown("MDIForm1", "Teacher"), teacher("Open")));
    html += paragraph(tr("After five wrong codes in a row, the code box waits before it takes "
                         "the next one: two seconds, then twice as long each time, up to a "
                         "minute. Closing the window does not shorten the wait; the right code "
                         "starts the count again.")
                          .toHtmlEscaped());
    //: %1 is the teacher's view's Settings tab, %2 its Teacher code box, %3 its Change Code.
    html +=
        paragraph(tr("To change the code, go to the %1 tab, type the new code twice under %2 "
                     "and press %3. The teacher code is kept with the class record.")
                      .toHtmlEscaped()
                      .arg(teacher("Settings"), teacher("Teacher code"), teacher("Change Code")));
    //: %1 is the Settings tab's Practice box, %2 its Keep the class on, %3 the main menu's
    //: Practice.
    html += paragraph(tr("Under %1 on the same tab, tick %2 and choose an exercise and a level: "
                         "from its next round, %3 keeps every child on them.")
                          .toHtmlEscaped()
                          .arg(teacher("Practice"), shownLabel("frmTeacher", "Keep the class on"),
                               shown("MDIForm1", "Practice")));
    //: %1 is the Settings tab's Each child's level box, %2 and %3 its two choices, %4 the
    //: Child tab.
    html += paragraph(tr("Otherwise each child practises at their own level, which moves on "
                         "when they are secure there. Under %1, choose %2, or %3: then the move "
                         "waits on the child's page on the %4 tab until you accept it. There you "
                         "can also pin a child's level.")
                          .toHtmlEscaped()
                          .arg(teacher("Each child's level"), teacher("Moves on by itself"),
                               teacher("Asks the teacher first"), teacher("Child")));
    return html;
}

// The Worksheets window and the same sheets from a terminal.
QString frmGuide::worksheetsPart() {
    QString html;
    //: %1 is the main menu's Worksheets, %2 the Worksheets window's New button.
    html += paragraph(tr("%1 on the main menu makes clock worksheets to print. Choose the kind of "
                         "sheet, the level, how many clocks on a page, how many pages and a "
                         "title. Each sheet has a number: the same number with the same choices "
                         "makes the same sheet again, and %2 gives a new one.")
                          .toHtmlEscaped()
                          .arg(shown("MDIForm1", "Worksheets"), shown("frmWorksheet", "New")));
    //: %1 is the Worksheets window's Save as PDF..., %2 its Print..., %3 its Answer key box.
    html += paragraph(tr("%1 writes the sheets into a PDF file, %2 sends them to a printer. With "
                         "%3 ticked, the last page holds the answers.")
                          .toHtmlEscaped()
                          .arg(shown("frmWorksheet", "Save as PDF..."),
                               shown("frmWorksheet", "Print..."),
                               shown("frmWorksheet", "Answer key as the last page")));
    //: %1 is a command typed in a terminal, %2 another.
    html += paragraph(tr("The same sheets can be made without opening the program, for instance "
                         "by a school's script: %1 writes one; %2 lists every choice.")
                          .toHtmlEscaped()
                          .arg(command("horavio --worksheet read --level 3 -o sheet.pdf"),
                               command("horavio --help")));
    return html;
}

// The school's server in Settings, the export, and what IT runs.
QString frmGuide::serverPart() {
    QString html;
    html += paragraph(tr("Without a server, the class list and the results stay on the computer "
                         "where they were made. With the school's server, every computer of the "
                         "class sends its answers there and fetches the others', so the teacher's "
                         "view shows the whole class on each of them.")
                          .toHtmlEscaped());
    //: %1 is the Settings tab, %2 its box The school's server, %3 that box's Save button.
    html +=
        paragraph(tr("On the %1 tab, under %2, type the server, database and user that the "
                     "school's IT gives you, and press %3. The password is never typed here: "
                     "IT puts it in a file on each computer. A box that is greyed out was set "
                     "by IT for everyone on the computer.")
                      .toHtmlEscaped()
                      .arg(teacher("Settings"), teacher("The school's server"), teacher("Save")));
    //: %1 is the Settings tab's box This computer's class, %2 its Use This Class button, %3 the
    //: title of Practice's first page, %4 the box's Give the Class This Name button.
    html += paragraph(
        tr("One server keeps all the school's classes side by side, and each computer shows one "
           "of them. Under %1, type the class's name and press %2: the teacher's view, %3 and "
           "the export then show that class only, and the view asks for its teacher code. %4 "
           "gives the class shown a name, with its children and results. A computer that names "
           "no class shows the only class the server holds.")
            .toHtmlEscaped()
            .arg(teacher("This computer's class"), teacher("Use This Class"),
                 shown("WhoIsPractising", "Who is practising?"),
                 teacher("Give the Class This Name")));
    //: %1 is the Settings tab's Send Now button.
    html +=
        paragraph(tr("Answers go to the server by themselves. %1 sends at once; the text above the "
                     "buttons says when the computer last reached the server and how many "
                     "answers are still waiting.")
                      .toHtmlEscaped()
                      .arg(teacher("Send Now")));
    //: %1 is the Settings tab's Export Answers (CSV)... button, %2 its Separator, %3 and %4 its
    //: two choices.
    html += paragraph(
        tr("%1 writes the class's answers into a file for a spreadsheet. Next to "
           "%2, choose %3 for a spreadsheet in English, %4 for one in German or "
           "French.")
            .toHtmlEscaped()
            .arg(teacher("Export Answers (CSV)..."), shownLabel("frmTeacher", "Separator:"),
                 teacher("Comma (numbers like 2.5)"), teacher("Semicolon (numbers like 2,5)")));
    //: %1 to %3 are commands typed in a terminal; %4 is a file's place.
    html +=
        paragraph(tr("For the school's IT: %1 prints what the server needs, %2 says what "
                     "works and what is missing, and %3 adds a class list from a school's "
                     "script. Everything is explained in %4.")
                      .toHtmlEscaped()
                      .arg(command("horavio --server-setup-sql"), command("horavio --check-server"),
                           command("horavio --import-class FILE"),
                           command("/usr/share/doc/horavio/school-server.md")));
    return html;
}
