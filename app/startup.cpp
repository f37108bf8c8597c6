#include "app/startup.h"

#include "app/frmagree.h"
#include "app/mdiform1.h"
#include "platform/failure.h"
#include "platform/messages.h"
#include "platform/programexit.h"
#include "platform/resultsstore.h"
#include "platform/settings.h"
#include "teacher/classrecord.h"

#include <QScreen>

Startup::Startup() : terms(std::make_unique<frmAgree>()) {
    connect(terms.get(), &frmAgree::accepted, this, &Startup::openFrame);
}

Startup::~Startup() {
    // The windows go first: none may record into a store that has gone.
    main.reset();
    terms.reset();
    if (record) platform::ResultsStore::provide(nullptr);
}

void Startup::start() {
    try {
        terms->setUp();
    } catch (const platform::Failure& failure) {
        platform::messageBox(failure.message());
        platform::endProgram(1);
    }
}

void Startup::openFrame() {
    if (main) return;
    openClassRecord();
    main = std::make_unique<MDIForm1>();
    main->setUp();
    // Without a window manager showMaximized() alone leaves the default size.
    if (const QScreen* screen = main->screen()) main->setGeometry(screen->availableGeometry());
    main->showMaximized();
}

// Once, before any window can record. A store that cannot keep results says why when Practice
// asks it; a test's own store is left in place, so no test reaches the user's data folder.
void Startup::openClassRecord() {
    if (record || platform::Seam<platform::ResultsStore>::faked()) return;
    record = teacher::openClassRecord(platform::settings());
    platform::ResultsStore::provide(record.get());
}
