/*
 * Finds an item's stacking position by address, not content: an equal copy of a listed item gives
 * -1.
 */
#include "draw/displaylist.h"

#include <algorithm>

namespace draw {

int DisplayList::indexOf(const void* item) const {
    const auto it = std::find_if(entries.begin(), entries.end(),
                                 [item](const Entry& e) { return itemOf(e) == item; });
    return it == entries.end() ? -1 : static_cast<int>(it - entries.begin());
}

} // namespace draw
