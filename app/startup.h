// Program start: the terms window first, then the class record and the frame once the terms are
// accepted.
#pragma once

#include <QObject>
#include <memory>

class MDIForm1;
class frmAgree;
namespace platform {
class ResultsStore;
}

class Startup : public QObject {
    Q_OBJECT
  public:
    Startup();
    ~Startup() override;
    // Runs the terms window's set-up; a failure shows its message and ends the program.
    void start();

    frmAgree* agree() const { return terms.get(); }
    MDIForm1* frame() const { return main.get(); }

  private:
    void openFrame();
    void openClassRecord();

    std::unique_ptr<platform::ResultsStore> record;
    std::unique_ptr<frmAgree> terms;
    std::unique_ptr<MDIForm1> main;
};
