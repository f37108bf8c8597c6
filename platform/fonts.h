// Fonts asked for by face name, size in points and style; missing faces fall back to the nearest.
#pragma once

#include <QFont>
#include <QString>
#include <thread>

namespace platform {

struct FontSpec {
    QString face;
    double points = 0; // 0: the toolkit's default dialog font
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

inline const QString kSansFace = QStringLiteral("MS Sans Serif");
inline const QString kSerifFace = QStringLiteral("Times New Roman");

// Registers metric-compatible replacements for the faces the windows name, and makes the dialog
// font the one the layouts were measured with (MS Sans Serif 8.25). Call once at start.
void installFonts();
// Reads the system's font configuration on a thread of its own, which takes the largest share of
// the first text's cost and needs neither the display nor Qt, so it can overlap connecting to
// the display. Make one before QApplication and call finish() once it is made.
class FontConfigAhead {
  public:
    FontConfigAhead();
    ~FontConfigAhead() { finish(); }
    FontConfigAhead(const FontConfigAhead&) = delete;
    FontConfigAhead& operator=(const FontConfigAhead&) = delete;
    void finish();

  private:
    std::thread reader;
};

// zoom scales the size with the window (1 at the 1:1 twips mapping).
QFont makeFont(const FontSpec& wanted, double zoom = 1.0);

} // namespace platform
