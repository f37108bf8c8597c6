#include "app/startup.h"

#include "app/frmagree.h"
#include "app/mdiform1.h"
#include "platform/failure.h"
#include "platform/messages.h"
#include "platform/programexit.h"

#include <QScreen>

Startup::Startup() : terms(std::make_unique<frmAgree>()) {
    connect(terms.get(), &frmAgree::accepted, this, &Startup::openFrame);
}

Startup::~Startup() = default;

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
    main = std::make_unique<MDIForm1>();
    main->setUp();
    // Without a window manager showMaximized() alone leaves the default size.
    if (const QScreen* screen = main->screen()) main->setGeometry(screen->availableGeometry());
    main->showMaximized();
}
