// Fonts asked for by face name, size in points and style; missing faces fall back to the nearest.
#pragma once

#include <QFont>
#include <QString>
#include <thread>

namespace draw {

struct FontSpec {
    QString face;
    double points = 0; // 0: the toolkit's default dialog font
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const FontSpec&) const = default;
};

inline const QString kSansFace = QStringLiteral("MS Sans Serif");
inline const QString kSerifFace = QStringLiteral("Times New Roman");

// Registers metric-compatible replacements for the faces the windows name, and makes the dialog
// font the one the layouts were measured with (MS Sans Serif 8.25). Call once at start.
void installFonts();
// Start-up work on the fonts that needs neither the display nor the main thread, run on a
// thread of its own while the main thread gets on; finish() or the destructor waits for it.
// No work, no thread.
class FontsAhead {
  public:
    explicit FontsAhead(void (*work)());
    ~FontsAhead() { finish(); }
    FontsAhead(const FontsAhead&) = delete;
    FontsAhead& operator=(const FontsAhead&) = delete;
    void finish();

  private:
    std::thread worker;
};

// Reads the system's font configuration, the larger part of the first text's cost, while
// QApplication connects to the display. Make it before QApplication and finish it after.
FontsAhead readFontConfiguration();
// Lists the system's fonts for Qt while the first windows are made; the first text measured
// finds the list ready. Make it once QApplication is made.
FontsAhead listFonts();

// zoom scales the size with the window (1 at the 1:1 twips mapping).
QFont makeFont(const FontSpec& wanted, double zoom = 1.0);

} // namespace draw
