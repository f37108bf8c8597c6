// A button that stands for a child: the picture the program draws for them and their name, the
// picture beside the name in a wide button and above it in a tall one.
#pragma once

#include <QPushButton>

class ChildButton : public QPushButton {
    Q_OBJECT
  public:
    ChildButton(const QString& name, int picture, QWidget* parent);

    int picture() const { return drawn; }
    void setChild(const QString& name, int picture);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    int drawn;
};
