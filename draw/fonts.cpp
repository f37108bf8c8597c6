/*
 * Runs font start-up work on separate threads and builds fonts from a FontSpec. installFonts()
 * registers replacement faces and sets the application font; makeFont() starts from that font, so
 * a spec without a face or size inherits it.
 */
#include "draw/fonts.h"

#include "draw/twips.h"

#include <QApplication>
#include <QFontDatabase>
#include <algorithm>
#include <cmath>
#include <system_error>

#if HORAVIO_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace draw {

FontsAhead::FontsAhead(void (*work)()) {
    if (!work) return;
    try {
        worker = std::thread(work);
    } catch (const std::system_error&) {
        // No thread: Qt does the same work when it first needs it.
    }
}

void FontsAhead::finish() {
    // Not joinable when no thread was started or it has been joined already, so the destructor can
    // follow an explicit call.
    if (worker.joinable()) worker.join();
}

FontsAhead readFontConfiguration() {
#if HORAVIO_HAVE_FONTCONFIG
    // Qt asks for the same configuration later and finds it read.
    return FontsAhead([] { FcInit(); });
#else
    return FontsAhead(nullptr);
#endif
}

FontsAhead listFonts() {
    // Qt's font database may be used from any thread.
    return FontsAhead([] { QFontDatabase::families(); });
}

void installFonts() {
    QFont::insertSubstitutions(kSansFace, {QStringLiteral("Microsoft Sans Serif"),
                                           QStringLiteral("Liberation Sans"),
                                           QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(kSerifFace,
                               {QStringLiteral("Liberation Serif"), QStringLiteral("Tinos"),
                                QStringLiteral("DejaVu Serif")});
    QApplication::setFont(makeFont({kSansFace, 8.25}));
}

QFont makeFont(const FontSpec& wanted, double zoom) {
    QFont font = QApplication::font();
    if (!wanted.face.isEmpty()) font.setFamilies({wanted.face});
    // A size in points wins. Otherwise the inherited size is scaled in the unit it was set in, as
    // pixelSize() is -1 for a font sized in points: 10 pixels at zoom 1.25 give 12.5, rounded to
    // 13. At zoom 1 it stays untouched.
    if (wanted.points > 0)
        font.setPixelSize(pointsToPixels(wanted.points, zoom));
    else if (zoom != 1.0 && font.pixelSize() > 0)
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pixelSize() * zoom))));
    else if (zoom != 1.0)
        font.setPointSizeF(font.pointSizeF() * zoom);
    font.setBold(wanted.bold);
    font.setItalic(wanted.italic);
    font.setUnderline(wanted.underline);
    font.setStyleHint(wanted.face == kSerifFace ? QFont::Serif : QFont::SansSerif);
    return font;
}

} // namespace draw
